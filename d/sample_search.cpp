// House outline: apex (x1, y1), eaves (x2, y2) and (x3, y3). Searches the rectangle whose upper-left
// corner lies on the slope through point 2 and the apex and whose upper-right corner lies at the same
// height on the slope through the apex and point 3, at least as high as y3. Each of 100 iterations
// samples the left corner at K + 1 evenly spaced abscissas, keeps the first best sample and narrows
// the interval around it; the area at the middle of the last interval is printed to 20 digits.
// Cost: 100 (K + 1) evaluations, O(1) storage. Reals: coordinates, x1 - x2, y1 - y2, the stored left
// end and the step are doubles; everything else is 80-bit extended, the new left end included until
// it is stored.
// Build rules (compile definitions):
//   SAMPLES_K               K, the number of steps per iteration
//   EXCHANGE_EAVES          1: points 2 and 3 are exchanged when x2 > x3; 0: x2 < x3 is assumed and
//                           a roof given the other way round is sampled with its slopes swapped
//   LEVEL_APEX              1: when |y3 - y1| <= 0.01 only heights within 0.01 of y3 count and the
//                           rectangle reaches the third wall; 0: y1 = y3 divides by zero
//   RIGHT_END_FROM_OLD_LEFT 1: the next interval runs from sample t - 1 to sample t + 1; 0: it has
//                           length min(t + 1, K) steps from sample t - 1, so it can reach past the
//                           old right end and narrows slowly at first
// Where the best rectangle is an interior one, all builds agree with the closed form under both
// slopes up to the last digits. Where it has the height of the third eave, the area jumps from 0 there
// and the left end, a double, stops just before the jump; the value printed depends on which side of
// the jump the middle of the last interval falls. Measuring the next right end from the extended new
// left end puts it on the rectangle's side more often (0 10 -10 1 10 9 prints 100, where the build
// measuring from the old left end prints 0), but not always (3 8 -3 3 9 6 prints 0, the roof holds
// 50.4).
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <utility>

typedef long double real;

const int K = SAMPLES_K;

int main() {
  FILE* in = std::freopen("d.in", "r", stdin);
  std::freopen("d.out", "w", stdout);
  if (!in) {
    std::fprintf(stderr, DELIVERABLE ": cannot open d.in\n");
    return 1;
  }
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
  std::cin >> x1 >> y1 >> x2 >> y2 >> x3 >> y3;
  if (EXCHANGE_EAVES && x2 > x3) std::swap(x2, x3), std::swap(y2, y3);
  const double dx12 = x1 - x2, dy12 = y1 - y2;

  // Area of the rectangle whose upper-left corner is on the left slope at abscissa B.
  auto area = [&](real B) -> real {
    real C = ((B - x2) / dx12) * dy12 + y2;
    if (y3 > C) return 0;
    if (LEVEL_APEX && std::fabs(y3 - (real)y1) <= 0.01)
      return std::fabs(C - y3) > 0.01 ? 0 : C * (x3 - B);
    return C * ((x3 - (x3 - (real)x1) * ((C - y3) / (y1 - (real)y3))) - B);
  };

  double c = x2, m = x2;  // left end and sampling origin
  real g = x3;            // right end
  for (int iter = 0; iter < 100; iter++) {
    double w = (g - m) / K;
    real v = -1;
    int t = 0;
    for (int u = 0; u <= K; u++) {
      real value = area(m + (real)w * u);
      if (value > v) v = value, t = u;
    }
    // The next left end is rounded to a double only where it is stored; the next right end is
    // measured from its extended value.
    real next_c = c + (real)(t > 0 ? t - 1 : 0) * w;
    g = (RIGHT_END_FROM_OLD_LEFT ? (real)c : next_c) + (real)w * (t + 1 < K ? t + 1 : K);
    c = m = (double)next_c;
  }
  real mid = (c + g) * 0.5;
  std::cout << std::setprecision(20) << (double)area(mid) << std::endl;
  return 0;
}
