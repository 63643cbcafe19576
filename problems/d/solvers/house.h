// The house as the two closed forms read it: the apex and the two eave points as 32-bit integers,
// each wall's distance from the apex's vertical, and how far from that vertical each slope line,
// extended down, meets the ground. Differences and sums wrap as 32-bit values, as the closed forms
// form them; every real is 80-bit extended and the answer is printed fixed with 10 decimals.
#pragma once
#include <cstdint>
#include <iomanip>
#include <iostream>

typedef long double real;

inline int32_t wrap32(int64_t v) { return (int32_t)v; }
inline int32_t abs32(int32_t v) { return wrap32(v < 0 ? -(int64_t)v : v); }

struct Point {
  int32_t x = 0, y = 0;  // 0 where the input ends before the number
};

struct House {
  Point apex, eave2, eave3;  // in input order
  int32_t wall2, wall3;      // |eave x - apex x|: the distance from the apex's vertical to each wall
  real reach2, reach3;       // where each slope line meets the ground, measured from the apex's vertical
};

// The slope line through the apex and an eave at wall distance wall, height y: (wall / (apex y - y))
// times apex y, the division first (the last digits depend on that order).
inline real ground_reach(int32_t wall, int32_t apex_y, int32_t y) {
  return ((real)wall / wrap32((int64_t)apex_y - y)) * apex_y;
}

// Six integers by stream extraction from standard input: x1 y1 x2 y2 x3 y3.
inline House read_house() {
  House h;
  std::cin >> h.apex.x >> h.apex.y >> h.eave2.x >> h.eave2.y >> h.eave3.x >> h.eave3.y;
  h.wall2 = abs32(wrap32((int64_t)h.eave2.x - h.apex.x));
  h.wall3 = abs32(wrap32((int64_t)h.eave3.x - h.apex.x));
  h.reach2 = ground_reach(h.wall2, h.apex.y, h.eave2.y);
  h.reach3 = ground_reach(h.wall3, h.apex.y, h.eave3.y);
  return h;
}

// The area rounded to a double, fixed notation with 10 decimals, and a flushing line end.
inline void print_area(real area) {
  std::cout << std::fixed << std::setprecision(10) << (double)area << std::endl;
}
