// Checker of problem A answers, by simulating each fall: the point dropped at q meets the highest
// segment whose closed x range holds q, slides to that segment's lower end (the right end when
// y1 >= y2) and falls from there onto the highest segment strictly below that point, and so on; the
// answer is q when nothing is met, else the x of the last lower end. Heights are exact fractions.
// Each segment's landing is found by a scan of all segments and kept, so the cost is O(n * (n + m)).
// Limits: exit 2 (cannot decide) when n * (n + m) exceeds 2 * 10^8, or when the input is outside the
// problem's contract (crossing or touching segments make the fall ambiguous).
// The output must hold m lines, each one decimal integer in plain form (blanks around it, a CR before
// the LF and a missing final LF are accepted), then nothing but whitespace.
#include "test.h"

namespace {

Test t;
std::vector<int> landing;         // per segment: the segment below its lower end, -1 none, -2 not known
std::vector<int64_t> final_x;     // per segment: where a point sliding onto it falls clear; set once known
std::vector<char> known;

// The highest segment covering X strictly below segment `from` at X; with from = -1 simply the highest.
int highest_below(int64_t X, int from) {
  int best = -1;
  for (int i = 0; i < int(t.segments.size()); ++i) {
    const Segment& s = t.segments[i];
    if (i == from || !covers(s, X)) continue;
    if (from >= 0 && compare_at(s, t.segments[from], X) >= 0) continue;
    if (best < 0 || compare_at(s, t.segments[best], X) > 0) best = i;
  }
  return best;
}

// Follows the landings from segment i, memoising every segment on the way.
int64_t fall_from(int i, int& last) {
  std::vector<int> path;
  int k = i;
  for (;;) {
    path.push_back(k);
    if (known[k]) break;
    if (landing[k] == -2) landing[k] = highest_below(exit_x(t.segments[k]), k);
    if (landing[k] < 0) {
      final_x[k] = exit_x(t.segments[k]), known[k] = 1;
      break;
    }
    k = landing[k];
  }
  for (int p : path) final_x[p] = final_x[k], known[p] = 1;
  last = k;
  while (landing[last] >= 0) last = landing[last];
  return final_x[k];
}

bool plain_integer(const std::string& tok, int64_t& v) {
  if (tok.empty()) return false;
  size_t k = tok[0] == '-';
  if (k < tok.size() && tok[k] == '0' && (tok.size() > k + 1 || k)) return false;  // leading zero, -0
  return parse_int64(tok, v);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: check_a <input-file> <output-file>\n");
    return 2;
  }
  std::string input, output, error;
  for (int k : {1, 2})
    if (!read_file(argv[k], k == 1 ? input : output)) {
      std::printf("cannot decide: cannot read %s\n", argv[k]);
      return 2;
    }
  if (!TestReader(input, CONTRACTS[0]).read(t, error)) {
    std::printf("cannot decide: the input is outside the contract: %s\n", error.c_str());
    return 2;
  }
  const double n = double(t.segments.size()), m = double(t.queries.size());
  if (n * (n + m) > 2e8) {
    std::printf("cannot decide: n * (n + m) = %.0f is beyond the exhaustive limit of 2e8\n", n * (n + m));
    return 2;
  }
  landing.assign(t.segments.size(), -2);
  final_x.assign(t.segments.size(), 0);
  known.assign(t.segments.size(), 0);

  size_t pos = 0;
  for (size_t j = 0; j < t.queries.size(); ++j) {
    const int64_t q = t.queries[j];
    const int line = int(j + 1);
    if (pos >= output.size()) {
      std::printf("line %d: the output ends after %zu of m = %zu answers\n", line, j, t.queries.size());
      return 1;
    }
    size_t end = output.find('\n', pos);
    if (end == std::string::npos) end = output.size();
    std::string text = output.substr(pos, end - pos);
    pos = end + 1;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    size_t a = text.find_first_not_of(" \t"), b = text.find_last_not_of(" \t");
    std::string tok = a == std::string::npos ? "" : text.substr(a, b - a + 1);
    int64_t got;
    if (!plain_integer(tok, got)) {
      std::printf("line %d: \"%s\" is not one decimal integer in plain form\n", line,
                  tok.substr(0, 40).c_str());
      return 1;
    }
    int first = highest_below(q, -1), last = -1;
    int64_t want = first < 0 ? q : fall_from(first, last);
    if (got != want) {
      if (first < 0)
        std::printf("line %d: the point dropped at x = %s meets no segment and stays at %s, the answer is %s\n",
                    line, str(q).c_str(), str(q).c_str(), str(got).c_str());
      else
        std::printf("line %d: the point dropped at x = %s meets segment %d and falls clear at x = %s "
                    "(lower end of segment %d), the answer is %s\n",
                    line, str(q).c_str(), first + 1, str(want).c_str(), last + 1, str(got).c_str());
      return 1;
    }
  }
  if (pos < output.size()) {
    size_t extra = output.find_first_not_of(" \t\r\n\v\f", pos);
    if (extra != std::string::npos) {
      int line = int(t.queries.size()) + 1 + int(std::count(output.begin() + pos, output.begin() + extra, '\n'));
      std::printf("line %d: unexpected output after the m = %zu answers\n", line, t.queries.size());
      return 1;
    }
  }
  return 0;
}
