// Validator of problem g tests: "n k s" as three whitespace-separated tokens (two when n = 0), n and
// k decimal integers without a leading zero, 0 <= n <= 1,000,009, 1 <= k <= 26, s exactly n
// letters among the first k, nothing after it but blanks. With a program's name it also checks
// that program's own limits: 1,000,000 letters for the two level solvers, a non-empty text when
// k >= 2 for the level and subtree-count solvers, and for g_trie_table a trie (the root and every
// distinct substring up to the depth bound, counted exactly) whose nodes times k fit 33,030,144 slots.
// Exit 0 valid; 1 with one line naming the first violation; 3 on a usage error.
#include "test.h"
#include "tool_main.h"

int main(int argc, char** argv) {
  return tools::validator_main<g::Contract>(argc, argv, "validate_g", g::contract_of,
                                            [](const std::string& text, const g::Contract& c) {
                                              g::Test t;
                                              g::parse(text, c, t);
                                            });
}
