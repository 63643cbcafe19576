// Benchmark tests for problem A: gen_a <dir> [seed] writes <dir>/<test>.in and <dir>/<test>.run.
//   shared_x    n = m = 300,000: segments in horizontal lanes (disjoint y bands, so none cross), endpoints
//               on a grid of every 8th x, so most endpoint x are shared; half the queries on the grid.
//   long_chain  n = m = 300,000: a staircase in which every segment lands on the next, so the first
//               query walks one chain of 300,000 links.
//   full_range  shared_x with two queries at the ends of the 64-bit range, so the events' x span all
//               64 bits (the exact sweeps only: the other solvers read 32-bit values).
// The first two tests stay within the capacities of all seven deliverables (x within the painting map).
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
using namespace std;

uint64_t state;
uint64_t next_random() {  // splitmix64
  uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
int64_t uniform(int64_t lo, int64_t hi) { return lo + int64_t(next_random() % uint64_t(hi - lo + 1)); }

const int32_t N = 300000, M = 300000;
const int32_t MAP_LO = -1048576, MAP_HI = 1048575;
const vector<const char*> ALL = {"a_sweep",      "a_sweep_twin",  "a_sweep_console",  "a_sweep_coarse",
                                 "a_paint_tree", "a_float_sweep", "a_float_sweep_rev"};
const vector<const char*> EXACT = {"a_sweep", "a_sweep_twin", "a_sweep_console", "a_sweep_coarse"};

struct Segment {
  int32_t x1, y1, x2, y2;
};

void write_test(const string& dir, const string& name, const vector<Segment>& segments,
                const vector<int64_t>& queries, const vector<const char*>& deliverables = ALL) {
  string path = dir + "/" + name + ".in";
  FILE* f = fopen(path.c_str(), "w");
  if (!f) {
    fprintf(stderr, "gen_a: cannot write %s\n", path.c_str());
    exit(1);
  }
  fprintf(f, "%zu\n", segments.size());
  for (const Segment& s : segments) fprintf(f, "%d %d %d %d\n", s.x1, s.y1, s.x2, s.y2);
  fprintf(f, "%zu\n", queries.size());
  for (int64_t q : queries) fprintf(f, "%" PRId64 "\n", q);
  fclose(f);
  path = dir + "/" + name + ".run";
  f = fopen(path.c_str(), "w");
  for (const char* d : deliverables) fprintf(f, "%s\n", d);
  fclose(f);
}

void shared_x(const string& dir) {
  const int32_t GRID = 8, X_LO = -1000000, X_HI = 1000000, BAND = 20;
  vector<Segment> segments;
  for (int32_t lane = 0; int32_t(segments.size()) < N; ++lane) {
    int32_t base = lane * BAND, x = X_LO, last_y = -1;
    while (int32_t(segments.size()) < N) {
      int32_t gap = uniform(0, 9) < 3 ? 0 : int32_t(uniform(1, 100));
      int32_t length = int32_t(uniform(1, 400));
      if (x + int64_t(gap + length) * GRID > X_HI) break;
      Segment s;
      s.x1 = x + gap * GRID;
      s.x2 = s.x1 + length * GRID;
      do s.y1 = base + int32_t(uniform(0, 15));
      while (gap == 0 && s.y1 == last_y);  // a segment starting where the last one ended must not touch it
      s.y2 = uniform(0, 9) == 0 ? s.y1 : base + int32_t(uniform(0, 15));
      segments.push_back(s);
      x = s.x2;
      last_y = s.y2;
    }
  }
  vector<int64_t> queries;
  for (int32_t j = 0; j < M; ++j)
    queries.push_back(j % 2 ? int32_t(uniform(MAP_LO, MAP_HI)) : int32_t(uniform(X_LO / GRID, X_HI / GRID)) * GRID);
  write_test(dir, "shared_x", segments, queries);
  queries[1] = INT64_MIN;
  queries[2] = INT64_MAX;
  write_test(dir, "full_range", segments, queries, EXACT);
}

void long_chain(const string& dir) {
  // Segment i runs from (i, -2i) to (i + 2, -2i - 1); at x = i + 2 segment i + 1 is 1.5 lower.
  vector<Segment> segments;
  for (int32_t i = 0; i < N; ++i) segments.push_back({i, -2 * i, i + 2, -2 * i - 1});
  vector<int64_t> queries{0};
  while (int32_t(queries.size()) < M) queries.push_back(uniform(-10, N + 10));
  write_test(dir, "long_chain", segments, queries);
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: gen_a <dir> [seed]\n");
    return 1;
  }
  state = argc > 2 ? strtoull(argv[2], nullptr, 10) : 1;
  shared_x(argv[1]);
  long_chain(argv[1]);
  return 0;
}
