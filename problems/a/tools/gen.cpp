// Generator of problem A tests: gen_a <seed> <size> [<deliverable>] writes one test on standard output.
// Segments are drawn on a small integer box and kept only when they share no point with the others,
// so endpoints often share an x and segments often share a lowest height (ties of the event order at
// one x and of the painting order). Kinds, chosen by the seed: random segments, segments between a few
// shared x columns, mostly horizontal segments, a descending chain (each exit falls onto the next
// segment), and planted pairs that start or end at one x, one below the other, with a query on the
// upper one. Queries fall on endpoints, next to them and in between.
// The box may then be shifted to negative values or scaled and moved out to 32-bit or 64-bit values,
// always keeping height * width * width within 2^62. Sizes: tiny (n, m <= 5), small (5 .. 30),
// medium (100 .. 2,000, short segments) and large (300,000 segments in a grid of cells, or the named
// program's capacity, and up to 300,000 queries). Without a program name the test fits every program
// of the problem (x within -2^20 .. 2^20 - 1), except for one test in eight with 64-bit values.
// Deterministic: the tools' splitmix64 generator, seeded from the seed and the size's first letter.
// gen_a --bench lists the benchmark tests; gen_a <seed> <name> writes one, the same for every seed:
//   shared_x    n = m = 300,000: segments in horizontal lanes (disjoint y bands, so none cross), endpoints
//               on a grid of every 8th x, so most endpoint x are shared; half the queries on the grid.
//   full_range  shared_x with two queries at the ends of the 64-bit range, so the events' x span all
//               64 bits (the exact sweeps only: the other programs read 32-bit values).
//   long_chain  n = m = 300,000: a staircase in which every segment lands on the next, so the first
//               query walks one chain of 300,000 links.
// shared_x and long_chain stay within the capacities of every program (x within the painting map).
// gen_a --scale lists a scaling series, "<name> <n>" a line, n = segments + queries: shared_x with
// n / 2 segments and n / 2 queries (a_scale_<n>), each drawn from its own seed.
#include "random.h"
#include "test.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

tools::Rng rng;
Test t;

bool add(const Segment& g) {
  if (g.x1 >= g.x2) return false;
  for (const Segment& s : t.segments)
    if (touch(s, g)) return false;
  t.segments.push_back(g);
  return true;
}

// A segment of width at most w inside [0, X] x [0, Y]; horizontal one time in `flat`.
Segment random_segment(int64_t X, int64_t Y, int64_t w, int flat) {
  Segment g;
  g.x1 = rng.between(0, X - 1);
  g.x2 = g.x1 + rng.between(1, std::min(w, X - g.x1));
  g.y1 = rng.between(0, Y);
  g.y2 = rng.one_in(flat) ? g.y1 : rng.between(0, Y);
  return g;
}

void fill_random(int64_t n, int64_t X, int64_t Y, int64_t w, int flat) {
  for (int64_t tries = 0; int64_t(t.segments.size()) < n && tries < 40 * n + 40; ++tries)
    add(random_segment(X, Y, w, flat));
}

// Endpoints only on a few shared columns.
void fill_columns(int64_t n, int64_t X, int64_t Y) {
  std::vector<int64_t> cols;
  int64_t c = rng.between(2, std::min<int64_t>(5, X + 1));
  for (int64_t k = 0; k < c; ++k) cols.push_back(X * k / (c - 1));
  for (int64_t tries = 0; int64_t(t.segments.size()) < n && tries < 40 * n + 40; ++tries) {
    int64_t a = rng.between(0, c - 2), b = rng.between(a + 1, c - 1);
    int64_t y1 = rng.between(0, Y);
    add({cols[a], y1, cols[b], rng.one_in(4) ? y1 : rng.between(0, Y)});
  }
}

// A chain: each new segment lies below the current point and covers its x; its lower end is next.
void fill_chain(int64_t n, int64_t X, int64_t Y, int64_t w) {
  int64_t p = rng.between(0, X), h = Y + 1;
  for (int64_t tries = 0; int64_t(t.segments.size()) < n && tries < 40 * n + 40; ++tries) {
    if (h <= 0) break;
    int64_t a = std::max<int64_t>(0, p - rng.between(0, w)), b = std::min(X, p + rng.between(0, w));
    if (a == b) continue;
    Segment g{a, rng.between(0, h - 1), b, rng.between(0, h - 1)};
    if (rng.one_in(5)) g.y2 = g.y1;
    if (key(g, p) >= (i128)h * width(g) || !add(g)) continue;
    p = exit_x(g), h = exits_right(g) ? g.y2 : g.y1;
  }
}

// Pairs that share a left or a right x, the second below the first; a query on the upper one.
void plant_pairs(int64_t pairs, int64_t X, int64_t Y) {
  for (int64_t k = 0; k < pairs; ++k) {
    int64_t x0 = rng.between(1, X - 1), hi = rng.between(Y / 2, Y), lo = rng.between(0, hi - 1);
    Segment up, down;
    if (rng.one_in(2)) {  // shared left x: a rising upper segment over a falling lower one
      up = {x0, hi, rng.between(x0 + 1, X), rng.between(hi, Y)};
      down = {x0, lo, rng.between(x0 + 1, X), rng.between(0, lo)};
    } else {              // shared right x: a falling upper segment over a rising lower one
      up = {rng.between(0, x0 - 1), rng.between(hi, Y), x0, hi};
      down = {rng.between(0, x0 - 1), rng.between(0, lo), x0, lo};
    }
    bool up_first = rng.one_in(2);
    if (!add(up_first ? up : down)) continue;
    if (!add(up_first ? down : up)) {
      t.segments.pop_back();
      continue;
    }
    t.queries.push_back(rng.one_in(2) ? up.x1 : up.x2);
  }
}

void add_queries(int64_t m, int64_t X) {
  while (int64_t(t.queries.size()) < m) {
    int64_t r = rng.between(0, 5);
    if (r < 3 && !t.segments.empty()) {
      const Segment& s = t.segments[rng.between(0, int64_t(t.segments.size()) - 1)];
      int64_t q = rng.one_in(2) ? s.x1 : s.x2;
      t.queries.push_back(r == 2 ? q + (rng.one_in(2) ? 1 : -1) : q);
    } else {
      t.queries.push_back(rng.between(-1, X + 1));
    }
  }
}

// Swaps from the back, as the tests were always drawn (Rng::shuffle swaps from the front).
template <class T> void shuffle(std::vector<T>& v) {
  for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[rng.between(0, int64_t(i) - 1)]);
}

// Maps the box affinely, x -> ox + sx x and y -> oy + sy y, into [x_lo, x_hi] and |y| <= y_max with
// |y| * (sx X)^2 <= 2^62. Positive factors keep every common point, every order and every tie.
void place(int64_t X, int64_t Y, int64_t x_lo, int64_t x_hi, int64_t y_max, bool far) {
  const i128 P62 = (i128)1 << 62, span = (i128)x_hi - x_lo;
  i128 sx_max = std::min<i128>(span / (X + 4), i128(sqrtl((long double)(P62 / (Y + 1)))) / X);
  if (far) sx_max = std::min<i128>(sx_max, 1000000);
  int64_t sx = rng.one_in(3) ? 1 : rng.between(1, int64_t(std::max<i128>(1, sx_max)));
  i128 room = span - (i128)sx * (X + 4);
  int64_t ox = int64_t(x_lo + 2 * (i128)sx + (i128)(rng.next() % (uint64_t)(std::min<i128>(room, I64_MAX) + 1)));
  i128 wide = (i128)sx * X, y_lim = std::min<i128>(y_max, P62 / (wide * wide));
  int64_t sy = rng.one_in(2) ? 1 : rng.between(1, int64_t(std::max<i128>(1, y_lim / (Y + 1))));
  i128 oy_room = 2 * y_lim - (i128)sy * Y;
  int64_t oy = oy_room <= 0 ? 0 : int64_t(-y_lim + (i128)(rng.next() % (uint64_t)std::min<i128>(oy_room, I64_MAX)));
  for (Segment& g : t.segments) {
    g.x1 = ox + sx * g.x1, g.x2 = ox + sx * g.x2;
    g.y1 = oy + sy * g.y1, g.y2 = oy + sy * g.y2;
  }
  for (int64_t& q : t.queries) q = ox + sx * q;
}

void large(int64_t n, int64_t m, int64_t x_lo, int64_t x_hi) {
  const int64_t cols = 600, rows = (n + cols - 1) / cols, W = int64_t(((i128)x_hi - x_lo) / cols), H = 8;
  std::vector<Segment> row(cols);
  for (int64_t r = 0; r < rows; ++r)
    for (int64_t c = 0; c < cols && int64_t(t.segments.size()) < n; ++c) {
      int64_t left = x_lo + c * W, y0 = (r - rows / 2) * H;
      Segment g{left + (rng.one_in(3) ? 0 : rng.between(0, W / 2)), y0 + rng.between(1, H - 1),
                left + W - (rng.one_in(3) ? 0 : rng.between(0, W / 2 - 1)), y0 + rng.between(1, H - 1)};
      if (rng.one_in(5)) g.y2 = g.y1;
      if (c > 0 && touch(row[c - 1], g)) ++g.x1;  // only the cell to the left shares an x with it
      row[c] = g;
      t.segments.push_back(g);
    }
  shuffle(t.segments);
  while (int64_t(t.queries.size()) < m) {
    if (rng.one_in(2)) {
      const Segment& s = t.segments[rng.between(0, n - 1)];
      t.queries.push_back(rng.one_in(2) ? s.x1 : s.x2);
    } else {
      t.queries.push_back(rng.between(x_lo, x_hi));
    }
  }
}

bool fits(const Contract& c) {
  Test back;
  return violation_of(write_test(t), c, back).empty();
}

// ---- benchmark tests --------------------------------------------------------------------------------
// Drawn as they always were: one sequence from the fixed seed 1, shared_x's draws first, then
// long_chain's; written with one query a line.

const int64_t BENCH_N = 300000, BENCH_M = 300000;

Test shared_x_of(int64_t n, int64_t m, uint64_t seed) {
  const int64_t GRID = 8, X_LO = -1000000, X_HI = 1000000, BAND = 20;
  const facts::Program& paint = facts::program("a_paint_tree");
  rng = tools::Rng(seed);
  Test b;
  for (int64_t lane = 0; int64_t(b.segments.size()) < n; ++lane) {
    int64_t base = lane * BAND, x = X_LO, last_y = -1;
    while (int64_t(b.segments.size()) < n) {
      int64_t gap = rng.between(0, 9) < 3 ? 0 : rng.between(1, 100), length = rng.between(1, 400);
      if (x + (gap + length) * GRID > X_HI) break;
      Segment s;
      s.x1 = x + gap * GRID;
      s.x2 = s.x1 + length * GRID;
      do s.y1 = base + rng.between(0, 15);
      while (gap == 0 && s.y1 == last_y);  // a segment starting where the last one ended must not touch it
      s.y2 = rng.one_in(10) ? s.y1 : base + rng.between(0, 15);
      b.segments.push_back(s);
      x = s.x2;
      last_y = s.y2;
    }
  }
  for (int64_t j = 0; j < m; ++j)
    b.queries.push_back(j % 2 ? rng.between(paint.x_lo, paint.x_hi) : rng.between(X_LO / GRID, X_HI / GRID) * GRID);
  return b;
}

Test shared_x() { return shared_x_of(BENCH_N, BENCH_M, 1); }

// The scaling series: n = segments + queries, growing 2.5 times a step up to the benchmark's size.
const int64_t SCALE_N[] = {6144, 15360, 38400, 96000, 240000, 600000};
std::string scale_name(int64_t n) { return "a_scale_" + std::to_string(n); }

Test full_range() {
  Test b = shared_x();
  b.queries[1] = I64_MIN;
  b.queries[2] = I64_MAX;
  return b;
}

// Segment i runs from (i, -2i) to (i + 2, -2i - 1); at x = i + 2 segment i + 1 is 1.5 lower.
Test long_chain() {
  shared_x();  // its draws come first
  Test b;
  for (int64_t i = 0; i < BENCH_N; ++i) b.segments.push_back({i, -2 * i, i + 2, -2 * i - 1});
  b.queries.push_back(0);
  while (int64_t(b.queries.size()) < BENCH_M) b.queries.push_back(rng.between(-10, BENCH_N + 10));
  return b;
}

struct BenchTest {
  const char* name;
  Test (*make)();
};
const BenchTest BENCH_TESTS[] = {{"shared_x", shared_x}, {"full_range", full_range}, {"long_chain", long_chain}};

std::string write_bench_test(const Test& b) {
  std::string s = std::to_string(b.segments.size()) + "\n";
  for (const Segment& g : b.segments)
    s += str(g.x1) + " " + str(g.y1) + " " + str(g.x2) + " " + str(g.y2) + "\n";
  s += std::to_string(b.queries.size()) + "\n";
  for (int64_t q : b.queries) s += str(q) + "\n";
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--bench") {
    for (const BenchTest& b : BENCH_TESTS) std::printf("%s\n", b.name);
    return 0;
  }
  if (argc == 2 && std::string(argv[1]) == "--scale") {
    for (int64_t n : SCALE_N) std::printf("%s %lld\n", scale_name(n).c_str(), (long long)n);
    return 0;
  }
  for (int64_t n : SCALE_N)
    if (argc == 3 && argv[2] == scale_name(n)) {
      const std::string text = write_bench_test(shared_x_of(n / 2, n / 2, uint64_t(n)));
      std::fwrite(text.data(), 1, text.size(), stdout);
      return 0;
    }
  const BenchTest* bench = nullptr;
  for (const BenchTest& b : BENCH_TESTS)
    if (argc >= 3 && std::string(argv[2]) == b.name) bench = &b;
  if (argc < 3 || argc > 4 || (bench && argc == 4)) {
    std::fprintf(stderr, "usage: gen_a <seed> <tiny|small|medium|large> [<deliverable>]\n"
                         "       gen_a <seed> <benchmark test>\n"
                         "       gen_a --bench | --scale\n");
    return 3;
  }
  char* end;
  uint64_t seed = std::strtoull(argv[1], &end, 10);
  std::string size = argv[2];
  const Contract* named = contract_of(argc == 4 ? argv[3] : "");
  if (*end || !*argv[1] || !named ||
      (!bench && size != "tiny" && size != "small" && size != "medium" && size != "large")) {
    std::fprintf(stderr, "gen_a: bad seed, size or deliverable\n");
    return 3;
  }
  if (bench) {
    const std::string text = write_bench_test(bench->make());
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  rng = tools::Rng(seed * 0x9e3779b97f4a7c15ULL ^ (uint64_t(size[0]) << 56));
  for (int k = 0; k < 4; ++k) rng.next();

  // Without a program name, the tightest ranges of all programs, unless this is a 64-bit test.
  const Contract& paint = *contract_of("a_paint_tree");
  bool far = named->hi == I64_MAX && rng.one_in(8);
  int64_t x_lo = std::max(named->x_lo, paint.x_lo), x_hi = std::min(named->x_hi, paint.x_hi);
  int64_t y_max = I32_MAX;
  if (!named->name.empty() && named->x_hi > paint.x_hi) x_lo = named->x_lo, x_hi = named->x_hi;
  if (far) x_lo = I64_MIN / 2, x_hi = I64_MAX / 2, y_max = I64_MAX / 2;
  // Large tests: the named program's capacity, else the smallest of all (300,000 segments and queries).
  int64_t fewest_n = I32_MAX, fewest_m = I32_MAX;
  for (const Contract& c : facts::PROGRAMS)
    fewest_n = std::min(fewest_n, c.n_cap), fewest_m = std::min(fewest_m, c.m_cap);
  int64_t n_cap = named->n_cap < I32_MAX ? named->n_cap : fewest_n, m_cap = std::min(named->m_cap, fewest_m);

  if (size == "large") {
    large(n_cap, m_cap, std::max(x_lo, paint.x_lo), std::min(x_hi, paint.x_hi));
  } else {
    int64_t n, m, X, Y, w;
    if (size == "tiny") {
      n = rng.one_in(20) ? 0 : rng.between(1, 5), m = rng.one_in(20) ? 0 : rng.between(1, 5);
      X = rng.between(2, 8), Y = rng.between(2, 8), w = X;
    } else if (size == "small") {
      n = rng.between(5, 30), m = rng.between(5, 30), X = rng.between(4, 24), Y = rng.between(4, 24), w = X;
    } else {
      n = rng.between(100, 2000), m = rng.between(100, 2000), X = 4 * n, Y = 2 * n, w = 16;
    }
    switch (rng.between(0, 5)) {
      case 0: fill_random(n, X, Y, w, 6); break;
      case 1: fill_columns(n, X, Y); break;
      case 2: fill_random(n, X, Y, w, 2); break;
      case 3: fill_chain(n, X, Y, std::min<int64_t>(w, 6)), fill_random(n, X, Y, w, 6); break;
      default: plant_pairs(std::max<int64_t>(1, n / 3), X, Y), fill_random(n, X, Y, w, 5); break;
    }
    shuffle(t.segments);
    add_queries(std::max<int64_t>(m, int64_t(t.queries.size())), X);
    if (int64_t(t.queries.size()) > m) t.queries.resize(m);
    shuffle(t.queries);
    Test box = t;
    if (far || rng.one_in(3)) {
      place(X, Y, x_lo, x_hi, y_max, far);
      if (far && rng.one_in(2) && !t.queries.empty()) t.queries[0] = rng.one_in(2) ? I64_MIN : I64_MAX;
    } else if (rng.one_in(2)) {
      int64_t dx = rng.between(0, X + 2), dy = rng.between(0, Y + 2);
      for (Segment& g : t.segments) g.x1 -= dx, g.x2 -= dx, g.y1 -= dy, g.y2 -= dy;
      for (int64_t& q : t.queries) q -= dx;
    }
    bool ok = fits(facts::PROBLEM) && fits(*named);
    if (!far && named->name.empty()) ok = ok && fits(paint) && fits(*contract_of("a_float_sweep"));
    if (!ok) t = box;  // the box itself fits every program
  }
  std::string text = write_test(t);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
