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
#include "random.h"
#include "test.h"

#include <cmath>
#include <cstdlib>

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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: gen_a <seed> <tiny|small|medium|large> [<deliverable>]\n");
    return 2;
  }
  char* end;
  uint64_t seed = std::strtoull(argv[1], &end, 10);
  std::string size = argv[2];
  const Contract* named = contract_of(argc == 4 ? argv[3] : "");
  if (*end || !*argv[1] || !named || (size != "tiny" && size != "small" && size != "medium" && size != "large")) {
    std::fprintf(stderr, "gen_a: bad seed, size or deliverable\n");
    return 2;
  }
  rng = tools::Rng(seed * 0x9e3779b97f4a7c15ULL ^ (uint64_t(size[0]) << 56));
  for (int k = 0; k < 4; ++k) rng.next();

  // Without a program name, the tightest ranges of all programs, unless this is a 64-bit test.
  const Contract& paint = *contract_of("a_paint_tree");
  bool far = named->hi == I64_MAX && rng.one_in(8);
  int64_t x_lo = std::max(named->x_lo, paint.x_lo), x_hi = std::min(named->x_hi, paint.x_hi);
  int64_t y_max = I32_MAX;
  if (named->name[0] && named->x_hi > paint.x_hi) x_lo = named->x_lo, x_hi = named->x_hi;
  if (far) x_lo = I64_MIN / 2, x_hi = I64_MAX / 2, y_max = I64_MAX / 2;
  // Large tests: the named program's capacity, else the smallest of all (300,000 segments and queries).
  int64_t n_cap = named->n_cap < I32_MAX ? named->n_cap : 300000, m_cap = std::min<int64_t>(named->m_cap, 300000);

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
    bool ok = fits(PROBLEM) && fits(*named);
    if (!far && !named->name[0]) ok = ok && fits(paint) && fits(*contract_of("a_float_sweep"));
    if (!ok) t = box;  // the box itself fits every program
  }
  std::string text = write_test(t);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
