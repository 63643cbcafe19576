// validate_f <input-file> [<deliverable>]: exit 0 when the file is a problem F test, else print
// the first violation (line, field, rule) and exit 1; exit 2 on a usage error.
// Rules: R and C are decimal signed 32-bit integers, each a token of its own, both >= 0; then
// exactly R*C cells, each a printable non-blank ASCII character ("#", "." or an obstacle), split
// over lines in any way; nothing but whitespace after the last cell. The one deliverable,
// f_window_queue, has no tighter contract: its storage follows R*C.
#include <cstdio>
#include <string>

#include "test.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: validate_f <input-file> [<deliverable>]\n");
    return 2;
  }
  if (argc == 3 && !known_deliverable(argv[2])) {
    std::fprintf(stderr, "validate_f: unknown deliverable %s\n", argv[2]);
    return 2;
  }
  std::string bytes, error;
  if (!read_file(argv[1], bytes)) {
    std::fprintf(stderr, "validate_f: cannot open %s\n", argv[1]);
    return 2;
  }
  Grid g;
  if (!parse_test(bytes, g, error)) {
    std::printf("%s\n", error.c_str());
    return 1;
  }
  return 0;
}
