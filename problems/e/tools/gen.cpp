// gen_e <seed> <size> [<deliverable>]: one problem E test on standard output, the same for the same
// arguments (splitmix64 seeded with <seed>). Sizes: tiny n <= 8, small n 10..60, medium n
// 100..5,000, large n within 1,000 of 600,000 (the smallest capacity) with a few queries.
// Aimed at ties and long equal runs: the seed picks one kind of sequence (few distinct values,
// long equal runs, a short repeated block, a small-step walk, the whole range with repeats, a
// staircase with plateaus, equal plateaus between spikes, only the extremes of the range), and
// each query d is 0, the exact amplitude of a random window or one off it, the whole sequence's
// amplitude or one off it, small, random, or the largest 32-bit value. A quarter of the tests
// spread their numbers over lines with tabs, blank lines or CR LF line ends.
// Values stay within +-1,000,000,000 (and within the named program's range), so every amplitude
// fits in 32 bits.
//
// gen_e --bench lists the benchmark tests, one name a line; gen_e <seed> <name> writes one (the
// seed is ignored: each has its own fixed seed). Both are a random walk that stays put half the
// time (long runs of ties), 20 values a line:
//   e_capacity:        600,000 values, 10 queries from d = 0 to the full amplitude: the
//                      capacity test for the linear and n log n methods; e_brute_force would need
//                      ~6 * 10^11 steps here, minutes beyond the bench's limit.
//   e_brute_quadratic: 40,000 values, d = the full amplitude (n^2 / 2 steps for e_brute_force)
//                      and d = 0.
// gen_e --scale lists a scaling series, "<name> <n>" a line: e_scale_<n>, the capacity test's walk
// and queries at n values (n = 6,144 .. 600,000, 2.5 times a step), each from its own seed.
#include "test.h"

#include <cstdlib>
#include <cstring>

#include "random.h"

tools::Rng rng;
int64_t B;  // |value| <= B

int32_t clamp(int64_t v) { return int32_t(v < -B ? -B : v > B ? B : v); }

// The lowest value of a range of width w: near either end of the range, near 0, or anywhere.
int64_t base_for(int64_t w) {
  switch (rng.between(0, 3)) {
    case 0: return -B;
    case 1: return B - w;
    case 2: return rng.between(-5, 5);
    default: return rng.between(-B, B - w);
  }
}

std::vector<int32_t> values(int n) {
  std::vector<int32_t> a(n);
  switch (rng.between(0, 7)) {
    case 0: {  // few distinct values
      int64_t k = rng.between(1, 4), b = base_for(k - 1);
      for (auto& v : a) v = int32_t(b + rng.between(0, k - 1));
      break;
    }
    case 1: {  // long equal runs
      int64_t b = base_for(3);
      bool wide = rng.one_in(3);
      for (int i = 0; i < n;) {
        int32_t v = wide ? clamp(rng.between(-B, B)) : int32_t(b + rng.between(0, 3));
        for (int64_t len = rng.between(1, n / 3 + 1); len-- > 0 && i < n;) a[i++] = v;
      }
      break;
    }
    case 2: {  // a short block repeated, now and then one value changed
      int64_t p = rng.between(1, 4), b = base_for(5);
      std::vector<int32_t> block(p);
      for (auto& v : block) v = int32_t(b + rng.between(0, 5));
      for (int i = 0; i < n; i++) a[i] = block[i % p];
      if (rng.one_in(2)) a[rng.between(0, n - 1)] = int32_t(b + rng.between(0, 5));
      break;
    }
    case 3: {  // a walk of small steps
      int64_t v = base_for(0);
      for (auto& x : a) x = clamp(v), v = x + rng.between(-2, 2);
      break;
    }
    case 4: {  // the whole range, with repeats and the two ends
      for (int i = 0; i < n; i++) {
        int64_t r = rng.between(0, 7);
        a[i] = i > 0 && r < 2 ? a[i - 1] : r == 2 ? int32_t(B) : r == 3 ? int32_t(-B) : clamp(rng.between(-B, B));
      }
      break;
    }
    case 5: {  // a staircase with plateaus
      int64_t step = rng.between(0, 2) * (rng.one_in(2) ? 1 : -1), v = step >= 0 ? base_for(0) : B - rng.between(0, 5);
      for (int i = 0; i < n; v += step)
        for (int64_t len = rng.between(1, 3); len-- > 0 && i < n;) a[i++] = clamp(v);
      break;
    }
    case 6: {  // plateaus of one length between single spikes: equally long windows far apart
      int64_t len = rng.between(1, 4), b = base_for(20);
      for (int i = 0; i < n;) {
        int32_t v = int32_t(b + rng.between(0, 10));
        for (int64_t k = 0; k < len && i < n; k++) a[i++] = v;
        if (i < n) a[i++] = int32_t(b + rng.between(11, 20));
      }
      break;
    }
    default: {  // only the extremes of the range and 0
      const int64_t pick[] = {-B, -B + 1, 0, B - 1, B};
      for (auto& v : a) v = int32_t(pick[rng.between(0, 4)]);
    }
  }
  return a;
}

int64_t amplitude(const std::vector<int32_t>& a, size_t l, size_t r) {
  int64_t lo = a[l], hi = a[l];
  for (size_t i = l; i <= r; i++) lo = a[i] < lo ? a[i] : lo, hi = a[i] > hi ? a[i] : hi;
  return hi - lo;
}

int32_t query(const std::vector<int32_t>& a, int64_t whole) {
  int64_t d;
  switch (rng.between(0, 7)) {
    case 0: d = 0; break;
    case 1: case 2: {
      size_t l = rng.between(0, a.size() - 1), r = rng.between(l, a.size() - 1);
      d = amplitude(a, l, r) + rng.between(-1, 1);
      break;
    }
    case 3: d = whole + rng.between(-1, 1); break;
    case 4: d = rng.between(1, 3); break;
    case 5: d = rng.between(0, whole); break;
    case 6: d = rng.one_in(2) ? INT32_MAX : 2000000000; break;
    default: d = rng.between(0, 2); break;
  }
  return int32_t(d < 0 ? 0 : d > INT32_MAX ? INT32_MAX : d);
}

// The same numbers spread over lines: n alone on the first line, then any whitespace, with the
// first query on a line after q.
std::string messy(const e::Test& t) {
  const std::string eol = t.crlf ? "\r\n" : "\n";
  auto gap = [&]() -> std::string {
    switch (rng.between(0, 5)) {
      case 0: return "\t";
      case 1: return "  ";
      case 2: return eol;
      case 3: return eol + eol;
      case 4: return " \t" + eol + " ";
      default: return " ";
    }
  };
  std::string s = std::to_string(t.a.size()) + (rng.one_in(2) ? " \t" : "") + eol;
  if (rng.one_in(3)) s += eol;
  for (size_t i = 0; i < t.a.size(); i++) s += (i ? gap() : "") + std::to_string(t.a[i]);
  s += (rng.one_in(2) ? gap() : eol) + std::to_string(t.d.size()) + (rng.one_in(2) ? " " : "") + eol;
  for (size_t j = 0; j < t.d.size(); j++) s += (j ? gap() : "") + std::to_string(t.d[j]);
  const char* ends[] = {"", "\n", "\r\n", "\n\n"};
  return s + (t.d.empty() ? "" : ends[rng.between(0, 3)]);
}

// A walk from 0: each step keeps the value or moves it by -1,000 .. 1,000, both on one draw.
std::vector<int32_t> bench_walk(int n, uint64_t seed) {
  tools::Rng r(seed);
  std::vector<int32_t> a(n);
  int32_t v = 0;
  for (auto& x : a) {
    uint64_t z = r.next();
    if (z & 1) v += int32_t((z >> 1) % 2001) - 1000;
    x = v;
  }
  return a;
}

e::Test e_capacity() {
  e::Test t;
  t.a = bench_walk(600000, 0xE0001);
  const int64_t whole = amplitude(t.a, 0, t.a.size() - 1);
  for (int i = 0; i < 10; i++) t.d.push_back(int32_t(whole * i / 9));
  return t;
}

e::Test e_brute_quadratic() {
  e::Test t;
  t.a = bench_walk(40000, 0xE0002);
  t.d = {int32_t(amplitude(t.a, 0, t.a.size() - 1)), 0};
  return t;
}

const int SCALE_N[] = {6144, 15360, 38400, 96000, 240000, 600000};
std::string scale_name(int n) { return "e_scale_" + std::to_string(n); }
e::Test e_scale(int n) {
  e::Test t;
  t.a = bench_walk(n, 0xE0100 + uint64_t(n));
  const int64_t whole = amplitude(t.a, 0, t.a.size() - 1);
  for (int i = 0; i < 10; i++) t.d.push_back(int32_t(whole * i / 9));
  return t;
}

struct BenchTest {
  const char* name;
  e::Test (*make)();
};
const BenchTest BENCH[] = {{"e_capacity", e_capacity}, {"e_brute_quadratic", e_brute_quadratic}};

// n on the first line, the values 20 a line, q, one query a line.
std::string bench_write(const e::Test& t) {
  std::string s = std::to_string(t.a.size()) + "\n";
  for (size_t i = 0; i < t.a.size(); i++)
    s += std::to_string(t.a[i]) + (i + 1 == t.a.size() || i % 20 == 19 ? "\n" : " ");
  s += std::to_string(t.d.size()) + "\n";
  for (int32_t d : t.d) s += std::to_string(d) + "\n";
  return s;
}

int main(int argc, char** argv) {
  if (argc == 2 && !std::strcmp(argv[1], "--bench")) {
    for (const BenchTest& b : BENCH) std::printf("%s\n", b.name);
    return 0;
  }
  if (argc == 2 && !std::strcmp(argv[1], "--scale")) {
    for (int n : SCALE_N) std::printf("%s %d\n", scale_name(n).c_str(), n);
    return 0;
  }
  for (int n : SCALE_N)
    if (argc == 3 && argv[2] == scale_name(n)) {
      std::string s = bench_write(e_scale(n));
      std::fwrite(s.data(), 1, s.size(), stdout);
      return 0;
    }
  const BenchTest* bench = nullptr;
  for (const BenchTest& b : BENCH)
    if (argc == 3 && !std::strcmp(argv[2], b.name)) bench = &b;
  char* end = nullptr;
  const e::Contract* c = argc == 4 ? e::contract_of(argv[3]) : e::contract_of("");
  uint64_t seed = argc >= 3 ? std::strtoull(argv[1], &end, 10) : 0;
  const char* size = argc >= 3 ? argv[2] : "";
  int kind = !std::strcmp(size, "tiny") ? 0 : !std::strcmp(size, "small") ? 1
             : !std::strcmp(size, "medium") ? 2 : !std::strcmp(size, "large") ? 3 : -1;
  if (argc < 3 || argc > 4 || !end || *end || !*argv[1] || argv[1][0] == '-' || (kind < 0 && !bench) || !c) {
    std::fprintf(stderr, "usage: gen_e <seed> tiny|small|medium|large [<deliverable>] | gen_e <seed> <bench test> | gen_e --bench | gen_e --scale\n");
    return 3;
  }
  if (bench) {
    std::string s = bench_write(bench->make());
    std::fwrite(s.data(), 1, s.size(), stdout);
    return 0;
  }
  rng = tools::Rng(seed * 4 + uint64_t(kind));
  B = c->value_bound < 1000000000 ? c->value_bound : 1000000000;
  const int cap = c->max_n < e::MAX_N ? c->max_n : e::MAX_N;
  int n, q;
  switch (kind) {
    case 0: n = rng.between(1, 8), q = rng.one_in(16) ? 0 : rng.between(1, 5); break;
    case 1: n = rng.between(10, 60), q = rng.between(1, 10); break;
    case 2: n = rng.between(100, 5000), q = rng.between(1, 20); break;
    default: n = rng.one_in(2) ? cap : cap - rng.between(1, 1000), q = rng.between(1, 4);
  }
  e::Test t;
  t.a = values(n);
  int64_t whole = amplitude(t.a, 0, n - 1);
  for (int j = 0; j < q; j++) t.d.push_back(query(t.a, whole));
  bool spread = kind < 3 && rng.one_in(4);
  t.crlf = spread && rng.one_in(2);
  std::string s = spread ? messy(t) : e::write(t);
  std::fwrite(s.data(), 1, s.size(), stdout);
  return 0;
}
