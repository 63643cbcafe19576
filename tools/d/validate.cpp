// validate_d <input-file> [<deliverable>]: exit 0 when the test lies within the problem-D contract
// (and the named program's own, see test.h), else exit 1 with one line naming the first violation:
// its line, field and rule. Exit 2 on a usage error (wrong arguments, unknown program, unreadable file).
#include "test.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || !known_deliverable(argc == 3 ? argv[2] : "")) {
    std::fprintf(stderr, "usage: validate_d <input-file> [<d deliverable>]\n");
    return 2;
  }
  std::string text;
  if (!read_file(argv[1], text)) {
    std::fprintf(stderr, "validate_d: cannot open %s\n", argv[1]);
    return 2;
  }
  House h;
  std::string why = parse_house(text, h);
  if (why.empty()) why = contract_violation(h, argc == 3 ? argv[2] : "");
  if (why.empty()) return 0;
  std::printf("%s\n", why.c_str());
  return 1;
}
