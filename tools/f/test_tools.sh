#!/bin/sh
# The problem F tools on hand-made fixtures: the checker's verdict and reason on right and wrong
# outputs, the validator's first violation on broken tests; then, for generated tests, that the
# generator is deterministic and valid and that every shrink candidate of a tiny or small test is
# a valid, different test.
# usage: test_tools.sh <bin dir> <fixtures dir>
set -u
bin=$1 fix=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
complain() { echo "$*"; fail=1; }

grep -v '^#' "$fix/check/table" | while read -r input output want reason; do
  printf "$output" > "$tmp/out"
  got=$("$bin/check_f" "$fix/check/$input" "$tmp/out"); status=$?
  [ "$status" = "$want" ] && [ "$got" = "$reason" ] ||
    { echo "check_f $input on '$output': exit $status '$got', expected exit $want '$reason'"; exit 1; }
done || fail=1

grep -v '^#' "$fix/validate/table" | while read -r input want message; do
  got=$("$bin/validate_f" "$fix/validate/$input" f_window_queue); status=$?
  [ "$status" = "$want" ] && [ "$got" = "$message" ] ||
    { echo "validate_f $input: exit $status '$got', expected exit $want '$message'"; exit 1; }
done || fail=1

for size in tiny small medium; do
  for seed in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
    "$bin/gen_f" $seed $size > "$tmp/a.in" && "$bin/gen_f" $seed $size f_window_queue > "$tmp/b.in" ||
      complain "gen_f $seed $size failed"
    cmp -s "$tmp/a.in" "$tmp/b.in" || complain "gen_f $seed $size is not deterministic"
    v=$("$bin/validate_f" "$tmp/a.in") || complain "gen_f $seed $size made an invalid test: $v"
    [ $size = medium ] && continue
    rm -rf "$tmp/c"
    "$bin/shrink_f" "$tmp/a.in" "$tmp/c" || complain "shrink_f failed on gen_f $seed $size"
    for c in "$tmp"/c/*.in; do
      [ -e "$c" ] || continue
      v=$("$bin/validate_f" "$c") || complain "shrink_f candidate $c of gen_f $seed $size is invalid: $v"
      cmp -s "$c" "$tmp/a.in" && complain "shrink_f candidate $c of gen_f $seed $size equals the input"
    done
  done
done
[ $fail = 0 ] && echo "problem F tools passed"
exit $fail
