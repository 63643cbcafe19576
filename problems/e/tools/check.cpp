// check_e <input-file> <output-file>: is the output a correct answer to the problem E test?
// For every query d the answer line must be "l r" in plain decimal with 1 <= l <= r <= n, the window
// a[l..r] must have amplitude (largest minus smallest value) at most d, and no window of amplitude
// at most d may be longer. Any window of the greatest length is accepted, whatever its start. Lines
// may end in LF or CR LF, the last one with or without a line end; only line ends may follow.
// Method: every window a[l..r] is visited once, with a running minimum and maximum in 64 bits,
// giving for each length the smallest amplitude of a window of that length; the longest length for
// d is the greatest length whose smallest amplitude is at most d. Each answer is then rescanned.
// Limits: O(n^2 + q n) time, so it decides only tests with n <= 20,000 and q n <= 200,000,000;
// beyond that, or on a test outside the contract, it exits 2 (cannot decide).
// Exit 0 accepted; 1 rejected, with one line naming the first wrong answer; 2 undecided; 3 usage.
#include "test.h"
#include "tool_main.h"

const int64_t CHECK_N = 20000;
const int64_t CHECK_QN = 200000000;

using tools::reject, tools::undecided;

// Plain decimal: 0, or an optional minus sign and digits without a leading zero.
bool plain(const std::string& s, size_t b, size_t e, int64_t& v) {
  if (b >= e) return false;
  size_t i = b + (b < e && s[b] == '-');
  if (i == e || e - i > 10 || (s[i] == '0' && (e - i > 1 || i > b))) return false;
  v = 0;
  for (; i < e; i++) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  if (s[b] == '-') v = -v;
  return true;
}

int main(int argc, char** argv) {
  const auto [in, out] = tools::checker_files(argc, argv, "check_e");
  e::Test t;
  std::string why = e::violation_of(in, *e::contract_of(""), t);
  if (!why.empty()) undecided("the test is outside the contract (" + why + ")");
  const int64_t n = t.a.size(), q = t.d.size();
  if (n > CHECK_N)
    undecided("n = " + std::to_string(n) + " is beyond the exhaustive check (n <= 20000)");
  if (q * n > CHECK_QN)
    undecided("q * n = " + std::to_string(q * n) +
                     " is beyond the exhaustive check (q * n <= 200000000)");

  // least[len]: the smallest amplitude of a window of length len; first[len]: the first such start.
  std::vector<int64_t> least(n + 1, INT64_MAX);
  std::vector<int64_t> first(n + 1, 0);
  for (int64_t l = 0; l < n; l++) {
    int64_t lo = t.a[l], hi = t.a[l];
    for (int64_t r = l; r < n; r++) {
      if (t.a[r] < lo) lo = t.a[r];
      if (t.a[r] > hi) hi = t.a[r];
      if (hi - lo < least[r - l + 1]) least[r - l + 1] = hi - lo, first[r - l + 1] = l;
    }
  }

  const std::vector<std::string> lines = tools::lines_of(out);
  for (int64_t j = 0; j < q; j++) {
    const size_t no = j + 1;
    if (size_t(j) >= lines.size())
      reject(no, "missing (the output has " + std::to_string(lines.size()) + " of " +
                            std::to_string(q) + " answer lines)");
    const std::string& s = lines[j];
    size_t blank = s.find(' ');
    int64_t l, r;
    if (blank == std::string::npos || !plain(s, 0, blank, l) || !plain(s, blank + 1, s.size(), r))
      reject(no, "expected \"l r\" in plain decimal, found " + tools::shown(s));
    const int64_t d = t.d[j];
    if (l < 1 || l > r || r > n)
      reject(no, std::to_string(l) + ".." + std::to_string(r) + " is not a window of 1.." +
                            std::to_string(n));
    int64_t lo = t.a[l - 1], hi = t.a[l - 1];
    for (int64_t i = l - 1; i < r; i++) lo = t.a[i] < lo ? t.a[i] : lo, hi = t.a[i] > hi ? t.a[i] : hi;
    if (hi - lo > d)
      reject(no, "window " + std::to_string(l) + ".." + std::to_string(r) + " has amplitude " +
                            std::to_string(hi - lo) + " > d = " + std::to_string(d));
    int64_t best = n;
    while (least[best] > d) best--;
    if (r - l + 1 < best)
      reject(no, "a window of length " + std::to_string(best) + " exists for d = " +
                            std::to_string(d) + " (" + std::to_string(first[best] + 1) + ".." +
                            std::to_string(first[best] + best) + "), the answer has length " +
                            std::to_string(r - l + 1));
  }
  for (size_t j = q; j < lines.size(); j++)
    if (!lines[j].empty())
      reject(j + 1, "unexpected " + tools::shown(lines[j]) + " after the " + std::to_string(q) +
                               " answer lines");
  return 0;
}
