// validate_e <input-file> [<deliverable>]: exit 0 when the file is a problem E test within the
// contract (and within the named program's own: its capacity and, for the two programs whose empty
// minimum and maximum are +-1,000,000,000, values within that range); else exit 1 and print one
// line naming the first violation (line, field, rule). Exit 3 on a usage error or unreadable file.
// Checked: n alone on line 1 with 1 <= n <= 600,000; n values; q >= 0 with nothing after it on
// its line; q values d >= 0; only blanks, tabs and line ends after them; every token a signed
// 32-bit decimal integer; the amplitude of the whole sequence within 2,147,483,647.
#include "test.h"
#include "tool_main.h"

int main(int argc, char** argv) {
  return tools::validator_main<e::Contract>(argc, argv, "validate_e", e::contract_of,
                                            [](const std::string& text, const e::Contract& c) {
                                              e::Test t;
                                              e::parse(text, c, t);
                                            });
}
