#!/bin/sh
# One size and seed of test_tools.sh's generated tests: the generator is deterministic and writes a
# test within the contract of every program given; on the small tests of seeds 1 to 3 and the medium
# ones of seeds 1 to 6, every shrink candidate is a valid test other than its input. One line per
# fault, status 1 on any.
# usage: test_tools_seed.sh <letter> <bin dir> <scratch dir> <programs, blank-separated> <size> <seed>
set -u
l=$1 bin=$2 programs=$4 size=$5 seed=$6
tmp=$3/$size-$seed
mkdir -p "$tmp"
fail=0
complain() { echo "$*"; fail=1; }
. "$(dirname "$0")/candidates.sh"
"$bin/gen_$l" $seed $size > "$tmp/a.in" && "$bin/gen_$l" $seed $size > "$tmp/b.in" ||
  complain "gen_$l $seed $size failed"
cmp -s "$tmp/a.in" "$tmp/b.in" || complain "gen_$l $seed $size is not deterministic"
v=$("$bin/validate_$l" "$tmp/a.in") || complain "gen_$l $seed $size is outside the contract: $v"
for p in $programs; do
  "$bin/gen_$l" $seed $size $p > "$tmp/p.in" || complain "gen_$l $seed $size $p failed"
  v=$("$bin/validate_$l" "$tmp/p.in" $p) || complain "gen_$l $seed $size $p is outside its contract: $v"
done
if { [ $size = small ] && [ $seed -le 3 ]; } || { [ $size = medium ] && [ $seed -le 6 ]; }; then
  "$bin/shrink_$l" "$tmp/a.in" "$tmp/c" || complain "shrink_$l failed on gen_$l $seed $size"
  check_candidates "$bin/validate_$l" "$tmp/a.in" "$tmp/c" "gen_$l $seed $size" || fail=1
fi
rm -rf "$tmp"
exit $fail
