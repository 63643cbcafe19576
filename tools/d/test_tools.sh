#!/bin/sh
# Problem D stress tools on hand-worked cases: test_tools.sh <bin-dir>.
# Inputs and outputs are printf %b strings (\n, \r, \t); areas worked by hand.
bin=$1
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
failed=0

# expect <what> <status> <line> <command...>: the command exits with <status> and prints <line>.
expect() {
  what=$1 status=$2 line=$3
  shift 3
  got=$("$@")
  st=$?
  if [ "$st" != "$status" ] || [ "$got" != "$line" ]; then
    printf 'FAIL %s: status %s (want %s), printed: %s\n' "$what" "$st" "$status" "$got"
    [ -n "$line" ] && printf '     want: %s\n' "$line"
    failed=1
  fi
}
check() {  # check <input> <output> <status> <reason>
  printf '%b' "$1" > "$dir/d.in"; printf '%b' "$2" > "$dir/d.out"
  expect "check_d on '$1' / '$2'" "$3" "$4" "$bin/check_d" "$dir/d.in" "$dir/d.out"
}
validate() {  # validate <input> <deliverable or -> <status> <message>
  printf '%b' "$1" > "$dir/d.in"
  if [ "$2" = - ]; then set -- "$1" "" "$3" "$4"; fi
  expect "validate_d on '$1' $2" "$3" "$4" "$bin/validate_d" "$dir/d.in" $2
}

# The best rectangle from the left slope to the right wall at h = 109/20, between the eaves.
check '0 10 -10 1 1 9\n' '19.0000000000\n' 1 \
  'line 1: the answer 19.0000000000 is too small: a rectangle of area 33.00277778 (height 5.45, x from -5.055555556 to 1) fits'
check '0 10 -10 1 1 9\n' '33.0028\r\n' 0 ''
check '0 10 -10 1 1 9\n' '  3.300277778e1' 0 ''
# Wall to wall below the lower eave; the rectangle under both slopes has 135.
check '0 10 -10 8 10 9\n' '135.0000000000\n' 1 \
  'line 1: the answer 135.0000000000 is too small: a rectangle of area 160 (height 8, x from -10 to 10) fits'
check '0 10 10 9 -10 8' '160' 0 ''
# The apex above the right wall: a right triangle-topped house, best at h = 5 on the slope.
check '0 10 -10 1 0 9\n' '10.0000000000\n' 1 \
  'line 1: the answer 10.0000000000 is too small: a rectangle of area 27.77777778 (height 5, x from -5.555555556 to 0) fits'
# The triangle of area 8 holds 4 at half height: 1e-6 relative either way.
check '0 4 -2 0 2 0\n' '4.0000039\n' 0 ''
check '0 4 -2 0 2 0\n' '3.9999961\n' 0 ''
check '0 4 -2 0 2 0\n' '4.00001\n' 1 \
  'line 1: the answer 4.00001 is too large: the largest rectangle has area 4 (height 2, x from -1 to 1)'
# The widest 32-bit triangle: 2147483647^2 / 4.
check '0 2147483647 -1073741823 0 1073741824 0\n' '1152921503533105152.0000000000\n' 0 ''
# A house of width 0: the answer is 0 within 1e-6 absolute.
check '3 5 3 1 3 2\n' '-0\n' 0 ''
check '3 5 3 1 3 2\n' '0.00001\n' 1 \
  'line 1: the answer 0.00001 is too large: the largest rectangle has area 0 (height 0, x from 3 to 3)'
# Malformed answers and tests.
check '0 4 -2 0 2 0\n' '' 1 'line 1: the output is empty, one number is expected'
check '0 4 -2 0 2 0\n' '\n4 4\n' 1 'line 2: unexpected "4" after the answer'
check '0 4 -2 0 2 0\n' 'nan\n' 1 'line 1: a number is expected, found "nan"'
check '0 4 -2 0 2 0\n' '4.0.0\n' 1 'line 1: a number is expected, found "4.0.0"'
check '0 4 -10 3 1 5\n' '33\n' 2 \
  'cannot decide: the test is outside the contract: line 1, field y1: y1 > y3 is required, the apex lies above both eaves (y1 = 4, y3 = 5)'

validate '0 4\n-2 0\n2\t0\r\n' - 0 ''
validate '0 10 -10 1 10\n' - 1 'line 1, field y3: missing, the test ends after 5 numbers'
validate '' - 1 'line 1, field x1: missing, the test ends after 0 numbers'
validate '0 10 -10 1 10 9\n\n7\n' - 1 'line 3: unexpected "7" after the six numbers'
validate '0 10 -10 1.5 10 9\n' - 1 'line 1, field y2: an integer is expected, found "1.5"'
validate '0 10 -10 +1 10 9\n' - 1 'line 1, field y2: an integer is expected, found "+1"'
validate '0 10 -10 01 10 9\n' - 1 'line 1, field y2: an integer without leading zeros is expected, found "01"'
validate '-0 10 -10 1 10 9\n' - 1 'line 1, field x1: 0 is written without a sign, found "-0"'
validate '0 10 2147483648 1 -1 1\n' - 1 'line 1, field x2: 2147483648 is outside the 32-bit range [-2147483648, 2147483647]'
validate '0 10\n-10 1\n10 -1\n' - 1 'line 3, field y3: y3 >= 0 is required, the eave may not be below the ground (y3 = -1)'
validate '0 5 -10 5 10 1\n' - 1 'line 1, field y1: y1 > y2 is required, the apex lies above both eaves (y1 = 5, y2 = 5)'
validate '7 10 0 1 5 2\n' - 1 'line 1, field x1: min(x2, x3) <= x1 <= max(x2, x3) is required, the apex lies between the walls (x1 = 7, x2 = 0, x3 = 5)'
validate '0 10 -1500000000 8 1500000000 9\n' - 1 'line 1, field x3: |x2 - x1| + |x3 - x1| <= 2147483647 is required, the wall distance is a 32-bit integer (x1 = 0, x2 = -1500000000, x3 = 1500000000)'
validate '0 10 10 9 -10 1\n' d_sample_search 0 ''
validate '0 10 10 9 -10 1\n' d_sample_search_coarse 1 'line 1, field x3: x2 < x3 is required by d_sample_search_coarse, which keeps the eaves in input order (x2 = 10, x3 = -10)'
validate '0 10 0 1 10 9\n' d_three_shapes 0 ''
validate '0 10 0 1 10 9\n' d_sample_search_level 1 "line 1, field x2: x2 != x1 is required by d_sample_search_level, which divides by the left slope's width (x1 = 0, x2 = 0)"
validate '0 10 10 9 0 1\n' d_sample_search 1 "line 1, field x3: x3 != x1 is required by d_sample_search, which divides by the left slope's width (x1 = 0, x3 = 0)"
validate '0 10 -10 1 10 9\n' d_unknown 2 ''

# Shrinking: every candidate lies within the contract and differs from its test; adopting the first
# candidate every time ends, at the smallest house.
for seed in 1 2 3 4 5 6 7 8 9 10 11 12; do
  for size in tiny medium large; do
    "$bin/gen_d" $seed $size > "$dir/t.in"
    rm -rf "$dir/c"; mkdir "$dir/c"; "$bin/shrink_d" "$dir/t.in" "$dir/c" || failed=1
    for c in "$dir"/c/*.in; do
      [ -e "$c" ] || continue
      "$bin/validate_d" "$c" > /dev/null || { echo "FAIL shrink_d $seed $size: invalid $(cat "$c")"; failed=1; }
      cmp -s "$c" "$dir/t.in" && { echo "FAIL shrink_d $seed $size: a copy of the test"; failed=1; }
    done
  done
done
"$bin/gen_d" 8 large > "$dir/t.in"
rounds=0
while rm -rf "$dir/c" && mkdir "$dir/c" && "$bin/shrink_d" "$dir/t.in" "$dir/c" && [ -e "$dir/c/0.in" ]; do
  cp "$dir/c/0.in" "$dir/t.in"
  rounds=$((rounds + 1))
  [ $rounds -gt 1000 ] && break
done
[ "$(cat "$dir/t.in")" = "0 1 0 0 0 0" ] || { echo "FAIL greedy shrinking after $rounds rounds: $(cat "$dir/t.in")"; failed=1; }
exit $failed
