#!/bin/sh
# The problem E tools on hand-made fixtures: the checker's verdict and reason on right and wrong
# answers, the validator's first violation on broken tests; then, on generated tests of every size
# but large, that the generator is deterministic and valid for every program, and that every shrink
# candidate is a valid test other than its input.
# usage: test_tools.sh <bin dir> <fixtures dir>
set -u
bin=$1 fix=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
complain() { echo "$*"; fail=1; }

grep -v '^#' "$fix/check/table" > "$tmp/check"
while IFS='|' read -r input output want reason; do
  printf "$output" > "$tmp/out"
  got=$("$bin/check_e" "$fix/check/$input" "$tmp/out"); status=$?
  [ "$status" = "$want" ] && [ "$got" = "$reason" ] ||
    complain "check_e $input on '$output': exit $status '$got', expected exit $want '$reason'"
done < "$tmp/check"

# Beyond the exhaustive check: n = 20,001 equal values.
{ echo 20001; seq 20001 | sed 's/.*/0/'; echo 1; echo 0; } > "$tmp/big.in"
echo "1 20001" > "$tmp/out"
got=$("$bin/check_e" "$tmp/big.in" "$tmp/out"); status=$?
[ $status = 2 ] && [ "$got" = "cannot decide: n = 20001 is beyond the exhaustive check (n <= 20000)" ] ||
  complain "check_e on n = 20001: exit $status '$got'"

grep -v '^#' "$fix/validate/table" > "$tmp/validate"
while IFS='|' read -r input deliverable want message; do
  if [ "$deliverable" = - ]; then got=$("$bin/validate_e" "$fix/validate/$input"); status=$?
  else got=$("$bin/validate_e" "$fix/validate/$input" "$deliverable"); status=$?; fi
  [ "$status" = "$want" ] && [ "$got" = "$message" ] ||
    complain "validate_e $input $deliverable: exit $status '$got', expected exit $want '$message'"
done < "$tmp/validate"

for size in tiny small medium; do
  for seed in 1 2 3 4 5 6 7 8 9 10 11 12; do
    "$bin/gen_e" $seed $size > "$tmp/a.in" && "$bin/gen_e" $seed $size > "$tmp/b.in" ||
      complain "gen_e $seed $size failed"
    cmp -s "$tmp/a.in" "$tmp/b.in" || complain "gen_e $seed $size is not deterministic"
    for p in amplitude e_minmax_queue e_index_heaps e_tree_rescan e_tree_extend e_op_tree e_brute_force; do
      "$bin/gen_e" $seed $size $p > "$tmp/p.in" || complain "gen_e $seed $size $p failed"
      v=$("$bin/validate_e" "$tmp/p.in" $p) || complain "gen_e $seed $size $p is outside its contract: $v"
    done
    [ $size = medium ] || { [ $size = small ] && [ $seed -gt 3 ]; } && continue
    rm -rf "$tmp/c"
    "$bin/shrink_e" "$tmp/a.in" "$tmp/c" || complain "shrink_e failed on gen_e $seed $size"
    for c in "$tmp"/c/*.in; do
      [ -e "$c" ] || continue
      v=$("$bin/validate_e" "$c") || complain "shrink_e candidate $c of gen_e $seed $size is invalid: $v"
      cmp -s "$c" "$tmp/a.in" && complain "shrink_e candidate $c of gen_e $seed $size equals the input"
    done
  done
done
[ $fail = 0 ] && echo "problem E tools passed"
exit $fail
