#!/bin/sh
# The judge's limits and verdicts on a stand-in program (limits/fake.cpp) whose input says what it
# does: TIME by CPU time under a case's own limit, MEMORY under a case's own address-space limit,
# OUTPUT past the problem's output limit, TIME as the expected verdict of an exhaustive program, a
# margin warning within twice the limit; the matrix, the total line, the same results for any -j,
# colour only on a terminal and never with NO_COLOR, and the JSON report holding every run.
# usage: limits.sh <judge binary> <fake binary>
judge=$1 fake=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0
fail() { echo "$*"; fails=1; }

mkdir -p "$work/bin"
for p in amplitude e_minmax_queue e_index_heaps e_tree_rescan e_tree_extend e_op_tree e_brute_force; do
  ln -s "$fake" "$work/bin/$p"
done
# case | input | only | limit | memory
while IFS='|' read -r name input only limit memory; do
  [ -n "$name" ] || continue
  d=$work/cases/e/$name
  mkdir -p "$d"
  echo "$input" > "$d/in"; echo "$only" > "$d/only"; echo "stand-in: $input" > "$d/note"
  printf '1 2\n' > "$d/out"
  [ -z "$limit" ] || echo "$limit" > "$d/limit"
  [ -z "$memory" ] || echo "$memory" > "$d/memory"
done <<'ROWS'
fast|fast|e_minmax_queue||
spin|spin|e_minmax_queue e_brute_force|0.5|
memory|memory|e_minmax_queue||256
output|output|e_minmax_queue||
slowish|slowish|e_index_heaps|0.5|
ROWS

run() { "$judge" --bin "$work/bin" --cases "$work/cases" "$@"; }
out=$(run --verbose -j 4 --report "$work/report" 2>/dev/null); status=$?
[ $status -eq 1 ] || fail "expected status 1 (failures), got $status"
got=$(printf '%s\n' "$out" | awk '/^(OK|WRONG|CRASH|TIME|MEMORY|OUTPUT|MISSING) / { print $1, $2, $3 }' | sort)
want=$(sort <<'EOF2'
OK e_minmax_queue e/fast
TIME e_minmax_queue e/spin
TIME e_brute_force e/spin
MEMORY e_minmax_queue e/memory
OUTPUT e_minmax_queue e/output
OK e_index_heaps e/slowish
EOF2
)
[ "$got" = "$want" ] || fail "verdicts: expected
$want
got
$got"
# The matrix: the failing rows with one symbol per program (columns in the registry's order:
# 2 e_minmax_queue, 3 e_index_heaps, 7 e_brute_force), 't' for the exhaustive program's TIME.
printf '%s\n' "$out" | grep -Eq '^  e/spin +T +t$' || fail "matrix row for e/spin missing: $out"
printf '%s\n' "$out" | grep -Eq '^  e/memory +M$' || fail "matrix row for e/memory missing"
printf '%s\n' "$out" | grep -Eq '^  e/output +O$' || fail "matrix row for e/output missing"
printf '%s\n' "$out" | grep -q '^  e/fast ' && fail "an all-OK case is in the matrix"
printf '%s\n' "$out" | grep -q 'e_index_heaps .*warning: within 2x of the limit' || fail "no margin warning for e_index_heaps"
printf '%s\n' "$out" | grep -q 'e_brute_force (exhaustive) .*past the limit on 1 case' || fail "e_brute_force's expected TIME not reported"
printf '%s\n' "$out" | grep -q '2 OK, 1 past the limit as expected, 1 margin warning; 3 failed (1 MEMORY, 1 OUTPUT, 1 TIME) -- FAILED$' ||
  fail "total line: $(printf '%s\n' "$out" | tail -n 1)"
# An exhaustive program's TIME alone is no failure.
run --case spin --deliverable e_brute_force >/dev/null || fail "an expected TIME failed the run"

# The same results whatever the number of jobs (times aside; the total line gives the time and -j).
a=$(run -j 1 --verbose | grep -v ' runs in ' | sed -E 's/>?[0-9.]+x?/N/g' | tr -s ' ') b=$(run -j 5 --verbose | grep -v ' runs in ' | sed -E 's/>?[0-9.]+x?/N/g' | tr -s ' ')
[ "$a" = "$b" ] || fail "-j 1 and -j 5 differ"
# Colour: never on a pipe; on a terminal unless NO_COLOR is set.
printf '%s' "$a" | grep -q "$(printf '\033')" && fail "colour on a pipe"
if command -v script >/dev/null 2>&1; then
  tty=$(TERM=xterm script -qec "$judge --bin $work/bin --cases $work/cases --case fast" /dev/null)
  printf '%s' "$tty" | grep -q "$(printf '\033')\[" || fail "no colour on a terminal"
  tty=$(NO_COLOR=1 TERM=xterm script -qec "$judge --bin $work/bin --cases $work/cases --case fast" /dev/null)
  printf '%s' "$tty" | grep -q "$(printf '\033')\[3" && fail "colour despite NO_COLOR"
fi

# The JSON report holds every run with its verdict and measurements.
python3 - "$work/report/cases.json" <<'EOF2' || fail "cases.json does not match the runs"
import json, sys
r = json.load(open(sys.argv[1]))
runs = {(x["program"], x["case"]): x for x in r["runs"]}
want = {("e_minmax_queue", "e/fast"): "OK", ("e_minmax_queue", "e/spin"): "TIME", ("e_brute_force", "e/spin"): "TIME",
        ("e_minmax_queue", "e/memory"): "MEMORY", ("e_minmax_queue", "e/output"): "OUTPUT", ("e_index_heaps", "e/slowish"): "OK"}
assert {k: v["verdict"] for k, v in runs.items()} == want, runs
assert runs[("e_brute_force", "e/spin")]["expected"] and not runs[("e_minmax_queue", "e/spin")]["expected"]
assert runs[("e_minmax_queue", "e/spin")]["limit_s"] == 0.5 and runs[("e_minmax_queue", "e/spin")]["cpu_s"] >= 0.5
assert 0.3 <= runs[("e_index_heaps", "e/slowish")]["cpu_s"] < 0.5
assert r["summary"] == {"runs": 6, "ok": 2, "failed": 3, "expected_time": 1}, r["summary"]
m = {x["program"]: x for x in r["margins"]}
assert m["e_index_heaps"]["warning"] == "within 2x of the limit" and m["e_brute_force"]["warning"] == ""
EOF2
[ $fails -eq 0 ] && echo "limits, verdicts, matrix and report as expected"
exit $fails
