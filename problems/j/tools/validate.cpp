// validate_j <input-file> [<deliverable>]: exit 0 when the file is a problem J test within the
// problem's contract and, with a deliverable, within that program's capacities; otherwise exit 1
// with one line naming the first violation (line, field, rule). Exit 3 on a usage error.
// The rules and capacities are listed in test.h.
#include "test.h"
#include "tool_main.h"

int main(int argc, char** argv) {
  return tools::validator_main<j::Contract>(argc, argv, "validate_j", j::contract_of,
                                            [](const std::string& text, const j::Contract& c) {
                                              j::Test t;
                                              j::parse(text, c, t);
                                            });
}
