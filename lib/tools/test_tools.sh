#!/bin/sh
# One problem's stress tools on their fixtures, the same way for every problem:
#   fixtures/check/table     input|output (printf format)|exit|first line printed    (check_<l>)
#   fixtures/validate/table  input|deliverable, or - for the problem's own|exit|message  (validate_<l>)
#   fixtures/extra.sh        optional: checks of the problem's own, run as sh extra.sh <bin> <tmp>,
#                            with TOOLS_LIB naming this folder (its candidates.sh)
# Lines starting with # are comments. Then, on generated tests, for every size but large and seeds
# 1 to 12: the generator is deterministic and writes a test within the contract of every program of
# the problem (the programs from judge list --tsv); and on some of them every shrink candidate is a
# valid test other than its input. Last, every benchmark test (gen_<l> --bench) is deterministic and
# lies within the contract of some program.
# usage: test_tools.sh <letter> <bin dir> <fixtures dir>
set -u
l=$1 bin=$2 fix=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
complain() { echo "$*"; fail=1; }
. "$(dirname "$0")/candidates.sh"

if [ -f "$fix/check/table" ]; then
  grep -v '^#' "$fix/check/table" > "$tmp/check"
  while IFS='|' read -r input output want reason; do
    printf -- "$output" > "$tmp/out"
    got=$("$bin/check_$l" "$fix/check/$input" "$tmp/out"); status=$?
    [ "$status" = "$want" ] && [ "$got" = "$reason" ] ||
      complain "check_$l $input on '$output': exit $status '$got', expected exit $want '$reason'"
  done < "$tmp/check"
fi
if [ -f "$fix/validate/table" ]; then
  grep -v '^#' "$fix/validate/table" > "$tmp/validate"
  while IFS='|' read -r input deliverable want message; do
    if [ "$deliverable" = - ]; then got=$("$bin/validate_$l" "$fix/validate/$input"); status=$?
    else got=$("$bin/validate_$l" "$fix/validate/$input" "$deliverable"); status=$?; fi
    [ "$status" = "$want" ] && [ "$got" = "$message" ] ||
      complain "validate_$l $input $deliverable: exit $status '$got', expected exit $want '$message'"
  done < "$tmp/validate"
fi
# The problem's own checks, the generated tests and the benchmark tests are independent: the first
# runs beside the other two, its lines kept until it ends.
if [ -f "$fix/extra.sh" ]; then
  mkdir "$tmp/extra"
  { TOOLS_LIB=$(cd "$(dirname "$0")" && pwd) sh "$fix/extra.sh" "$bin" "$tmp/extra" > "$tmp/extra.log" 2>&1
    echo $? > "$tmp/extra.status"; } &
fi

programs=$("$bin/judge" list --tsv | awk -F '\t' -v l="$l" '$2 == l { print $1 }')
[ -n "$programs" ] || complain "judge list --tsv names no program of problem $l"
# The sizes and seeds are independent and most of their time is the shrink candidates' validator
# runs, so they run on every core (JUDGE_JOBS of them when set), the medium ones, which offer the
# most candidates, first; each validates its candidates one at a time.
jobs=${JUDGE_JOBS:-$(nproc)}
for size in medium small tiny; do
  for seed in 1 2 3 4 5 6 7 8 9 10 11 12; do echo "$size $seed"; done
done | JUDGE_JOBS=1 xargs -L 1 -P "$jobs" sh "$(dirname "$0")/test_tools_seed.sh" "$l" "$bin" "$tmp" "$(echo $programs)" ||
  fail=1
# Every named benchmark test: the same bytes twice, and within the contract of some program (the
# bench times exactly those programs on it).
# Each test is written and validated beside the others, its lines in a log of its own.
"$bin/gen_$l" --bench > "$tmp/bench" || complain "gen_$l --bench failed"
while read -r name work; do
  {
    "$bin/gen_$l" 1 "$name" > "$tmp/$name.a.in" && "$bin/gen_$l" 1 "$name" > "$tmp/$name.b.in" ||
      echo "gen_$l 1 $name failed"
    cmp -s "$tmp/$name.a.in" "$tmp/$name.b.in" || echo "gen_$l 1 $name is not deterministic"
    taken=
    for p in $programs; do "$bin/validate_$l" "$tmp/$name.a.in" $p >/dev/null 2>&1 && taken="$taken $p"; done
    [ -n "$taken" ] || echo "benchmark test $name lies within no program's contract"
    if [ -n "$work" ]; then
      set -- $work
      case " $taken " in *" $1 "*) ;; *) echo "benchmark test $name states work for $1, which does not run on it" ;; esac
    fi
    rm -f "$tmp/$name.a.in" "$tmp/$name.b.in"
  } > "$tmp/bench-$name.log" < /dev/null &
done < "$tmp/bench"
wait
while read -r name work; do
  [ -s "$tmp/bench-$name.log" ] && { cat "$tmp/bench-$name.log"; fail=1; }
done < "$tmp/bench"
if [ -f "$fix/extra.sh" ]; then
  cat "$tmp/extra.log"
  [ "$(cat "$tmp/extra.status")" = 0 ] || fail=1
fi

[ $fail = 0 ] && echo "problem $l tools passed"
exit $fail
