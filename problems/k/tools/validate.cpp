// validate_k <input-file> [<deliverable>]: exit 0 when the test is one decimal integer n (an optional
// minus sign, no leading zeros, nothing but blanks, tabs and line ends around it) with
// 1 <= n <= 100000 and within the named program's own bound; else exit 1 and one line naming the
// first violation. Exit 3 on a usage error or an unreadable file.
#include "test.h"
#include "tool_main.h"

int main(int argc, char** argv) {
  return tools::validator_main<ktest::Contract>(argc, argv, "validate_k", ktest::contract_of,
                                                [](const std::string& text, const ktest::Contract& c) {
                                                  ktest::parse(text, c);
                                                });
}
