// gen_t <seed> <size> [<deliverable>]: one problem T test on standard output, the same for the same
// arguments (splitmix64 seeded from <seed> and <size>). Sizes: tiny n 1..5, small n 6..50, medium n
// 100..5,000, large n within 1,000 of the capacity (max_n, or the named program's when smaller).
// The seed picks the values: anywhere in the range, only its two ends (sums far beyond 32 bits),
// small ones near 0, or all of one sign; a quarter of the tests put one value a line, half of those
// with CR LF line ends.
//
// gen_t --bench lists the benchmark tests, one name a line; gen_t <seed> <name> writes one (the
// seed is ignored: each has its own fixed seed):
//   t_capacity: max_n values anywhere in the range.
// gen_t --scale lists a scaling series, "<name> <n>" a line: t_scale_<n>, n values as in
// t_capacity (n = 2,560 .. 100,000, 2.5 times a step), each from its own seed.
#include "test.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "random.h"

const int64_t B = t::VALUE_BOUND;

std::vector<int64_t> values(tools::Rng& rng, int64_t n) {
  const int64_t kind = rng.between(0, 4);
  auto draw = [&]() -> int64_t {
    switch (kind) {
      case 0: return rng.between(-B, B);
      case 1: return rng.one_in(2) ? B : -B;  // the ends of the range
      case 2: return rng.between(-3, 3);
      case 3: return rng.between(0, B);
      default: return -rng.between(0, B);
    }
  };
  std::vector<int64_t> a(n);
  for (auto& v : a) v = draw();
  return a;
}

// n on its own line, then one value a line.
std::string one_a_line(const t::Test& test, bool crlf) {
  const std::string eol = crlf ? "\r\n" : "\n";
  std::string s = std::to_string(test.a.size()) + eol;
  for (int64_t v : test.a) s += std::to_string(v) + eol;
  return s;
}

t::Test of_size(int64_t n, uint64_t seed) {
  tools::Rng rng(seed);
  t::Test test;
  for (int64_t i = 0; i < n; i++) test.a.push_back(rng.between(-B, B));
  return test;
}

const int64_t SCALE_N[] = {2560, 6400, 16000, 40000, 100000};
std::string scale_name(int64_t n) { return "t_scale_" + std::to_string(n); }
const char* const BENCH = "t_capacity";

int main(int argc, char** argv) {
  if (argc == 2 && !std::strcmp(argv[1], "--bench")) {
    std::printf("%s\n", BENCH);
    return 0;
  }
  if (argc == 2 && !std::strcmp(argv[1], "--scale")) {
    for (int64_t n : SCALE_N) std::printf("%s %lld\n", scale_name(n).c_str(), (long long)n);
    return 0;
  }
  std::string named;  // a benchmark test's bytes
  if (argc == 3 && !std::strcmp(argv[2], BENCH)) named = t::write(of_size(facts::PROBLEM.max_n, 0x70001));
  for (int64_t n : SCALE_N)
    if (argc == 3 && argv[2] == scale_name(n)) named = t::write(of_size(n, 0x70100 + uint64_t(n)));

  char* end = nullptr;
  const t::Contract* contract = argc == 4 ? t::contract_of(argv[3]) : t::contract_of("");
  const uint64_t seed = argc >= 3 ? std::strtoull(argv[1], &end, 10) : 0;
  const std::string size = argc >= 3 ? argv[2] : "";
  const int kind = size == "tiny" ? 0 : size == "small" ? 1 : size == "medium" ? 2 : size == "large" ? 3 : -1;
  if (argc < 3 || argc > 4 || !end || *end || !*argv[1] || argv[1][0] == '-' || (kind < 0 && named.empty()) || !contract) {
    std::fprintf(stderr, "usage: gen_t <seed> tiny|small|medium|large [<deliverable>] | gen_t <seed> <bench test> | gen_t --bench | gen_t --scale\n");
    return 3;
  }
  if (!named.empty()) {
    std::fwrite(named.data(), 1, named.size(), stdout);
    return 0;
  }
  tools::Rng rng(tools::seed_of(seed, size));
  const int64_t cap = contract->max_n < facts::PROBLEM.max_n ? contract->max_n : facts::PROBLEM.max_n;
  int64_t n;
  switch (kind) {
    case 0: n = rng.between(1, 5); break;
    case 1: n = rng.between(6, 50); break;
    case 2: n = rng.between(100, 5000); break;
    default: n = rng.one_in(2) ? cap : cap - rng.between(1, 1000);
  }
  t::Test test;
  test.a = values(rng, n);
  const std::string s = kind < 3 && rng.one_in(4) ? one_a_line(test, rng.one_in(2)) : t::write(test);
  std::fwrite(s.data(), 1, s.size(), stdout);
  return 0;
}
