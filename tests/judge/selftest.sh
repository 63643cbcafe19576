#!/bin/sh
# Runs the judge with stand-in programs (fakes/) on stand-in cases and checks every verdict it gives:
# OK with LF->CRLF conversion, a checked trace, WRONG, CRASH by signal, TIME, MISSING, an expected
# status and message without input, an expected abort, and the console build's standard streams;
# then a stress run that finds and shrinks a fault.
# usage: selftest.sh <judge binary>
here=$(dirname "$0")
got=$("$1" --verbose --bin "$here/fakes" --cases "$here/cases" | awk '/^(OK|WRONG|CRASH|TIME|MEMORY|OUTPUT|MISSING) / {print $1, $2, $3}' | sort)
want=$(sort "$here/expected")
if [ "$got" != "$want" ]; then
  echo "judge verdicts differ from tests/judge/expected:"
  printf '%s\n' "$got" | diff - "$here/expected" 2>/dev/null || printf '%s\n' "$got"
  exit 1
fi
"$1" --bin "$here/fakes" --cases "$here/cases" --case basic --deliverable amplitude >/dev/null || exit 1
if "$1" --bin "$here/fakes" --cases "$here/cases" --deliverable e_minmax_queue >/dev/null; then
  echo "judge exited 0 on a WRONG verdict"; exit 1
fi

# Stress with stand-in tools (stress/): the answer is the sum of a list of numbers, and the stand-in
# e_minmax_queue is wrong whenever the list holds a 7. The run must fail that program alone and
# shrink its test to the single number 7.
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
table=$("$1" stress e --seed 1 --bin "$here/stress" --tools "$here/stress" --out "$out" --count 20 -j 2)
if [ $? -ne 1 ] || [ "$(printf '%s\n' "$table" | grep -c ' ok$')" -ne 6 ] ||
   ! printf '%s\n' "$table" | grep -q '^e_minmax_queue .*FAILED'; then
  echo "judge stress: unexpected table:"; printf '%s\n' "$table"; exit 1
fi
case=$out/seed-1/e_minmax_queue/case
if [ "$(cat "$case/in")" != 7 ] || [ "$(cat "$case/out")" != 7 ]; then
  echo "judge stress: the failing test was not shrunk to '7' with the accepted answer '7'"; exit 1
fi
grep -q '^e_minmax_queue (identical) fails here: ' "$case/note" && grep -q 'out is the answer of amplitude' "$case/note" ||
  { echo "judge stress: the shrunk case's note does not say what it is for: $(cat "$case/note")"; exit 1; }
# The note says how to find the test again: the run (its seed and sizes) and the test's number, and
# the generator call that writes it alone (sizes taken in turn: test i has size i % 2).
found=$(sed -n 's/.*Found by judge stress e --seed 1 --size tiny,small, test \([0-9]*\) (gen_e \([0-9]*\) \([a-z]*\)).*/\1 \2 \3/p' "$case/note")
set -- "$1" $found
size=tiny
[ $# -eq 4 ] && [ $(($2 % 2)) -eq 1 ] && size=small
if [ $# -ne 4 ] || [ "$4" != $size ] || ! "$here/stress/gen_e" "$3" "$4" | cmp -s - "$out/seed-1/e_minmax_queue/original.in"; then
  echo "judge stress: the note does not say how to find the test again: $(cat "$case/note")"; exit 1
fi
set -- "$1"
mkdir -p "$out/copy/e" && cp -r "$case" "$out/copy/e/shrunk"
"$1" lint --cases "$out/copy" >/dev/null || { echo "judge stress: the shrunk case is not ready to copy"; exit 1; }
"$1" stress e --seed 1 --deliverable e_op_tree --bin "$here/stress" --tools "$here/stress" --out "$out" --count 5 -j 2 \
  --require-caught >/dev/null || { echo "judge stress: a passing program failed"; exit 1; }
echo "judge self-test passed"
