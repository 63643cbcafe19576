#!/bin/sh
# The problem A tools on hand-made fixtures: the checker's verdict and reason on right and wrong
# outputs, the validator's first violation on broken tests; then, for generated tests, that the
# generator is deterministic and keeps the named program's contract, and that every shrink candidate
# is a readable test that differs from its input.
# usage: test_tools.sh <bin dir> <fixtures dir>
set -u
bin=$1 fix=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
complain() { echo "$*"; fail=1; }

grep -v '^#' "$fix/check/table" | while read -r input output want reason; do
  printf "$output" > "$tmp/out"
  got=$("$bin/check_a" "$fix/check/$input" "$tmp/out"); status=$?
  [ "$status" = "$want" ] && [ "$got" = "$reason" ] ||
    { echo "check_a $input on '$output': exit $status '$got', expected exit $want '$reason'"; exit 1; }
done || fail=1

grep -v '^#' "$fix/validate/table" | while read -r input deliverable want message; do
  [ "$deliverable" = - ] && deliverable=
  got=$("$bin/validate_a" "$fix/validate/$input" $deliverable); status=$?
  [ "$status" = "$want" ] && [ "$got" = "$message" ] ||
    { echo "validate_a $input $deliverable: exit $status '$got', expected exit $want '$message'"; exit 1; }
done || fail=1
"$bin/validate_a" "$fix/validate/wide_span.in" a_nonesuch 2>/dev/null
[ $? = 2 ] || complain "validate_a accepted an unknown program name"

for size in tiny small medium; do
  for seed in 1 2 3 4 5 6 7 8 9 10; do
    for program in "" a_paint_tree a_float_sweep; do
      "$bin/gen_a" $seed $size $program > "$tmp/a.in" && "$bin/gen_a" $seed $size $program > "$tmp/b.in" ||
        complain "gen_a $seed $size $program failed"
      cmp -s "$tmp/a.in" "$tmp/b.in" || complain "gen_a $seed $size $program is not deterministic"
      v=$("$bin/validate_a" "$tmp/a.in" $program) || complain "gen_a $seed $size $program made an invalid test: $v"
    done
    [ $size = medium ] && continue
    rm -rf "$tmp/c" && mkdir "$tmp/c"
    "$bin/shrink_a" "$tmp/a.in" "$tmp/c" || complain "shrink_a failed on gen_a $seed $size"
    for c in "$tmp"/c/*.in; do
      [ -e "$c" ] || continue
      "$bin/validate_a" "$c" > /dev/null; [ $? -le 1 ] || complain "shrink_a candidate $c of gen_a $seed $size is unreadable"
      cmp -s "$c" "$tmp/a.in" && complain "shrink_a candidate $c of gen_a $seed $size equals the input"
    done
  done
done
exit $fail
