// House outline: apex (x1, y1), eaves (x2, y2) and (x3, y3) on walls standing on y = 0. The largest
// of three rectangles on the ground: wall to wall below the lower eave; from the lower-side slope to
// the higher wall, at the height where that slope meets the higher wall's line, held within the two
// eave heights; under both slopes at max(y1 / 2, higher eave).
// Cost: O(1) time and storage.
// Capacity: none refused; the six numbers are 32-bit integers, whose differences and sums wrap as
// 32-bit values. All real arithmetic is 80-bit extended; the answer is rounded to double and printed
// fixed, 10 decimals.
// Differs: the reference. Its second shape is taken at the slope's height on the higher wall's line,
// not at its best height, half of that; that height exceeds y1 whenever the higher wall is off the
// apex's vertical, so the shape is held at the higher eave and, but for rounding, never exceeds the
// third. Where the best rectangle runs from the lower slope to the higher wall below the higher eave
// the answer is too small (0 10 -10 1 1 9 gives 19, though about 33.0 fits).
// Tested by: cases apex_below_eave, below_lower_eave_wins(_swapped), cancelling_roof,
// division_before_product, equal_eaves, half_apex_height, jump_middle_zero_side, missing_input,
// shape2_rounds_above_shape3, slope_to_higher_wall, steep_low_side(_swapped), tall_right_eave(_swapped),
// triangle_zero_walls, wide_wall_to_wall, wrapped_wall_sum; the stress run (check_d's exact largest
// rectangle); judge robust; tests/output_unwritable.sh.
#include "deliverable.h"
#include "house.h"

struct Eave {
  int32_t height, wall;  // the eave's height and its wall's distance from the apex's vertical
  real reach;            // where its slope line meets the ground, from the apex's vertical
};

int main() {
  deliverable::reopen_standard_streams("d.in", "d.out");
  const House h = read_house();
  const int32_t apex_y = h.apex.y;

  // Equal eaves: the lower is point 2.
  const bool lower_is_3 = h.eave2.y > h.eave3.y;
  const Eave lower = lower_is_3 ? Eave{h.eave3.y, h.wall3, h.reach3} : Eave{h.eave2.y, h.wall2, h.reach2};
  const Eave higher = lower_is_3 ? Eave{h.eave2.y, h.wall2, h.reach2} : Eave{h.eave3.y, h.wall3, h.reach3};

  // Wall to wall below the lower eave; the wall sum wraps as a 32-bit value.
  real below_lower = (real)lower.height * wrap32((int64_t)lower.wall + higher.wall);
  if (!(below_lower > 0)) below_lower = 0;

  // From the lower-side slope to the higher wall.
  real slope_at_higher_wall = ((higher.wall + lower.reach) * apex_y) / lower.reach;
  real above_lower = slope_at_higher_wall > lower.height ? slope_at_higher_wall : (real)lower.height;
  real to_wall_height = higher.height > above_lower ? above_lower : (real)higher.height;
  real to_higher_wall = to_wall_height * (higher.wall + (1 - to_wall_height / apex_y) * lower.reach);
  real best_of_two = to_higher_wall > below_lower ? to_higher_wall : below_lower;

  // Under both slopes.
  real under_height = apex_y * (real)0.5 > higher.height ? apex_y * (real)0.5 : (real)higher.height;
  real under_slopes = ((higher.reach + lower.reach) * under_height) * (1 - under_height / apex_y);

  print_area(under_slopes > best_of_two ? under_slopes : best_of_two);
  return 0;
}
