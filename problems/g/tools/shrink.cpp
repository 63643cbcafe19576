// Shrinker of problem g tests: writes simpler tests to <dir>/0.in, 1.in, ... in the order to try
// them: the empty text; each half of the text; the text without one of its four quarters; the text
// without one letter (beyond 1,000 letters, without one of 1,000 equal blocks; beyond 20,000, one of
// 16); a smaller alphabet (k = the largest letter used, or an unused letter squeezed out); then, up
// to 20,000 letters, each of up to 1,000 evenly spaced letters that is not 'a' lowered to 'a', and
// to its predecessor. n always follows the text. Candidates equal to the test or to an earlier
// candidate are left out, within the tools' shared candidate and byte limits.
#include <algorithm>

#include "test.h"
#include "tool_main.h"

int main(int argc, char** argv) {
  if (argc != 3) tools::usage_error("usage: shrink_g <input-file> <dir>");
  const std::string text = tools::read_or_fail("shrink_g", argv[1]);
  g::Test t;
  const std::string why = g::violation_of(text, *g::contract_of(""), t);
  if (!why.empty()) tools::usage_error(std::string("shrink_g: ") + argv[1] + " is not a valid test (" + why + ")");
  tools::Candidates out("shrink_g", argv[2], text);
  auto offer = [&](const std::string& s, int64_t k) { out.emit(g::write(s, k)); };
  const std::string& s = t.s;
  const size_t n = s.size();
  const int64_t k = t.k;

  offer("", k);
  if (n >= 2) {
    offer(s.substr(0, n / 2), k);
    offer(s.substr(n / 2), k);
  }
  if (n >= 4)
    for (size_t q = 0; q < 4; q++) {
      size_t from = n * q / 4, to = n * (q + 1) / 4;
      offer(s.substr(0, from) + s.substr(to), k);
    }
  // Long texts get only coarse cuts: the halves shorten them fastest, and a thousand copies of a
  // long text would cost gigabytes.
  const bool long_text = n > 20000;
  size_t block = (n + (long_text ? 15 : 999)) / (long_text ? 16 : 1000);
  for (size_t at = 0; at < n; at += block) offer(s.substr(0, at) + s.substr(std::min(n, at + block)), k);

  char largest = 'a';
  for (char c : s) largest = std::max(largest, c);
  offer(s, largest - 'a' + 1);
  for (char gone = 'a'; gone < largest; gone++)
    if (s.find(gone) == std::string::npos) {
      std::string squeezed = s;
      for (auto& c : squeezed) c -= c > gone;
      offer(squeezed, k - 1);
      break;
    }

  if (long_text) return 0;
  size_t step = (n + 999) / 1000;
  for (size_t i = 0; i < n; i += step)
    if (s[i] != 'a') offer(s.substr(0, i) + 'a' + s.substr(i + 1), k);
  for (size_t i = 0; i < n; i += step)
    if (s[i] > 'b') offer(s.substr(0, i) + char(s[i] - 1) + s.substr(i + 1), k);
  return 0;
}
