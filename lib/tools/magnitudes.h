// Smaller magnitudes for the shrinkers: simpler values to try in place of one number, so that a shrunk
// test keeps small, round numbers wherever its failure allows, not the generator's nine-digit draws.
#pragma once
#include <cstdint>
#include <vector>

namespace tools {

// Values of smaller magnitude than v, of its sign, the simplest first: 0 and +-1; v's leading digit
// alone (480867998: 4); v with one digit fewer (48086799); v rounded towards 0 to its leading one or
// two digits (400000000, 480000000); half of v; v one step towards 0. Each once; none for v = 0. A
// shrinker offers them again on the test it adopts, so repeated steps reach any smaller magnitude.
inline std::vector<int64_t> toward_zero(int64_t v) {
  std::vector<int64_t> r;
  auto add = [&](int64_t x) {
    const bool smaller = (x < 0 ? -(x + 1) : x - 1) < (v < 0 ? -(v + 1) : v - 1) || (x == 0 && v != 0);
    bool seen = false;
    for (int64_t y : r) seen = seen || y == x;
    if (smaller && !seen) r.push_back(x);
  };
  if (v == 0) return r;
  const int64_t sign = v < 0 ? -1 : 1;
  add(0), add(sign);
  int64_t top = 1;  // the largest power of ten at most |v| (v / 10 keeps it from overflowing)
  while (top <= (v < 0 ? -(v / 10) : v / 10)) top *= 10;
  if (top >= 10) add(v / top), add(v / 10), add(v / top * top);
  if (top >= 100) add(v / (top / 10) * (top / 10));
  add(v / 2), add(v - sign);
  return r;
}

// v divided by k, rounded down (towards minus infinity), so that the order of values is kept.
inline int64_t floor_div(int64_t v, int64_t k) { return v >= 0 ? v / k : -((-(v + 1)) / k) - 1; }

}  // namespace tools
