// Validator of problem A tests: exit 0 when the test lies within the problem's contract and, when a
// program is named, within that program's own; else exit 1 and one line naming the first violation.
// Rules in reading order: every token a decimal integer; n and m signed 32-bit and >= 0 (and within the
// program's capacity); values signed 64-bit (32-bit for a_paint_tree and the float sweeps, x and q
// within -2^20 .. 2^20 - 1 for a_paint_tree); x1 < x2; nothing but whitespace after the last query.
// Then for the whole test: the exact sweep's height products within 64 bits, and no two segments
// with a common point (an O(n log n) sweep; the first pair in input order is named up to 4,000 segments).
// Exit 2 on a usage error.
#include "test.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: validate_a <input-file> [<deliverable>]\n");
    return 2;
  }
  const Contract* c = find_contract(argc == 3 ? argv[2] : "");
  if (!c) {
    std::fprintf(stderr, "validate_a: unknown deliverable %s\n", argv[2]);
    return 2;
  }
  std::string text, error;
  if (!read_file(argv[1], text)) {
    std::fprintf(stderr, "validate_a: cannot read %s\n", argv[1]);
    return 2;
  }
  Test t;
  if (!TestReader(text, *c).read(t, error)) {
    std::printf("%s\n", error.c_str());
    return 1;
  }
  return 0;
}
