// The tools' seeded generator: splitmix64, so a seed on the command line replays a test exactly.
// (The deliverables use the C library's rand() where their method says so; the tools never do.)
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tools {

struct Rng {
  uint64_t state = 0;
  Rng() = default;
  explicit Rng(uint64_t seed) : state(seed) {}

  uint64_t next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // lo .. hi inclusive (by remainder: the tools need replay, not perfect uniformity).
  int64_t between(int64_t lo, int64_t hi) { return lo + int64_t(next() % uint64_t(hi - lo + 1)); }
  bool chance(int percent) { return between(1, 100) <= percent; }
  bool one_in(int k) { return next() % uint64_t(k) == 0; }
  template <class T> const T& pick(const std::vector<T>& v) { return v[next() % v.size()]; }
  template <class T> void shuffle(std::vector<T>& v) {
    for (size_t i = 1; i < v.size(); ++i) std::swap(v[i], v[size_t(between(0, int64_t(i)))]);
  }
};

// A seed for <seed> <size>: the same size and seed give the same test, other sizes other tests.
inline uint64_t seed_of(uint64_t seed, const std::string& size) {
  uint64_t h = seed * 0x100000001b3ULL;
  for (unsigned char c : size) h = (h ^ c) * 0x100000001b3ULL;
  return h;
}

}  // namespace tools
