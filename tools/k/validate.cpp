// validate_k <input-file> [<deliverable>]: exit 0 when the test is one decimal integer n (no sign,
// no leading zeros, nothing but whitespace around it) with 1 <= n <= 100000 and within the named
// program's own bound; else exit 1 and one line naming the first violation. Exit 2 on a usage error.
#include <cstdio>

#include "test.h"

int main(int argc, char** argv) {
  int64_t max_n = argc == 3 ? ktest::max_n_for(argv[2]) : ktest::MAX_N;
  if (argc < 2 || argc > 3 || max_n < 0) {
    fprintf(stderr, "usage: validate_k <input-file> [<problem-k program>]\n");
    return 2;
  }
  std::string text;
  if (!ktest::read_file(argv[1], text)) {
    fprintf(stderr, "validate_k: cannot open %s\n", argv[1]);
    return 2;
  }
  int64_t n = 0;
  std::string why = ktest::parse(text, max_n, n);
  if (why.empty()) return 0;
  printf("%s\n", why.c_str());
  return 1;
}
