// validate_e <input-file> [<deliverable>]: exit 0 when the file is a problem E test within the
// contract (and within the named program's own: its capacity and, for the two programs whose empty
// minimum and maximum are +-1,000,000,000, values within that range); else exit 1 and print one
// line naming the first violation (line, field, rule). Exit 2 on a usage error or unreadable file.
// Checked: n alone on line 1 with 1 <= n <= 600,000; n values; q >= 0 with nothing after it on
// its line; q values d >= 0; only blanks, tabs and line ends after them; every token a signed
// 32-bit decimal integer; the amplitude of the whole sequence within 2,147,483,647.
#include "test.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: validate_e <input-file> [<deliverable>]\n");
    return 2;
  }
  const e::Contract* c = e::contract_of(argc == 3 ? argv[2] : nullptr);
  if (!c) {
    std::fprintf(stderr, "validate_e: unknown deliverable %s\n", argv[2]);
    return 2;
  }
  std::string text;
  if (!e::read_file(argv[1], text)) {
    std::fprintf(stderr, "validate_e: cannot read %s\n", argv[1]);
    return 2;
  }
  e::Test t;
  std::string why = e::parse(text, *c, t);
  if (why.empty()) return 0;
  std::printf("%s\n", why.c_str());
  return 1;
}
