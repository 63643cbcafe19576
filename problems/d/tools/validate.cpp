// validate_d <input-file> [<deliverable>]: exit 0 when the test lies within the problem-D contract
// (and the named program's own, see test.h), else exit 1 with one line naming the first violation:
// its line, field and rule. Exit 3 on a usage error (wrong arguments, unknown program, unreadable file).
#include "test.h"
#include "tool_main.h"

int main(int argc, char** argv) {
  return tools::validator_main<d::Contract>(argc, argv, "validate_d", d::contract_of,
                                            [](const std::string& text, const d::Contract& c) {
                                              d::House h;
                                              d::read_house(text, h, c.reads_reals);
                                              d::check_contract(h, c);
                                            });
}
