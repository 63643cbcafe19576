// Benchmark tests for problem D: gen_d <dir> writes <dir>/<test>.in and <dir>/<test>.run.
// The input is six numbers, so the cost is the samplers' 100 passes of K + 1 evaluations.
//   under_slopes_int  integer roof whose best rectangle spans slope to slope above the eaves
//   eave_jump_int     integer roof with the higher eave above half the apex: the best sampled
//                     rectangle sits on the jump at the third eave's height
//   real_roof         coordinates with fractions (samplers only: the closed forms read integers)
//   level_apex        third eave within 0.01 of the apex (the level sampler's tolerance rule)
// Deterministic: splitmix64 with a fixed seed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

uint64_t state = 0x5eed000dULL;
uint64_t next_random() {
  uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
int64_t between(int64_t lo, int64_t hi) { return lo + (int64_t)(next_random() % (uint64_t)(hi - lo + 1)); }
double fraction() { return (next_random() >> 11) * 0x1.0p-53; }

const char* const ALL = "d_three_shapes\nd_roof_formula\nd_sample_search\nd_sample_search_coarse\nd_sample_search_level\n";
const char* const SAMPLERS = "d_sample_search\nd_sample_search_coarse\nd_sample_search_level\n";

void write(const std::string& dir, const char* name, const std::string& numbers, const char* run_list) {
  std::string base = dir + "/" + name;
  FILE* in = fopen((base + ".in").c_str(), "w");
  FILE* run = fopen((base + ".run").c_str(), "w");
  if (!in || !run) {
    fprintf(stderr, "gen_d: cannot write %s\n", base.c_str());
    std::exit(1);
  }
  fprintf(in, "%s\n", numbers.c_str());
  fputs(run_list, run);
  fclose(in);
  fclose(run);
}

std::string integers(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t x3, int64_t y3) {
  char buf[128];
  snprintf(buf, sizeof buf, "%lld %lld %lld %lld %lld %lld", (long long)x1, (long long)y1, (long long)x2,
           (long long)y2, (long long)x3, (long long)y3);
  return buf;
}

std::string reals(double x1, double y1, double x2, double y2, double x3, double y3) {
  char buf[256];
  snprintf(buf, sizeof buf, "%.9f %.9f %.9f %.9f %.9f %.9f", x1, y1, x2, y2, x3, y3);
  return buf;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: gen_d <dir>\n");
    return 1;
  }
  std::string dir = argv[1];

  int64_t y1 = between(600000, 1000000), x1 = between(-1000000, 1000000);
  write(dir, "under_slopes_int",
        integers(x1, y1, x1 - between(1, 1000000), between(0, y1 / 3), x1 + between(1, 1000000), between(0, y1 / 3)),
        ALL);

  y1 = between(600000, 1000000), x1 = between(-1000000, 1000000);
  write(dir, "eave_jump_int",
        integers(x1, y1, x1 - between(1, 1000000), between(0, y1 / 3), x1 + between(1, 1000000),
                 between(y1 * 2 / 3, y1 - 1)),
        ALL);

  double ry1 = 100 + 900 * fraction(), rx1 = 1000 * fraction() - 500;
  write(dir, "real_roof",
        reals(rx1, ry1, rx1 - 1 - 999 * fraction(), ry1 * 0.4 * fraction(), rx1 + 1 + 999 * fraction(),
              ry1 * 0.4 * fraction()),
        SAMPLERS);

  ry1 = 100 + 900 * fraction(), rx1 = 1000 * fraction() - 500;
  write(dir, "level_apex",
        reals(rx1, ry1, rx1 - 1 - 999 * fraction(), ry1 * 0.4 * fraction(), rx1 + 1 + 999 * fraction(),
              ry1 - 0.009 * fraction()),
        "d_sample_search_level\n");
  return 0;
}
