// Problem B validator: validate_b <input-file> [<deliverable>]. Exit 0 when the test lies within the
// contract, else exit 1 with one line naming the first violation (line, field, rule); exit 3 on a
// usage error or an unreadable file. The rules are those of test.h: 0 <= n <= 32; each token one of
// A, AB, ABC, B, BC, C; the text on the token's own line, at most 255 characters with its line feed,
// no NUL byte; nothing but whitespace after the last person. b_shuffle, the only deliverable, has
// exactly this contract.
#include "test.h"
#include "tool_main.h"

int main(int argc, char** argv) {
  return tools::validator_main<Contract>(argc, argv, "validate_b", contract_of,
                                         [](const std::string& text, const Contract&) {
                                           Test t;
                                           parse(text, t);
                                         });
}
