// Validator of problem g tests: "n k s" as three whitespace-separated tokens (two when n = 0), n and
// k decimal integers without sign or leading zeros, 0 <= n <= 1,000,009, 1 <= k <= 26, s exactly n
// letters among the first k, nothing after it but whitespace. With a program's name it also checks
// that program's own limits: 1,000,000 letters for the two level solvers, a non-empty text when
// k >= 2 for the level and subtree-count solvers, and for g_trie_table a trie (the root and every
// distinct substring up to the depth bound, counted exactly) whose nodes times k fit 33,030,144 slots.
// Exit 0 valid; 1 with one line naming the first violation; 2 on a usage error.
#include "test.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    fprintf(stderr, "usage: validate_g <input-file> [<deliverable>]\n");
    return 2;
  }
  std::string name = argc == 3 ? argv[2] : "";
  std::optional<Contract> contract = contract_of(name);
  if (!contract) {
    fprintf(stderr, "validate_g: %s is not a program of problem g\n", name.c_str());
    return 2;
  }
  std::optional<std::string> bytes = read_file(argv[1]);
  if (!bytes) {
    fprintf(stderr, "validate_g: cannot open %s\n", argv[1]);
    return 2;
  }
  Test test;
  std::optional<std::string> violation = parse_test(*bytes, test);
  if (!violation && !name.empty()) violation = contract_violation(test, *contract, name);
  if (!violation) return 0;
  printf("%s\n", violation->c_str());
  return 1;
}
