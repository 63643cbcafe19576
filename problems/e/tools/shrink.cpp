// shrink_e <input-file> <dir>: writes simpler problem E tests into <dir> as 0.in, 1.in, ... in the
// order to try them: no query at all; the first or second half of the queries; the first or second
// half of the values; each quarter, eighth, ... of the values removed (down to pairs); each query
// alone; each single value removed; each single query removed; the values shifted together towards 0
// (amplitudes unchanged); every value and every d halved together, then divided by 10 and by 1000
// together (rounded down, so the order of values holds); each value set to a smaller magnitude (0,
// +-1, its leading digits, rounded to them, its half, one step towards 0) or a neighbour's smaller
// value; each d set to a smaller one likewise, or to the whole amplitude when smaller; last the same
// test written plainly, then with LF line ends. Every candidate is a complete test with its counts
// fixed up, never the input itself; at most 3,000 candidates and about 64 MB in all, so a test near
// the capacity gets only its big cuts. Exit 3 on a usage error or a test that cannot be read.
#include <set>
#include <utility>

#include "magnitudes.h"
#include "test.h"
#include "tool_main.h"

int main(int argc, char** argv) {
  if (argc != 3) tools::usage_error("usage: shrink_e <input-file> <dir>");
  const std::string text = tools::read_or_fail("shrink_e", argv[1]);
  e::Test t;
  std::string why = e::violation_of(text, *e::contract_of(""), t);
  if (!why.empty()) tools::usage_error("shrink_e: " + why);
  tools::Candidates out("shrink_e", argv[2], text);
  auto full = [&] { return out.full(); };
  auto emit = [&](const e::Test& c) {  // a full list writes nothing more (a large test costs a copy each)
    if (!c.a.empty() && !full()) out.emit(e::write(c));
  };
  const size_t n = t.a.size(), q = t.d.size();
  auto with_values = [&](size_t b, size_t e) {  // a[b .. e) removed
    e::Test c = t;
    c.a.erase(c.a.begin() + b, c.a.begin() + e);
    return c;
  };
  auto with_queries = [&](size_t b, size_t e) {  // d[b .. e) kept
    e::Test c = t;
    c.d.assign(t.d.begin() + b, t.d.begin() + e);
    return c;
  };

  if (q >= 1) emit(with_queries(0, 0));
  if (q >= 2) emit(with_queries(0, q / 2)), emit(with_queries(q / 2, q));
  if (n >= 2) emit(with_values(n / 2, n)), emit(with_values(0, n / 2));
  // Removing a part that lies within a run of equal values gives the same test wherever in the run it
  // lies: one part of each length per run is enough (a long run would otherwise cost a copy of the
  // whole test for every part, each a candidate already written).
  std::vector<size_t> run_start(n);
  for (size_t i = 0; i < n; i++) run_start[i] = i > 0 && t.a[i] == t.a[i - 1] ? run_start[i - 1] : i;
  for (size_t parts = 4; n / parts >= 2; parts *= 2) {
    std::set<std::pair<size_t, size_t>> in_runs;  // (run, length) removed at this level
    for (size_t k = 0; k < parts && !full(); k++) {
      const size_t b = n * k / parts, e = n * (k + 1) / parts;
      if (run_start[e - 1] <= b && !in_runs.insert({run_start[b], e - b}).second) continue;
      emit(with_values(b, e));
    }
  }
  // A value or query equal to the one before it gives the same candidate again: it is skipped, so that
  // a long run of equal values costs nothing (each copy of a large test takes milliseconds).
  if (q >= 3)
    for (size_t j = 0; j < q && !full(); j++)
      if (j == 0 || t.d[j] != t.d[j - 1]) emit(with_queries(j, j + 1));
  if (n >= 2)
    for (size_t i = 0; i < n && !full(); i++)
      if (i == 0 || t.a[i] != t.a[i - 1]) emit(with_values(i, i + 1));
  if (q >= 3)
    for (size_t j = 0; j < q && !full(); j++) {
      if (j > 0 && t.d[j] == t.d[j - 1]) continue;
      e::Test c = t;
      c.d.erase(c.d.begin() + j);
      emit(c);
    }

  int64_t lo = t.a[0], hi = t.a[0], sum = 0;
  for (int32_t v : t.a) lo = v < lo ? v : lo, hi = v > hi ? v : hi, sum += v < 0 ? -int64_t(v) : v;
  for (int64_t shift : {-lo, -hi, -(lo + (hi - lo) / 2)}) {
    e::Test c = t;
    int64_t s = 0;
    for (auto& v : c.a) v = int32_t(v + shift), s += v < 0 ? -int64_t(v) : v;
    if (s <= sum) emit(c);  // as small in all: it may still be written shorter (0 100 for -100 0)
  }
  {  // every value and every d halved: amplitudes and d keep roughly their relation
    e::Test c = t;
    for (auto& v : c.a) v = int32_t(v >= 0 ? v / 2 : -((1 - int64_t(v)) / 2));
    for (auto& d : c.d) d /= 2;
    emit(c);
  }
  for (int64_t k : {10, 1000}) {  // smaller magnitudes all at once, amplitudes and d scaled alike
    e::Test c = t;
    for (auto& v : c.a) v = int32_t(tools::floor_div(v, k));
    for (auto& d : c.d) d = int32_t(d / k);
    emit(c);
  }
  auto smaller = [](int64_t x, int64_t v) { return (x < 0 ? -x : x) < (v < 0 ? -v : v); };
  for (size_t i = 0; i < n && !full(); i++) {
    int64_t v = t.a[i];
    std::vector<int64_t> tries = tools::toward_zero(v);
    if (i > 0) tries.push_back(t.a[i - 1]);
    if (i + 1 < n) tries.push_back(t.a[i + 1]);
    for (int64_t x : tries)
      if (smaller(x, v)) {
        e::Test c = t;
        c.a[i] = int32_t(x);
        emit(c);
      }
  }
  for (size_t j = 0; j < q && !full(); j++) {
    int64_t d = t.d[j];
    std::vector<int64_t> tries = tools::toward_zero(d);
    tries.push_back(hi - lo);
    for (int64_t x : tries)
      if (x < d) {
        e::Test c = t;
        c.d[j] = int32_t(x);
        emit(c);
      }
  }
  e::Test plain = t;
  emit(plain);
  plain.crlf = false;
  emit(plain);
  return 0;
}
