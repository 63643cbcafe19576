// gen_k <seed> <size> [<deliverable>]: one problem-K test, the line "n", on standard output.
// The answer changes shape where n passes a Fibonacci number (T grows) or a power of two (the
// power-of-two tree doubles), so the seed picks one of: a Fibonacci number, one next to it, a power
// of two, one next to it, a value at an end of the size's range, or any value of the range.
// Sizes: tiny 1..14, small 15..150, medium 151..5000, large 60000..100000 (the problem's bound,
// which every program's own capacity reaches). Deterministic in its arguments.
//
// Benchmark tests are named sizes of their own: gen_k --bench lists them, gen_k <seed> <name> writes
// one (the seed is ignored: each is a fixed n, so no random choice is needed):
//   k_n10000, k_n50000  the budget table, whose time grows with the square of n, at smaller n
//   k_n100000           the problem's bound, for every program
// gen_k --scale lists a scaling series, "<name> <n>" a line: k_scale_<n>, the test "n" for n = 1,024
// .. 100,000 (2.5 times a step).
// (The pruning solvers' storage at their own limits, far beyond the problem's bound and so beyond
// every program's contract, is pinned by the cases at those limits, not timed here.)
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "random.h"
#include "test.h"

struct BenchTest {
  const char* name;
  int64_t n;
};
const BenchTest BENCH[] = {
    {"k_n10000", 10000}, {"k_n50000", 50000}, {"k_n100000", 100000},
};

const int64_t SCALE_N[] = {1024, 2560, 6400, 16000, 40000, 100000};
std::string scale_name(int64_t n) { return "k_scale_" + std::to_string(n); }

const BenchTest* bench_named(const char* name) {
  for (const BenchTest& b : BENCH)
    if (!strcmp(name, b.name)) return &b;
  return nullptr;
}

int main(int argc, char** argv) {
  if (argc == 2 && !strcmp(argv[1], "--bench")) {
    for (const BenchTest& b : BENCH) printf("%s\n", b.name);
    return 0;
  }
  if (argc == 2 && !strcmp(argv[1], "--scale")) {
    for (int64_t n : SCALE_N) printf("%s %" PRId64 "\n", scale_name(n).c_str(), n);
    return 0;
  }
  for (int64_t n : SCALE_N)
    if (argc == 3 && argv[2] == scale_name(n)) {
      printf("%" PRId64 "\n", n);
      return 0;
    }
  struct Size {
    const char* name;
    int64_t lo, hi;
  };
  const Size sizes[] = {{"tiny", 1, 14}, {"small", 15, 150}, {"medium", 151, 5000}, {"large", 60000, 100000}};
  const Size* size = nullptr;
  if (argc >= 3)
    for (const Size& s : sizes)
      if (!strcmp(argv[2], s.name)) size = &s;
  const BenchTest* bench = argc == 3 ? bench_named(argv[2]) : nullptr;
  uint64_t seed = 0;
  const ktest::Contract* contract = ktest::contract_of(argc == 4 ? argv[3] : "");
  if (argc < 3 || argc > 4 || !(size || bench) || sscanf(argv[1], "%" SCNu64, &seed) != 1 || !contract) {
    fprintf(stderr,
            "usage: gen_k <seed> tiny|small|medium|large [<problem-k program>]\n"
            "       gen_k <seed> <benchmark test>   (gen_k --bench lists them)\n"
            "       gen_k --scale\n");
    return 3;
  }
  if (bench) {
    printf("%" PRId64 "\n", bench->n);
    return 0;
  }
  int64_t lo = size->lo, hi = std::min(size->hi, ktest::max_n_of(*contract));

  tools::Rng rng(seed * 4 + uint64_t(size - sizes));  // this tool's own seeding, kept so old seeds replay
  std::vector<int64_t> special;
  switch (rng.next() % 6) {
    case 0:
      special = ktest::fibonacci_up_to(hi);
      break;
    case 1:
      for (int64_t f : ktest::fibonacci_up_to(hi + 1)) special.insert(special.end(), {f - 1, f + 1});
      break;
    case 2:
      for (int64_t p = 1; p <= hi; p *= 2) special.push_back(p);
      break;
    case 3:
      for (int64_t p = 1; p <= hi + 1; p *= 2) special.insert(special.end(), {p - 1, p + 1});
      break;
    case 4:
      special = {lo, hi};
      break;
  }
  std::vector<int64_t> in_range;
  for (int64_t v : special)
    if (lo <= v && v <= hi) in_range.push_back(v);
  int64_t n = in_range.empty() ? rng.between(lo, hi) : in_range[rng.next() % in_range.size()];
  printf("%" PRId64 "\n", n);
  return 0;
}
