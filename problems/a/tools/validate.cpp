// Validator of problem A tests: exit 0 when the test lies within the problem's contract and, when a
// program is named, within that program's own; else exit 1 and one line naming the first violation.
// Rules in reading order: every token a decimal integer; n and m from 0 to 2^31 - 1 (and within the
// program's capacity); values signed 64-bit (32-bit for a_paint_tree and the float sweeps, x and q
// within -2^20 .. 2^20 - 1 for a_paint_tree); x1 < x2; nothing but blanks and line ends after the
// last query. Then for the whole test: the exact sweep's height products within 64 bits, and no two
// segments with a common point (an O(n log n) sweep; the first pair in input order is named up to
// 4,000 segments). Exit 3 on a usage error or an unreadable file.
#include "test.h"
#include "tool_main.h"

int main(int argc, char** argv) {
  return tools::validator_main<Contract>(argc, argv, "validate_a", contract_of,
                                         [](const std::string& text, const Contract& c) {
                                           Test t;
                                           parse(text, c, t);
                                         });
}
