// gen_f <seed> <size> [<deliverable>]: one problem F test on standard output.
// The seed picks one of several kinds aimed at cascades and near misses: random grids of a random
// density; a full row and column meeting at a corner (the whole grid fills unless blocked); a band
// of two diagonals, which fills both ways one diagonal at a time; row corridors that fill left to
// right and right to left in turn; scattered L-shaped triples; blocks of three "#" whose fourth
// cell is an obstacle; nearly full grids; and grids with R or C of 0, 1 or 2. Obstacles ("x",
// sometimes digits or punctuation) stop cascades; some tests split the cells over lines oddly,
// with tabs and CR LF. Sizes: tiny 2..4 a side and up to 12 cells (thinner grids come from the
// kind with R or C of 0, 1 or 2), small up to 10x10, medium 10..60 a side,
// large 700..1000 a side (the solver has no fixed capacity; its storage follows R*C).
// Deterministic: tools::Rng seeded with <seed> itself, its first value dropped.
//
// gen_f --bench lists the benchmark tests, one name a line; gen_f <seed> <name> writes one (the
// same bytes for every seed):
//   f_cascade_2000: 2000 x 2000, bottom row and right column filled; the row-major first pass fills
//                   one cell and the other 3996000 fills come from blocks queued again, up and left.
//   f_random_2000:  2000 x 2000, each cell "#" with chance 1/4, "x" with 1/25, else "." (a fixed
//                   sequence of its own, one value per cell).
// gen_f --scale lists a scaling series, "<name> <n>" a line, n the cells: f_scale_<n>, a random grid
// like f_random_2000's, 200 .. 2000 a side (about 2.5 times the cells a step), each from its own seed.
#include "random.h"
#include "test.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using f::Grid;

static tools::Rng rng;

enum Kind { RANDOM, CORNER, DIAGONAL_BAND, CORRIDORS, L_TRIPLES, BLOCKED_FOURTH, NEARLY_FULL, THIN, KINDS };

static void pick_size(const std::string& size, Grid& g) {
  if (size == "tiny") {
    do g.R = int32_t(rng.between(2, 4)), g.C = int32_t(rng.between(2, 4));
    while (g.R * g.C > 12);
  } else if (size == "small") {
    g.R = int32_t(rng.between(2, 10)), g.C = int32_t(rng.between(2, 10));
  } else if (size == "medium") {
    g.R = int32_t(rng.between(10, 60)), g.C = int32_t(rng.between(10, 60));
  } else {
    g.R = int32_t(rng.between(700, 1000)), g.C = int32_t(rng.between(700, 1000));
  }
}

static char& cell(Grid& g, int64_t i, int64_t j) { return g.cells[i * g.C + j]; }

static void fill_kind(Kind kind, Grid& g) {
  const int64_t R = g.R, C = g.C;
  g.cells.assign(size_t(R * C), '.');
  switch (kind) {
    case RANDOM:
    case THIN: {
      const int density = int(rng.between(10, 90));
      for (char& c : g.cells) c = rng.chance(density) ? '#' : '.';
      break;
    }
    case CORNER: {
      const int64_t ci = rng.chance(50) ? 0 : R - 1, cj = rng.chance(50) ? 0 : C - 1;
      for (int64_t j = 0; j < C; ++j) cell(g, ci, j) = '#';
      for (int64_t i = 0; i < R; ++i) cell(g, i, cj) = '#';
      const int noise = int(rng.between(0, 10));
      for (char& c : g.cells) if (rng.chance(noise)) c = '#';
      break;
    }
    case DIAGONAL_BAND: {
      const bool anti = rng.chance(50);  // i + j = k, k + 1 or i - j = k, k + 1
      const int64_t k = anti ? rng.between(0, R + C - 2) : rng.between(-(C - 1), R - 1);
      for (int64_t i = 0; i < R; ++i)
        for (int64_t j = 0; j < C; ++j) {
          const int64_t d = anti ? i + j : i - j;
          if (d == k || d == k + 1) cell(g, i, j) = '#';
        }
      break;
    }
    case CORRIDORS:  // rows 3t full, rows 3t+1 empty but one end, rows 3t+2 walls with a gap
      for (int64_t i = 0; i < R; ++i) {
        const int64_t t = i / 3;
        for (int64_t j = 0; j < C; ++j) {
          char& c = cell(g, i, j);
          if (i % 3 == 0) c = '#';
          else if (i % 3 == 1) c = j == (t % 2 ? C - 1 : 0) ? '#' : '.';
          else c = 'x';
        }
        if (i % 3 == 2) cell(g, i, rng.between(0, C - 1)) = rng.chance(50) ? '.' : '#';
      }
      break;
    case L_TRIPLES: {
      const int64_t count = rng.between(1, std::max<int64_t>(1, R * C / 4));
      for (int64_t t = 0; t < count && R > 1 && C > 1; ++t) {
        const int64_t i = rng.between(0, R - 2), j = rng.between(0, C - 2), skip = rng.between(0, 3);
        for (int e = 0; e < 4; ++e)
          if (e != skip) cell(g, i + e / 2, j + e % 2) = '#';
      }
      break;
    }
    case BLOCKED_FOURTH: {
      const char* other = "x@0o*1~";
      const int64_t count = rng.between(1, std::max<int64_t>(1, R * C / 4));
      for (int64_t t = 0; t < count && R > 1 && C > 1; ++t) {
        const int64_t i = rng.between(0, R - 2), j = rng.between(0, C - 2), odd = rng.between(0, 3);
        for (int e = 0; e < 4; ++e)
          cell(g, i + e / 2, j + e % 2) = e == odd ? other[rng.between(0, 6)] : '#';
      }
      for (char& c : g.cells) if (c == '.' && rng.chance(30)) c = '#';
      break;
    }
    case NEARLY_FULL: {
      for (char& c : g.cells) c = rng.chance(85) ? '#' : '.';
      break;
    }
    case KINDS: break;
  }
  if (kind != CORRIDORS && rng.chance(50)) {  // obstacles
    const int rate = int(rng.between(1, 15));
    const char* other = rng.chance(75) ? "x" : "x@0o*1~%";
    const int n = int(std::strlen(other));
    for (char& c : g.cells) if (rng.chance(rate)) c = other[rng.between(0, n - 1)];
  }
}

static Grid cascade_2000() {
  Grid g;
  g.R = g.C = 2000;
  g.cells.assign(size_t(g.R) * g.C, '.');
  for (int64_t i = 0; i < g.R; ++i)
    for (int64_t j = 0; j < g.C; ++j)
      if (i == g.R - 1 || j == g.C - 1) cell(g, i, j) = '#';
  return g;
}

static Grid random_grid(int32_t side, uint64_t seed) {
  tools::Rng fixed(seed);
  Grid g;
  g.R = g.C = side;
  g.cells.resize(size_t(g.R) * g.C);
  for (char& c : g.cells) {
    const int64_t v = fixed.between(0, 99);
    c = v < 25 ? '#' : v < 29 ? 'x' : '.';
  }
  return g;
}

static Grid random_2000() { return random_grid(2000, 0xF00DF00Dull); }

static const int32_t SCALE_SIDE[] = {200, 320, 500, 800, 1250, 2000};
static std::string scale_name(int32_t side) { return "f_scale_" + std::to_string(int64_t(side) * side); }

struct BenchTest {
  const char* name;
  Grid (*make)();
};

static const BenchTest BENCH_TESTS[] = {{"f_cascade_2000", cascade_2000}, {"f_random_2000", random_2000}};

static const BenchTest* bench_test(const std::string& name) {
  for (const BenchTest& t : BENCH_TESTS)
    if (name == t.name) return &t;
  return nullptr;
}

// Cells split over lines in any way, with tabs, blanks and CR LF between them.
static std::string odd_layout(const Grid& g) {
  static const char* gaps[] = {" ", "\t", "\n", "\r\n", "  ", "\n\n"};
  std::string s = std::to_string(g.R) + gaps[rng.between(0, 5)] + std::to_string(g.C) + gaps[rng.between(0, 5)];
  for (char c : g.cells) {
    s += c;
    if (rng.chance(25)) s += gaps[rng.between(0, 5)];
  }
  if (rng.chance(50)) s += "\n";
  return s;
}

static std::string crlf(const std::string& s) {
  std::string t;
  for (char c : s) {
    if (c == '\n') t += '\r';
    t += c;
  }
  return t;
}

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--bench") == 0) {
    for (const BenchTest& t : BENCH_TESTS) std::printf("%s\n", t.name);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--scale") == 0) {
    for (int32_t side : SCALE_SIDE) std::printf("%s %lld\n", scale_name(side).c_str(), (long long)side * side);
    return 0;
  }
  for (int32_t side : SCALE_SIDE)
    if (argc == 3 && argv[2] == scale_name(side)) {
      const std::string text = f::format_test(random_grid(side, 0xF00D0000ull + uint64_t(side)));
      std::fwrite(text.data(), 1, text.size(), stdout);
      return 0;
    }
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: gen_f <seed> <tiny|small|medium|large|benchmark test> [<deliverable>]\n"
                         "       gen_f --bench | --scale\n");
    return 3;
  }
  char* end;
  rng = tools::Rng(std::strtoull(argv[1], &end, 10));
  const std::string size = argv[2];
  const BenchTest* bench = bench_test(size);
  if (*end || (!bench && size != "tiny" && size != "small" && size != "medium" && size != "large")) {
    std::fprintf(stderr, "gen_f: bad seed or size\n");
    return 3;
  }
  if (argc == 4 && !f::contract_of(argv[3])) {
    std::fprintf(stderr, "gen_f: unknown deliverable %s\n", argv[3]);
    return 3;
  }
  if (bench) {
    const std::string text = f::format_test(bench->make());
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  rng.next();
  Grid g;
  const Kind kind = Kind(rng.between(0, KINDS - 1));
  pick_size(size, g);
  if (kind == THIN) {
    const int32_t thin = int32_t(rng.between(0, 2));
    (rng.chance(50) ? g.R : g.C) = thin;
  }
  fill_kind(kind, g);
  std::string text = rng.chance(15) ? odd_layout(g) : f::format_test(g);
  if (rng.chance(10)) text = crlf(text);
  std::fwrite(text.data(), 1, text.size(), stdout);
}
