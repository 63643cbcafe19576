// How the report's JSON writer quotes bytes: well-formed UTF-8 as it is, every byte of a sequence
// that is not well formed as the text \xNN. Each row: the bytes, and the JSON string worked out by
// hand from the UTF-8 encoding rules. Exit 0 when every row holds.
#include <cstdio>
#include <string>

#include "report/json.h"

int main() {
  struct Row {
    const char *what, *bytes, *json;
  };
  const Row rows[] = {
      {"two-byte character", "caf\xc3\xa9", "\"caf\xc3\xa9\""},
      {"three- and four-byte characters", "\xe2\x82\xac \xf0\x9f\x98\x80", "\"\xe2\x82\xac \xf0\x9f\x98\x80\""},
      {"U+FFFE, well formed though no XML character", "\xef\xbf\xbe", "\"\xef\xbf\xbe\""},
      {"a byte that starts nothing", "\xff", "\"\\\\xff\""},
      {"a lone continuation byte", "a\x80z", "\"a\\\\x80z\""},
      {"an overlong '/'", "\xc0\xaf", "\"\\\\xc0\\\\xaf\""},
      {"a UTF-16 surrogate", "\xed\xa0\x80", "\"\\\\xed\\\\xa0\\\\x80\""},
      {"a sequence cut short", "\xe2\x82!", "\"\\\\xe2\\\\x82!\""},
      {"a lead byte before a letter", "\xc3" "A", "\"\\\\xc3A\""},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\"\\\\xf4\\\\x90\\\\x80\\\\x80\""},
      {"a stray byte between characters", "\xc3\xa9\xff\xc3\xa9", "\"\xc3\xa9\\\\xff\xc3\xa9\""},
  };
  int failed = 0;
  for (const Row& r : rows) {
    const std::string got = report::quoted(r.bytes);
    if (got != r.json) {
      std::printf("FAIL %s: got %s, want %s\n", r.what, got.c_str(), r.json);
      failed = 1;
    }
  }
  if (!failed) std::printf("every string quoted as UTF-8\n");
  return failed;
}
