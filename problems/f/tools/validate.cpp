// validate_f <input-file> [<deliverable>]: exit 0 when the file is a problem F test, else print
// the first violation (line, field, rule) and exit 1; exit 3 on a usage error or unreadable file.
// Rules: R and C are decimal signed 32-bit integers, each a token of its own, both >= 0; then
// exactly R*C cells, each a printable non-blank ASCII character ("#", "." or an obstacle), split
// over lines in any way; nothing but whitespace after the last cell. The one deliverable,
// f_window_queue, has no tighter contract: its storage follows R*C.
#include "test.h"
#include "tool_main.h"

int main(int argc, char** argv) {
  return tools::validator_main<f::Contract>(argc, argv, "validate_f", f::contract_of,
                                            [](const std::string& text, const f::Contract&) {
                                              f::Grid g;
                                              f::parse(text, g);
                                            });
}
