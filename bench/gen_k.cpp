// Benchmark tests for problem K: gen_k <dir> writes <dir>/<test>.in and <dir>/<test>.run.
// The budget table is timed at n = 10000, 50000 and 100000; every solver at n = 100000; the two
// pruning solvers at their largest accepted n, where their trees come closest to the storage budget.
// The tests are fixed values of n, so no random choice is needed.
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gen_k <dir>\n");
    return 2;
  }
  std::string dir = argv[1];
  struct Test {
    const char* name;
    int n;
    const char* run;
  };
  const Test tests[] = {
      {"k_n10000", 10000, "k_cost_dp\n"},
      {"k_n50000", 50000, "k_cost_dp\n"},
      {"k_n100000", 100000,
       "k_fibonacci_prune\nk_doubling_prune\nk_level_formula\nk_cost_dp\nk_golden_split\nk_folder_merge\n"},
      {"k_n2796202", 2796202, "k_fibonacci_prune\n"},
      {"k_n1973790", 1973790, "k_doubling_prune\n"},
  };
  for (const Test& t : tests) {
    std::ofstream(dir + "/" + t.name + ".in") << t.n << "\n";
    std::ofstream(dir + "/" + t.name + ".run") << t.run;
  }
  return 0;
}
