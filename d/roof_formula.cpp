// House outline: apex (x1, y1), eaves (x2, y2) and (x3, y3) on walls standing on y = 0.
// Only rectangles with both upper corners on the slopes: the area (W2 + W3) h (1 - h / y1) at
// h = max(y1 / 2, higher eave), held at 0 or above. W is where a slope line meets the ground,
// measured from the apex's vertical.
// O(1) time and storage. Integers are 32-bit; their differences wrap as 32-bit values. All real
// arithmetic is 80-bit extended; the answer is rounded to double and printed fixed, 10 decimals.
// Differs from the three-shape reference where a rectangle below the higher eave is larger
// (0 10 -10 8 10 9: 135 here, 160 there).
#include <cstdint>
#include <cstdio>
#include <iomanip>
#include <iostream>

typedef long double real;

static int32_t wrap32(int64_t v) { return (int32_t)v; }
static int32_t abs32(int32_t v) { return wrap32(v < 0 ? -(int64_t)v : v); }

int main() {
  FILE* in = std::freopen("d.in", "r", stdin);
  std::freopen("d.out", "w", stdout);
  if (!in) {
    std::fprintf(stderr, DELIVERABLE ": cannot open d.in\n");
    return 1;
  }
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
  std::cin >> x1 >> y1 >> x2 >> y2 >> x3 >> y3;

  int32_t dx2 = abs32(wrap32((int64_t)x2 - x1)), dx3 = abs32(wrap32((int64_t)x3 - x1));
  real W2 = ((real)dx2 / wrap32((int64_t)y1 - y2)) * y1;
  real W3 = ((real)dx3 / wrap32((int64_t)y1 - y3)) * y1;

  int32_t M = y2 > y3 ? y2 : y3;
  real h = y1 * (real)0.5 > M ? y1 * (real)0.5 : (real)M;
  real A = ((W2 + W3) * h) * (1 - h / y1);

  std::cout << std::fixed << std::setprecision(10) << (double)(A > 0 ? A : 0) << std::endl;
  return 0;
}
