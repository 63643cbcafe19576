// Benchmark tests for problem E: gen_e <dir> writes <dir>/<test>.in and <dir>/<test>.run.
//   e_capacity:  600,000 values of a random walk that stays put half the time (long runs of ties),
//                10 queries from d = 0 to the full amplitude; every solver whose capacity takes it
//                except e_brute_force, which would need ~10^12 steps here.
//   e_brute_quadratic: 40,000 values of the same kind, d = the full amplitude (n^2 / 2 steps) and
//                d = 0; e_brute_force only.
// Deterministic: splitmix64 with fixed seeds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

static uint64_t state;
static uint64_t splitmix64() {
  uint64_t z = (state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

static std::vector<int32_t> walk(int n, uint64_t seed) {
  state = seed;
  std::vector<int32_t> a(n);
  int32_t v = 0;
  for (int i = 0; i < n; i++) {
    uint64_t r = splitmix64();
    if (r & 1) v += int32_t((r >> 1) % 2001) - 1000;  // half the steps keep the value
    a[i] = v;
  }
  return a;
}

static void write_test(const std::string& dir, const std::string& name, const std::vector<int32_t>& a,
                       const std::vector<int32_t>& ds, const std::vector<const char*>& run) {
  FILE* f = fopen((dir + "/" + name + ".in").c_str(), "w");
  if (!f) {
    fprintf(stderr, "gen_e: cannot write %s/%s.in\n", dir.c_str(), name.c_str());
    exit(1);
  }
  fprintf(f, "%zu\n", a.size());
  for (size_t i = 0; i < a.size(); i++) fprintf(f, "%d%c", a[i], i + 1 == a.size() || i % 20 == 19 ? '\n' : ' ');
  fprintf(f, "%zu\n", ds.size());
  for (int32_t d : ds) fprintf(f, "%d\n", d);
  fclose(f);
  f = fopen((dir + "/" + name + ".run").c_str(), "w");
  for (const char* r : run) fprintf(f, "%s\n", r);
  fclose(f);
}

static int32_t amplitude(const std::vector<int32_t>& a) {
  int32_t lo = a[0], hi = a[0];
  for (int32_t v : a) lo = v < lo ? v : lo, hi = v > hi ? v : hi;
  return hi - lo;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: gen_e <dir>\n");
    return 2;
  }
  std::string dir = argv[1];

  std::vector<int32_t> big = walk(600000, 0xE0001);
  int32_t amp = amplitude(big);
  std::vector<int32_t> ds;
  for (int i = 0; i < 10; i++) ds.push_back(int32_t(int64_t(amp) * i / 9));
  write_test(dir, "e_capacity", big, ds,
             {"amplitude", "e_minmax_queue", "e_index_heaps", "e_tree_rescan", "e_tree_extend", "e_op_tree"});

  std::vector<int32_t> small = walk(40000, 0xE0002);
  write_test(dir, "e_brute_quadratic", small, {amplitude(small), 0}, {"e_brute_force"});
  return 0;
}
