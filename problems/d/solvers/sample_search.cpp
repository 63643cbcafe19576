// House outline: apex (x1, y1), eaves (x2, y2) and (x3, y3). Searches the rectangle whose upper-left
// corner lies on the slope through point 2 and the apex and whose upper-right corner lies at the same
// height on the slope through the apex and point 3, at least as high as y3. Each of 100 iterations
// samples the left corner at K + 1 evenly spaced abscissas of the interval, keeps the first best
// sample and narrows the interval around it; the area at the middle of the last interval is printed
// to 20 significant digits.
// Cost: 100 (K + 1) area evaluations, O(1) storage.
// Capacity: none refused; the six numbers are read as doubles. Reals: coordinates, x1 - x2, y1 - y2,
// the stored left end and the step are doubles; everything else is 80-bit extended, the new left end
// included until it is stored.
// Build rules (compile definitions, and one capacity of the manifest):
//   SAMPLES_K               K, the number of steps per iteration
//   eaves_in_input_order    false: points 2 and 3 are exchanged when x2 > x3; true: x2 < x3 is
//                           assumed and a roof given the other way round is sampled with its slopes
//                           swapped
//   LEVEL_APEX              1: when |y3 - y1| <= 0.01 only heights within 0.01 of y3 count and the
//                           rectangle reaches the third wall; 0: y1 = y3 divides by zero
//   RIGHT_END_FROM_OLD_LEFT 1: the next interval runs from sample t - 1 to sample t + 1; 0: it has
//                           length min(t + 1, K) steps from sample t - 1, so it can reach past the
//                           old right end and narrows slowly at first
// Differs from the three-shape reference: approximate, and only rectangles under both slopes (below
// the lower eave it misses what the reference finds). Where the best rectangle is an interior one,
// all builds agree with the closed form under both slopes up to the last digits. Where it has the
// height of the third eave, the area jumps from 0 there and the left end, a double, stops just before
// the jump; the value printed depends on which side of the jump the middle of the last interval
// falls. Measuring the next right end from the extended new left end puts it on the rectangle's side
// more often (0 10 -10 1 10 9 prints 100, where the build measuring from the old left end prints 0),
// but not always (3 8 -3 3 9 6 prints 0, the roof holds 50.4). d_sample_search_coarse answers off
// the roof when the eaves are given right to left.
// Tested by: cases apex_beyond_right_wall, below_lower_eave_wins(_swapped), best_at_right_end,
// cancelling_roof, equal_eaves, half_apex_height, jump_middle_zero_side, level_apex (level build),
// level_apex_outside_tolerance, level_apex_within_tolerance, level_step_digits,
// level_tolerance_boundary, missing_input, narrowing_rule_digits, nearly_level_apex, real_coordinates,
// slope_to_higher_wall, steep_low_side(_swapped), steep_right_slope, tall_right_eave(_swapped),
// triangle_zero_walls (digits from problems/d/tools/rounding_model.cpp or independent
// re-implementations); the stress run; judge robust; tests/output_unwritable.sh.
#include "deliverable.h"
#include "facts.h"

#include <cmath>
#include <iomanip>
#include <iostream>
#include <utility>

typedef long double real;

const int K = SAMPLES_K;
const bool EXCHANGE_EAVES = !facts::program(DELIVERABLE).eaves_in_input_order;  // in the manifest

struct Point {
  double x = 0, y = 0;  // 0 where the input ends before the number
};

int main() {
  deliverable::reopen_standard_streams("d.in", "d.out");
  // The left corner runs on the slope through left_eave and the apex, the right corner on the slope
  // through the apex and right_eave: input points 2 and 3, exchanged when the build does so and x2 > x3.
  Point point[3];
  std::cin >> point[0].x >> point[0].y >> point[1].x >> point[1].y >> point[2].x >> point[2].y;
  if (EXCHANGE_EAVES && point[1].x > point[2].x) std::swap(point[1], point[2]);
  // Volatile, so that every sample reads these doubles from memory: the x87 code then loads each
  // in one step, where it would otherwise keep extended copies spilled to the stack and reload them
  // in several (a fifth of the run). The values are the same either way.
  const volatile Point apex = point[0], left_eave = point[1], right_eave = point[2];
  // The left slope, from left_eave up to the apex.
  const volatile double apex_run = apex.x - left_eave.x, apex_rise = apex.y - left_eave.y;
  // The level-apex rule holds for every sample or for none.
  const bool level_apex = LEVEL_APEX && std::fabs(right_eave.y - (real)apex.y) <= 0.01;

  // Area of the rectangle whose upper-left corner is on the left slope at abscissa corner_x.
  auto area = [&](real corner_x) -> real {
    real height = ((corner_x - left_eave.x) / apex_run) * apex_rise + left_eave.y;
    if (right_eave.y > height) return 0;
    if (level_apex)
      return std::fabs(height - right_eave.y) > 0.01 ? 0 : height * (right_eave.x - corner_x);
    return height * ((right_eave.x - (right_eave.x - (real)apex.x) *
                                         ((height - right_eave.y) / (apex.y - (real)right_eave.y))) -
                     corner_x);
  };

  double left_end = left_eave.x, origin = left_eave.x;  // the interval's left end; sample 0's abscissa
  real right_end = right_eave.x;                         // the interval's right end
  for (int iteration = 0; iteration < 100; iteration++) {
    double step = (right_end - origin) / K;
    real best_area = -1;  // the first sample reaching the iteration's largest area wins
    int best_sample = 0;
    for (int sample = 0; sample <= K; sample++) {
      real value = area(origin + (real)step * sample);
      if (value > best_area) best_area = value, best_sample = sample;
    }
    // The next left end is rounded to a double only where it is stored; the next right end is
    // measured from its extended value.
    real next_left = left_end + (real)(best_sample > 0 ? best_sample - 1 : 0) * step;
    right_end = (RIGHT_END_FROM_OLD_LEFT ? (real)left_end : next_left) +
                (real)step * (best_sample + 1 < K ? best_sample + 1 : K);
    left_end = origin = (double)next_left;
  }
  real middle = (left_end + right_end) * 0.5;
  std::cout << std::setprecision(20) << (double)area(middle) << std::endl;
  return 0;
}
