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
#include "tool_main.h"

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
  return tools::Reader::to_int(tok, v);
}

}  // namespace

int main(int argc, char** argv) {
  const auto [input, output] = tools::checker_files(argc, argv, "check_a");
  const std::string error = violation_of(input, facts::PROBLEM, t);
  if (!error.empty()) tools::undecided("the input is outside the contract: " + error);
  const double n = double(t.segments.size()), m = double(t.queries.size());
  if (n * (n + m) > 2e8) {
    char why[96];
    std::snprintf(why, sizeof why, "n * (n + m) = %.0f is beyond the exhaustive limit of 2e8", n * (n + m));
    tools::undecided(why);
  }
  landing.assign(t.segments.size(), -2);
  final_x.assign(t.segments.size(), 0);
  known.assign(t.segments.size(), 0);

  size_t pos = 0;
  for (size_t j = 0; j < t.queries.size(); ++j) {
    const int64_t q = t.queries[j];
    const size_t line = j + 1;
    if (pos >= output.size())
      tools::reject(line, "the output ends after " + std::to_string(j) + " of m = " + std::to_string(t.queries.size()) +
                              " answers");
    size_t end = output.find('\n', pos);
    if (end == std::string::npos) end = output.size();
    std::string text = output.substr(pos, end - pos);
    pos = end + 1;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    size_t a = text.find_first_not_of(" \t"), b = text.find_last_not_of(" \t");
    std::string tok = a == std::string::npos ? "" : text.substr(a, b - a + 1);
    int64_t got;
    if (!plain_integer(tok, got)) tools::reject(line, "\"" + std::string(tok.substr(0, 40).c_str()) + "\" is not one decimal integer in plain form");
    int first = highest_below(q, -1), last = -1;
    int64_t want = first < 0 ? q : fall_from(first, last);
    if (got != want && first < 0)
      tools::reject(line, "the point dropped at x = " + str(q) + " meets no segment and stays at " + str(q) +
                              ", the answer is " + str(got));
    if (got != want)
      tools::reject(line, "the point dropped at x = " + str(q) + " meets segment " + std::to_string(first + 1) +
                              " and falls clear at x = " + str(want) + " (lower end of segment " +
                              std::to_string(last + 1) + "), the answer is " + str(got));
  }
  if (pos < output.size()) {
    size_t extra = output.find_first_not_of(" \t\r\n\v\f", pos);
    if (extra != std::string::npos) {
      size_t line = t.queries.size() + 1 + size_t(std::count(output.begin() + pos, output.begin() + extra, '\n'));
      tools::reject(line, "unexpected output after the m = " + std::to_string(t.queries.size()) + " answers");
    }
  }
  return 0;
}
