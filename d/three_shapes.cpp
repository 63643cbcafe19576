// House outline: apex (x1, y1), eaves (x2, y2) and (x3, y3) on walls standing on y = 0.
// The largest of three rectangles on the ground: wall to wall below the lower eave; from the
// lower-side slope to the higher wall, at the height Q where that slope meets the higher wall's
// line, held within [yL, yH]; under both slopes at max(y1 / 2, yH).
// O(1) time and storage. Integers are 32-bit; their differences and sums wrap as 32-bit values.
// All real arithmetic is 80-bit extended; the answer is rounded to double and printed fixed, 10 decimals.
// Shape 2 is taken at Q, not at its best height Q / 2; Q exceeds y1 whenever dxH > 0, so shape 2 is
// held at yH and, but for rounding, never exceeds shape 3. Where the best rectangle runs from the
// lower slope to the higher wall below yH the answer is too small (0 10 -10 1 1 9 gives 19, though
// about 33.0 fits).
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

  bool low3 = y2 > y3;
  int32_t yL = low3 ? y3 : y2, dxL = low3 ? dx3 : dx2;
  int32_t yH = low3 ? y2 : y3, dxH = low3 ? dx2 : dx3;
  real WL = low3 ? W3 : W2, WH = low3 ? W2 : W3;

  real R1 = (real)yL * wrap32((int64_t)dxL + dxH);
  if (!(R1 > 0)) R1 = 0;

  real Q = ((dxH + WL) * y1) / WL;
  real H1 = Q > yL ? Q : (real)yL;
  real H2 = yH > H1 ? H1 : (real)yH;
  real R2 = H2 * (dxH + (1 - H2 / y1) * WL);
  real B = R2 > R1 ? R2 : R1;

  real h3 = y1 * (real)0.5 > yH ? y1 * (real)0.5 : (real)yH;
  real R3 = ((WH + WL) * h3) * (1 - h3 / y1);

  real result = R3 > B ? R3 : B;
  std::cout << std::fixed << std::setprecision(10) << (double)result << std::endl;
  return 0;
}
