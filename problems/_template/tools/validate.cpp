// validate_t <input-file> [<deliverable>]: exit 0 when the file is a problem T test within the
// contract (and within the named program's own capacity); else exit 1 and print one line naming the
// first violation (line, field, rule). Exit 3 on a usage error or unreadable file.
// Checked: 1 <= n <= max_n; n values, each a decimal integer from -1,000,000,000 to 1,000,000,000;
// only blanks, tabs and line ends after the last.
#include "test.h"
#include "tool_main.h"

int main(int argc, char** argv) {
  return tools::validator_main<t::Contract>(argc, argv, "validate_t", t::contract_of,
                                            [](const std::string& text, const t::Contract& contract) {
                                              t::Test test;
                                              t::parse(text, contract, test);
                                            });
}
