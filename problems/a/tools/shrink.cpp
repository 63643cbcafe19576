// Shrinker of problem A tests: shrink_a <input-file> <dir> writes simpler tests as <dir>/0.in, 1.in, ...
// in the order to try them: each half of the segments and of the queries; every single segment and
// every single query removed; the whole test moved so that its smallest x (and y) is 0, and its x and
// y values replaced by their ranks; then each value set to a smaller magnitude (0, +-1, its leading
// digits, rounded to them, its half, one step towards 0).
// Removing segments or queries keeps a valid test valid; a candidate made by the other moves is
// written only when it lies within the problem's contract. No candidate equals the input or an
// earlier candidate, and the shared limits on their number and bytes hold (a test near capacity
// gets its halves and a few removals).
#include "magnitudes.h"
#include "test.h"
#include "tool_main.h"

#include <map>

namespace {

Test base;
tools::Candidates* out;

// A candidate that may break the contract (moved or changed values) is checked first.
void offer(const Test& t, bool check = false) {
  if (out->full() || t == base) return;
  std::string text = write_test(t);
  Test back;
  if (check && !violation_of(text, facts::PROBLEM, back).empty()) return;
  out->emit(text);
}

template <class T> std::vector<T> slice(const std::vector<T>& v, size_t from, size_t to) {
  return std::vector<T>(v.begin() + from, v.begin() + to);
}

// Each value replaced by its rank among the distinct values it is compared with.
void ranks(Test t, bool xs) {
  std::map<int64_t, int64_t> rank;
  for (const Segment& g : t.segments) xs ? (rank[g.x1], rank[g.x2]) : (rank[g.y1], rank[g.y2]);
  if (xs)
    for (int64_t q : t.queries) rank[q];
  int64_t r = 0;
  for (auto& [v, k] : rank) k = r++;
  for (Segment& g : t.segments)
    if (xs) g.x1 = rank[g.x1], g.x2 = rank[g.x2];
    else g.y1 = rank[g.y1], g.y2 = rank[g.y2];
  if (xs)
    for (int64_t& q : t.queries) q = rank[q];
  offer(t, true);
}

void shift(Test t, bool xs) {
  int64_t low = I64_MAX;
  for (const Segment& g : t.segments) low = std::min(low, xs ? g.x1 : std::min(g.y1, g.y2));
  if (xs)
    for (int64_t q : t.queries) low = std::min(low, q);
  if (low == I64_MAX) return;
  for (const Segment& g : t.segments)  // the shifted values must stay within 64 bits
    if ((i128)(xs ? g.x2 : std::max(g.y1, g.y2)) - low > I64_MAX) return;
  for (int64_t q : t.queries)
    if (xs && (i128)q - low > I64_MAX) return;
  for (Segment& g : t.segments)
    if (xs) g.x1 -= low, g.x2 -= low;
    else g.y1 -= low, g.y2 -= low;
  if (xs)
    for (int64_t& q : t.queries) q -= low;
  offer(t, true);
}

std::vector<int64_t> simpler(int64_t v) { return tools::toward_zero(v); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) tools::usage_error("usage: shrink_a <input-file> <dir>");
  const std::string text = tools::read_or_fail("shrink_a", argv[1]);
  const std::string error = violation_of(text, facts::PROBLEM, base, false);
  if (!error.empty()) tools::usage_error("shrink_a: cannot read the test " + std::string(argv[1]) + ": " + error);
  tools::Candidates candidates("shrink_a", argv[2], text);
  out = &candidates;
  auto full = [] { return out->full(); };
  const std::vector<Segment>& S = base.segments;
  const std::vector<int64_t>& Q = base.queries;
  const size_t n = S.size(), m = Q.size();

  for (int half = 0; half < 2; ++half) {
    if (n >= 2) {
      Test t = base;
      t.segments = half ? slice(S, n / 2, n) : slice(S, 0, n / 2);
      offer(t);
    }
    if (m >= 2) {
      Test t = base;
      t.queries = half ? slice(Q, m / 2, m) : slice(Q, 0, m / 2);
      offer(t);
    }
  }
  for (size_t i = 0; i < n && !full(); ++i) {
    Test t = base;
    t.segments.erase(t.segments.begin() + i);
    offer(t);
  }
  for (size_t j = 0; j < m && !full(); ++j) {
    Test t = base;
    t.queries.erase(t.queries.begin() + j);
    offer(t);
  }
  for (bool xs : {true, false})
    if (!full()) shift(base, xs), ranks(base, xs);
  for (size_t j = 0; j < m && !full(); ++j)
    for (int64_t v : simpler(Q[j])) {
      Test t = base;
      t.queries[j] = v;
      offer(t, true);
    }
  for (size_t i = 0; i < n && !full(); ++i)
    for (int f = 0; f < 4; ++f) {
      int64_t Segment::*field = f == 0 ? &Segment::x1 : f == 1 ? &Segment::y1 : f == 2 ? &Segment::x2 : &Segment::y2;
      for (int64_t v : simpler(S[i].*field)) {
        Test t = base;
        t.segments[i].*field = v;
        offer(t, true);
      }
    }
  return 0;
}
