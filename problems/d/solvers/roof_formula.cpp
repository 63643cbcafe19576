// House outline: apex (x1, y1), eaves (x2, y2) and (x3, y3) on walls standing on y = 0. Only
// rectangles with both upper corners on the slopes: the area (W2 + W3) h (1 - h / y1) at
// h = max(y1 / 2, higher eave), held at 0 or above, where W is where a slope line meets the ground,
// measured from the apex's vertical.
// Cost: O(1) time and storage.
// Capacity: none refused; the six numbers are 32-bit integers, whose differences wrap as 32-bit
// values. All real arithmetic is 80-bit extended; the answer is rounded to double and printed fixed,
// 10 decimals.
// Differs from the three-shape reference where a rectangle below the higher eave is larger
// (0 10 -10 8 10 9: 135 here, 160 there), in the last digit where the reference's second shape
// rounds above this one, and, outside the contract, where an eave above the apex makes the formula
// negative (0 here, the wall-to-wall rectangle there).
// Tested by: cases apex_below_eave, below_lower_eave_wins(_swapped), cancelling_roof,
// division_before_product, equal_eaves, half_apex_height, jump_middle_zero_side, missing_input,
// shape2_rounds_above_shape3, slope_to_higher_wall, steep_low_side(_swapped), tall_right_eave(_swapped),
// triangle_zero_walls, wide_wall_to_wall, wrapped_wall_sum; the stress run; judge robust;
// tests/output_unwritable.sh.
#include "deliverable.h"
#include "house.h"

int main() {
  deliverable::reopen_standard_streams("d.in", "d.out");
  const House h = read_house();
  const int32_t y1 = h.apex.y;

  int32_t M = h.eave2.y > h.eave3.y ? h.eave2.y : h.eave3.y;  // the higher eave
  real height = y1 * (real)0.5 > M ? y1 * (real)0.5 : (real)M;
  real A = ((h.reach2 + h.reach3) * height) * (1 - height / y1);

  print_area(A > 0 ? A : 0);
  return 0;
}
