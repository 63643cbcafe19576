// Shrinker of problem g tests: writes simpler tests to <dir>/0.in, 1.in, ... in the order to try
// them: the empty text; each half of the text; the text without one of its four quarters; the text
// without one letter (beyond 1,000 letters, without one of 1,000 equal blocks; beyond 20,000, one of
// 16); a smaller alphabet (k = the largest letter used, or an unused letter squeezed out); then, up
// to 20,000 letters, each of up to 1,000 evenly spaced letters that is not 'a' lowered to 'a', and
// to its predecessor. n always follows the text. Candidates equal to the test or to an earlier
// candidate are left out; at most about 3,000 are written.
#include <set>

#include "test.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: shrink_g <input-file> <dir>\n");
    return 2;
  }
  std::optional<std::string> bytes = read_file(argv[1]);
  Test t;
  if (!bytes || parse_test(*bytes, t)) {
    fprintf(stderr, "shrink_g: %s is not a valid test\n", argv[1]);
    return 1;
  }
  std::string dir = argv[2];
  std::set<std::string> seen{*bytes};
  int written = 0;
  auto offer = [&](const std::string& s, int64_t k) {
    std::string test = s.empty() ? format("0 %lld\n", (long long)k)
                                 : format("%zu %lld\n", s.size(), (long long)k) + s + "\n";
    if (!seen.insert(test).second) return;
    std::string path = dir + "/" + std::to_string(written++) + ".in";
    FILE* f = fopen(path.c_str(), "wb");
    if (!f || fwrite(test.data(), 1, test.size(), f) != test.size() || fclose(f) != 0) {
      fprintf(stderr, "shrink_g: cannot write %s\n", path.c_str());
      exit(1);
    }
  };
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
