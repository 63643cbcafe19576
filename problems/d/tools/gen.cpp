// gen_d <seed> <size> [<deliverable>]: one problem-D test on standard output, the same bytes for the
// same arguments (the tools' splitmix64 seeded with the seed itself). The seed picks one kind of house:
//   0 any roof            1 equal eaves          2 eaves on the ground (a triangle when both are)
//   3 both eaves high, where the rectangle below the lower eave tends to win
//   4 one eave low and one high on a narrow side, where the best rectangle tends to run from the
//     low side's slope to the high wall, strictly between the eave heights
//   5 the apex above a wall  6 an eave one below the apex  7 the higher eave at half the apex height
//   8 the widest and tallest house of the size; when large, the wall distance 2^31 - 1 and a wall at
//     an end of the 32-bit range
//   9 very tall and narrow, or very flat and wide
// and the eaves are given left first or right first, on one line, spread over lines, with tabs and
// CR LF or without the final line feed. Sizes bound the apex's x and each wall's distance from it
// (tiny 6, small 60, medium 5000, large 2^30) and the heights (8, 60, 5000, 2^31 - 1). A program's
// tighter contract (test.h) is kept when it is named.
//
// gen_d --bench lists the benchmark tests, one name a line; gen_d <seed> <name> writes one (the seed
// is ignored). The input is six numbers, so the cost is the samplers' 100 passes of K + 1 evaluations.
//   under_slopes_int  integer roof whose best rectangle spans slope to slope above the eaves
//   eave_jump_int     integer roof with the higher eave above half the apex: the best sampled
//                     rectangle sits on the jump at the third eave's height
//   real_roof         coordinates with fractions (samplers only: the closed forms read integers)
//   level_apex        third eave within 0.01 of the apex (the level sampler's tolerance rule)
// gen_d --scale lists a scaling series, "<name> <n>" a line: d_scale_<n>, an integer roof of apex
// height and wall distances up to n (n = 10^4 .. 10^9), each from its own seed. The input stays six
// numbers, so every method's time should stay flat.
#include "random.h"
#include "test.h"

#include <cstdlib>
#include <cstring>
#include <string>

using namespace d;

static tools::Rng rng;
static uint64_t next() { return rng.next(); }
// lo .. hi; an empty or one-value range takes no random value.
static int64_t uni(int64_t lo, int64_t hi) { return hi <= lo ? lo : rng.between(lo, hi); }

// The benchmark tests draw, in list order, from one generator with a fixed seed, so each test
// depends on the draws of those before it. Within a house the eaves are drawn right to left:
// y3, x3, y2, x2.
static std::string integer_roof(tools::Rng& r, bool eave_jump) {
  int64_t v[6];
  v[Y1] = r.between(600000, 1000000), v[X1] = r.between(-1000000, 1000000);
  v[Y3] = eave_jump ? r.between(v[Y1] * 2 / 3, v[Y1] - 1) : r.between(0, v[Y1] / 3);
  v[X3] = v[X1] + r.between(1, 1000000);
  v[Y2] = r.between(0, v[Y1] / 3);
  v[X2] = v[X1] - r.between(1, 1000000);
  return format_house(v);
}

static std::string real_roof(tools::Rng& r, bool level_apex) {
  auto fraction = [&r] { return (r.next() >> 11) * 0x1.0p-53; };  // [0, 1) on 53 bits
  double v[6];
  v[Y1] = 100 + 900 * fraction(), v[X1] = 1000 * fraction() - 500;
  v[Y3] = level_apex ? v[Y1] - 0.009 * fraction() : v[Y1] * 0.4 * fraction();
  v[X3] = v[X1] + 1 + 999 * fraction();
  v[Y2] = v[Y1] * 0.4 * fraction();
  v[X2] = v[X1] - 1 - 999 * fraction();
  char s[256];
  std::snprintf(s, sizeof s, "%.9f %.9f %.9f %.9f %.9f %.9f\n", v[0], v[1], v[2], v[3], v[4], v[5]);
  return s;
}

// An integer roof of size m: apex height in [0.6 m, m], walls within m / 2 of x = 0, eaves below a
// third of the apex.
static std::string scaled_roof(int64_t m) {
  tools::Rng r(0x5eed0d00ULL + uint64_t(m));
  int64_t v[6];
  v[Y1] = r.between(m * 3 / 5, m), v[X1] = r.between(-m / 4, m / 4);
  v[Y3] = r.between(0, v[Y1] / 3), v[X3] = v[X1] + r.between(1, m / 4);
  v[Y2] = r.between(0, v[Y1] / 3), v[X2] = v[X1] - r.between(1, m / 4);
  return format_house(v);
}
static const int64_t SCALE_N[] = {10000, 100000, 1000000, 10000000, 100000000, 1000000000};
static std::string scale_name(int64_t n) { return "d_scale_" + std::to_string(n); }

struct BenchTest {
  const char* name;
  std::string (*make)(tools::Rng&);
};
const BenchTest BENCH[] = {
    {"under_slopes_int", [](tools::Rng& r) { return integer_roof(r, false); }},
    {"eave_jump_int", [](tools::Rng& r) { return integer_roof(r, true); }},
    {"real_roof", [](tools::Rng& r) { return real_roof(r, false); }},
    {"level_apex", [](tools::Rng& r) { return real_roof(r, true); }},
};

// The named benchmark test's text, or "" for another name.
static std::string bench_test(const char* name) {
  tools::Rng r(0x5eed000dULL);
  for (const BenchTest& b : BENCH) {
    std::string text = b.make(r);
    if (!std::strcmp(name, b.name)) return text;
  }
  return "";
}

int main(int argc, char** argv) {
  if (argc == 2 && !std::strcmp(argv[1], "--bench")) {
    for (const BenchTest& b : BENCH) std::printf("%s\n", b.name);
    return 0;
  }
  if (argc == 2 && !std::strcmp(argv[1], "--scale")) {
    for (int64_t n : SCALE_N) std::printf("%s %lld\n", scale_name(n).c_str(), (long long)n);
    return 0;
  }
  for (int64_t n : SCALE_N)
    if (argc == 3 && argv[2] == scale_name(n)) {
      const std::string text = scaled_roof(n);
      std::fwrite(text.data(), 1, text.size(), stdout);
      return 0;
    }
  const char* sizes[4] = {"tiny", "small", "medium", "large"};
  const int64_t X_OF[4] = {6, 60, 5000, 1073741823}, Y_OF[4] = {8, 60, 5000, INT32_MAX};
  int size = -1;
  for (int s = 0; s < 4 && argc >= 3; s++)
    if (!std::strcmp(argv[2], sizes[s])) size = s;
  std::string deliverable = argc == 4 ? argv[3] : "";
  bool seed_ok = argc >= 2 && *argv[1] && std::strspn(argv[1], "0123456789") == std::strlen(argv[1]);
  if (seed_ok) rng = tools::Rng(std::strtoull(argv[1], nullptr, 10));
  const Contract* c = contract_of(deliverable);
  const std::string bench = argc == 3 && seed_ok ? bench_test(argv[2]) : "";
  if (argc < 3 || argc > 4 || (size < 0 && bench.empty()) || !seed_ok || !c) {
    std::fprintf(stderr,
                 "usage: gen_d <seed> tiny|small|medium|large [<d deliverable>] | gen_d <seed> <bench test> | "
                 "gen_d --bench | gen_d --scale\n");
    return 3;
  }
  if (!bench.empty()) {
    std::fwrite(bench.data(), 1, bench.size(), stdout);
    return 0;
  }
  const int64_t X = X_OF[size], Y = Y_OF[size];
  int kind = (int)(next() % 10);
  // a, b: the distances of the left and right wall from the apex; yl, yr: their eave heights.
  int64_t a = uni(0, X), b = uni(0, X), y1 = uni(1, Y), yl = uni(0, y1 - 1), yr = uni(0, y1 - 1);
  switch (kind) {
    case 1: yr = yl; break;
    case 2: yl = 0; if (next() % 2) yr = 0; break;
    case 3:
      a = uni(X / 2, X), b = uni(X / 2, X), y1 = uni(std::max<int64_t>(2, Y / 2), Y);
      yl = uni(y1 * 2 / 3, y1 - 1), yr = uni(y1 * 2 / 3, y1 - 1);
      break;
    case 4:
      a = uni(1, X), b = uni(0, std::max<int64_t>(1, a / 4)), y1 = uni(3, Y);
      yl = uni(0, y1 / 3), yr = uni((2 * y1 + 2) / 3, y1 - 1);
      if (next() % 2) std::swap(a, b), std::swap(yl, yr);
      break;
    case 5: (next() % 2 ? a : b) = 0; break;
    case 6: if (next() % 3) yl = y1 - 1; if (next() % 3) yr = y1 - 1; break;
    case 7:
      y1 = 2 * uni(1, Y / 2);
      yr = y1 / 2, yl = uni(0, yr);
      if (next() % 2) std::swap(yl, yr);
      break;
    case 8:
      a = X, b = size == 3 ? X + 1 : X, y1 = Y, yl = uni(0, Y - 1), yr = uni(0, Y - 1);
      break;
    case 9:
      if (next() % 2) a = uni(0, 2), b = uni(0, 2), y1 = Y;
      else a = X, b = uni(X / 2, X), y1 = uni(1, 2);
      yl = uni(0, y1 - 1), yr = uni(0, y1 - 1);
      break;
  }
  if (c->divides_by_left_slope && a == 0) a = 1;
  if (c->eaves_in_input_order && a + b == 0) b = 1;
  int64_t x1 = size == 0 && next() % 2 ? 0 : uni(-X, X);
  if (kind == 8 && size == 3) x1 = next() % 2 ? INT32_MIN + a : INT32_MAX - b;
  bool right_first = !c->eaves_in_input_order && next() % 2;
  int64_t v[6] = {x1, y1, x1 - a, yl, x1 + b, yr};
  if (right_first) std::swap(v[X2], v[X3]), std::swap(v[Y2], v[Y3]);

  std::string text = format_house(v);
  House h;
  if (!violation_of(text, *c, h).empty()) {
    std::fprintf(stderr, "gen_d: made a test outside the contract: %s", text.c_str());
    return 3;
  }
  int layout = (int)(next() % 20);
  if (layout < 2) {  // one point per line
    for (int k = 0, spaces = 0; k < (int)text.size(); k++)
      if (text[k] == ' ' && ++spaces % 2 == 0) text[k] = '\n';
  } else if (layout == 2) {  // tabs and CR LF
    for (char& c : text) c = c == ' ' ? '\t' : c;
    text.insert(text.size() - 1, "\r");
  } else if (layout == 3) {
    text.pop_back();
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
