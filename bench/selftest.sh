#!/bin/sh
# The bench table on one small generated E test, one run per program, against stand-in baselines:
# the same binaries (outputs match, a program absent from the baseline is shown as such and is no
# failure, a .work file adds a rate on both sides), then a baseline whose e_minmax_queue writes other
# lines (the sides differ, and the run must fail), then no baseline at all.
# usage: selftest.sh <bin dir>
bin=$(cd "$1" && pwd)
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
fail() { echo "bench self-test: $1"; printf '%s\n' "$table"; exit 1; }
row() { printf '%s\n' "$table" | grep -A2 " $1 " | grep -q "$2"; }

mkdir "$t/tests" "$t/same" "$t/other"
"$bin/gen_e" 5 small >"$t/tests/small.in" || fail "gen_e failed"
printf 'amplitude\ne_minmax_queue\ne_tree_extend\n' >"$t/tests/small.run"
echo "e_minmax_queue 1000 steps" >"$t/tests/small.work"
ln -s "$bin/amplitude" "$t/same/amplitude"
ln -s "$bin/e_minmax_queue" "$t/same/e_minmax_queue"
printf '#!/bin/sh\necho 1 1 >e.out\n' >"$t/other/e_minmax_queue"
chmod +x "$t/other/e_minmax_queue"

table=$("$bin/judge" bench "$t/tests" --runs 1 --baseline-bin "$t/same") || fail "exit status $? against the same binaries"
row amplitude "outputs match" || fail "amplitude: no matching outputs"
row e_minmax_queue "^ *baseline .*steps/s" || fail "e_minmax_queue: no baseline rate"
row e_minmax_queue "new .*steps/s" || fail "e_minmax_queue: no new rate"
row e_tree_extend "not in the baseline" || fail "e_tree_extend: not shown as absent from the baseline"

table=$("$bin/judge" bench "$t/tests" --runs 1 --baseline-bin "$t/other" --deliverable e_minmax_queue) &&
  fail "exit status 0 although the outputs differ"
row e_minmax_queue "OUTPUTS DIFFER" || fail "e_minmax_queue: differing outputs not shown"

table=$("$bin/judge" bench "$t/tests" --runs 2) || fail "exit status $? without a baseline"
printf '%s\n' "$table" | grep -q "baseline\|ratio" && fail "baseline rows without a baseline"
row e_tree_extend "^small  *e_tree_extend  *ok " || fail "e_tree_extend: no row"

# ---- line ends, scaling fits, margins and the report file, on stand-in programs ----------------
# Stand-ins are shell scripts under the registry's names; each reads the count n that its e.in
# holds and spends a CPU time it states, in milliseconds, in proportion to n (3n / 1000) or to n^2
# (n * n / 3000000), every point above the fits' 20 ms floor; judge_limits_fake computes until its
# CPU clock says so, so the times do not move with the machine's load.
spin=$bin/judge_limits_fake
[ -x "$spin" ] || fail "no $spin"
mkdir "$t/fit" "$t/standins" "$t/crlf" "$t/lf" "$t/ends"
standin() {  # standin <file> <CPU milliseconds expression> <output>
  printf '#!/bin/sh\nread n <e.in\n"%s" cpu $((%s))\nprintf "%s" >e.out\n' "$spin" "$2" "$3" >"$1"
  chmod +x "$1"
}
# They all write the same answer: the E programs other than amplitude must write its exact output.
standin "$t/standins/amplitude" '3 * n / 1000' '1 1\n'            # stated n log n
standin "$t/standins/e_brute_force" 'n * n / 3000000' '1 1\n'  # stated n^2, exhaustive
standin "$t/standins/e_minmax_queue" 'n * n / 3000000' '1 1\n' # stated n: the fit must differ
standin "$t/standins/e_tree_extend" '0' '1 1\n'                # too fast for any fit
for n in 8000 16000 32000; do
  echo "$n" >"$t/fit/s$n.in"
  echo "scale $n" >"$t/fit/s$n.size"
  printf 'amplitude\ne_brute_force\ne_minmax_queue\ne_tree_extend\n' >"$t/fit/s$n.run"
done
table=$("$bin/judge" bench "$t/fit" --bin "$t/standins" --runs 1 -j 2 --margin-limit 0.001 --report "$t/report") ||
  fail "exit status $? on the stand-ins"
python3 - "$t/report/bench.json" <<'PY' || fail "the report does not hold the fits and margins expected"
import json, math, sys
r = json.load(open(sys.argv[1]))
assert r["kind"] == "bench" and r["runs_per_program"] == 1 and r["jobs"] == 2, r
assert len(r["results"]) == 12, len(r["results"])
assert all("side" not in x and x["series"] == "scale" and x["exit"] == "ok" for x in r["results"])
assert [x["size"] for x in r["results"] if x["program"] == "amplitude"] == [8000, 16000, 32000]
fits = {f["program"]: f for f in r["fits"]}
# "n log n" over n = 8000, 16000, 32000 (equally spaced logs: the slope is end to end):
# 1 + (ln ln 32000 - ln ln 8000) / ln 4 = 1 + (2.33926 - 2.19581) / 1.38629 = 1.1035
a = fits["amplitude"]
assert a["stated_cost"] == "n log n" and abs(a["stated_exponent"] - 1.1035) < 1e-3, a
assert abs(a["exponent"] - 1) < 0.3 and a["verdict"] == "ok", a
b = fits["e_brute_force"]
assert b["stated_exponent"] == 2 and abs(b["exponent"] - 2) < 0.3 and b["verdict"] == "ok", b
m = fits["e_minmax_queue"]
assert m["stated_exponent"] == 1 and m["verdict"] == "differs", m
assert fits["e_tree_extend"]["verdict"] == "too fast to fit" and fits["e_tree_extend"]["exponent"] is None
margins = {x["program"]: x for x in r["margins"]}
for name, x in margins.items():
    assert x["limit_s"] == 0.001 and abs(x["margin"] - 0.001 / x["slowest_cpu_s"]) < 1e-3 * x["margin"], x
    assert x["slowest_test"] == "s32000" or name == "e_tree_extend", x
assert margins["amplitude"]["warning"] == "over the limit" and not margins["amplitude"]["slow"]
assert margins["e_brute_force"]["warning"] == "" and margins["e_brute_force"]["slow"]
PY
line() { printf '%s\n' "$table" | grep -q "$1"; }
line "^amplitude  *scale  *3 .* 1.10  *n log n  *ok$" || fail "amplitude: no fit row"
line "^e_tree_extend  *scale  *0  *-  *-  *n log n  *too fast to fit$" || fail "e_tree_extend: no fit row"
line "^amplitude  *s32000 .* 0.001 margin 0.0[0-9]x  *WARNING: over the limit$" || fail "amplitude: no margin warning"
printf '%s\n' "$table" | grep -q "^e_brute_force .*WARNING" && fail "a warning for an exhaustive program past the limit"
[ "$(printf '%s\n' "$table" | grep -c '^s[0-9]* ')" = 12 ] || fail "not 12 timing rows"

# An exhaustive program that stays within the limit is warned about.
table=$("$bin/judge" bench "$t/fit" --bin "$t/standins" --runs 1 --deliverable e_brute_force --margin-limit 100) ||
  fail "exit status $? on e_brute_force"
line "^e_brute_force  *s32000 .*WARNING: exhaustive, but never past the limit on these tests$" || fail "e_brute_force: no warning within the limit"

# The output hash reads "\r\n" as "\n" and nothing else: a CR LF and an LF stand-in with the same
# lines match; a lone CR is kept. FNV-1a of "x 1\ny 2\n" (8 bytes), top 32 bits, worked in Python.
standin "$t/crlf/amplitude" 0 'x 1\r\ny 2\r\n'
standin "$t/lf/amplitude" 0 'x 1\ny 2\n'
standin "$t/crlf/e_minmax_queue" 0 'x 1\ry 2\n'
standin "$t/lf/e_minmax_queue" 0 'x 1\ny 2\n'
echo 1 >"$t/ends/one.in"
printf 'amplitude\ne_minmax_queue\n' >"$t/ends/one.run"
expected=$(python3 -c '
h = 1469598103934665603
for c in b"x 1\ny 2\n": h = ((h ^ c) * 1099511628211) % 2**64
print("8 bytes, hash %08x" % (h >> 32))')
table=$("$bin/judge" bench "$t/ends" --bin "$t/crlf" --baseline-bin "$t/lf" --runs 1 --deliverable amplitude) ||
  fail "exit status $? although the lines are the same"
row amplitude "outputs match" || fail "CR LF and LF outputs of the same lines differ"
[ "$(printf '%s\n' "$table" | grep -c "$expected")" = 2 ] || fail "not '$expected' on both sides"
table=$("$bin/judge" bench "$t/ends" --bin "$t/crlf" --baseline-bin "$t/lf" --runs 1 --deliverable e_minmax_queue) &&
  fail "exit status 0 although a lone CR differs from a line end"
row e_minmax_queue "OUTPUTS DIFFER" || fail "a lone CR read as a line end"

# Every generator's scaling series (each problem this build holds): at least five sizes, growing,
# each test the same bytes for any seed and inside the contract of some program of its problem.
for l in $("$bin/judge" list --tsv | awk -F '\t' 'NR > 1 && $8 == 1 && !seen[$2]++ { print $2 }'); do
  gen=$bin/gen_$l
  programs=$("$bin/judge" list --tsv | awk -F '\t' -v l="$l" '$2 == l { print $1 }')
  last=0 count=0
  while read -r name n; do
    [ "$n" -gt "$last" ] || fail "gen_$l --scale: $name ($n) not above the size before it"
    "$gen" 1 "$name" >"$t/scale1" && "$gen" 2 "$name" >"$t/scale2" || fail "gen_$l 1 $name failed"
    cmp -s "$t/scale1" "$t/scale2" || fail "gen_$l $name differs between seeds"
    taken=
    for p in $programs; do
      if "$bin/validate_$l" "$t/scale1" "$p" >/dev/null 2>&1; then taken=1; break; fi
    done
    [ -n "$taken" ] || fail "gen_$l $name: no program's contract takes it"
    last=$n count=$((count + 1))
  done <<EOS
$("$gen" --scale)
EOS
  [ "$count" -ge 5 ] || fail "gen_$l --scale lists $count sizes"
done
echo "bench self-test passed"
