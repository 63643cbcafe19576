// Problem B validator: validate_b <input-file> [<deliverable>]. Exit 0 when the test lies within the
// contract, else exit 1 with one line naming the first violation (line, person, field, rule); exit 2
// on a usage error or an unreadable file. The rules are those of test.h: 0 <= n <= 32; each token one
// of A, AB, ABC, B, BC, C; the text on the token's own line, at most 255 characters with its line
// feed, no NUL byte; nothing but whitespace after the last person. b_shuffle, the only deliverable,
// has exactly this contract.
#include "test.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || (argc == 3 && !known_deliverable(argv[2]))) {
    std::fprintf(stderr, "usage: validate_b <input-file> [b_shuffle]\n");
    return 2;
  }
  std::string bytes, error;
  if (!read_file(argv[1], bytes)) {
    std::fprintf(stderr, "validate_b: cannot open %s\n", argv[1]);
    return 2;
  }
  Test t;
  if (!parse_test(bytes, t, error)) {
    std::printf("%s\n", error.c_str());
    return 1;
  }
  return 0;
}
