#!/bin/sh
# Stress runs the judge must not report as passing, with the stand-in programs and tools of
# tests/judge/stress/ (the answer is the sum of a list; the stand-in e_minmax_queue is wrong when the
# list holds a 7): a setup per row, the status it must end with and a fragment of what it must say.
# Then: a spent shrink budget, --merge refusals, and a second run with the same seed keeps the first
# run's findings.
# usage: stress_setups.sh <judge binary>
judge=$1
here=$(cd "$(dirname "$0")" && pwd)
stand_in=$here/stress
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0

# tools <dir> <tool> <script>: the stand-in tools, one of them replaced by a script.
tools() {
  rm -rf "$1" && mkdir -p "$1"
  for t in gen_e validate_e check_e shrink_e; do ln -s "$stand_in/$t" "$1/$t"; done
  if [ -n "$2" ]; then rm "$1/$2"; printf '#!/bin/sh\n%s\n' "$3" > "$1/$2"; chmod +x "$1/$2"; fi
}

# row: what | programs (- for the stand-ins) | tool replaced (or -) | its script | extra arguments |
#      status | fragment
# The rows share nothing (each its tools and findings in row<n>/) and mostly wait for the sandbox, so
# they run at once; each is checked, in order, when all have ended.
cat > "$work/rows" <<'ROWS'
programs not there|/nonexistent|-|||1|MISSING /nonexistent/amplitude
checker killed by a signal|-|check_e|kill -SEGV $$||3|TOOL FAILURE, the run stops: check_e
checker exits 3|-|check_e|echo broken; exit 3||3|check_e
checker called wrongly (usage)|-|check_e|echo usage >&2; exit 3||3|exited with status 3
validator exits 2 (cannot read)|-|validate_e|exit 2||3|validate_e
checker that never decides|-|check_e|echo "cannot decide: too large"; exit 2|--deliverable e_op_tree|0|answers checked (below 50%)
checker that never decides, required|-|check_e|echo "cannot decide: too large"; exit 2|--deliverable e_op_tree --require-checked|1|answers checked (below 50%)
shrink budget spent at once|-|||--shrink-budget 0.001|1|in 0 tries (the shrink budget of 0.001 s ran out)
ROWS
n=0
while IFS='|' read -r what bin tool script extra want_status want; do
  n=$((n + 1))
  [ "$tool" = - ] && tool=
  [ "$bin" = - ] && bin=$stand_in
  row=$work/row$n
  mkdir "$row"
  tools "$row/tools" "$tool" "$script"
  { eval "\"$judge\" stress e --bin \"$bin\" --tools \"$row/tools\" --out \"$row/out\" --seed 1 --count 20 -j 2 $extra" \
      > "$row/log" 2>&1
    echo $? > "$row/status"; } < /dev/null &
done < "$work/rows"
wait
n=0
while IFS='|' read -r what bin tool script extra want_status want; do
  n=$((n + 1))
  status=$(cat "$work/row$n/status")
  if [ "$status" -ne "$want_status" ] || ! grep -qF -- "$want" "$work/row$n/log"; then
    echo "stress, $what: expected status $want_status and '$want', got status $status:"; cat "$work/row$n/log"; fails=1
  fi
done < "$work/rows"
# The last row's findings: the shrink budget spent.
spent=$work/row$n/out/seed-1/e_minmax_queue/case
grep -q '^The shrink budget of 0.001 s ran out after 0 tries' "$spent/note" ||
  { echo "stress, shrink budget spent: the note does not say so: $(cat "$spent/note")"; fails=1; }
[ "$(cat "$spent/in")" = "$(cat "$spent/../original.in")" ] ||
  { echo "stress, shrink budget spent: the case is not the test as found"; fails=1; }

# Missing programs are never shrunk: no findings at all, only the raw results.
tools "$work/tools" "" ""
rm -rf "$work/out"
"$judge" stress e --bin /nonexistent --tools "$work/tools" --out "$work/out" --count 5 >/dev/null 2>&1
[ "$(ls "$work/out")" = shard-1-of-1.tsv ] || { echo "stress with missing programs wrote findings: $(ls -R "$work/out")"; fails=1; }

# --merge refusals, status 2 and a line naming the fault: shard runs of the stand-ins (seed 1 in 2 and
# in 3 shards, seed 2 in 2 shards), put together per row.
for run in "1 1 2" "1 2 2" "2 2 2" "1 1 3"; do
  set -- $run
  "$judge" stress e --bin "$stand_in" --tools "$work/tools" --out "$work/s$1-$2of$3" --count 6 --seed $1 --shard $2/$3 -j 2 >/dev/null
done
mkdir "$work/cut" && head -n 12 "$work/s1-1of2/shard-1-of-2.tsv" > "$work/cut/shard-1-of-2.tsv"
mkdir "$work/none"
# row: what | folders given to --merge (under $work) | fragment
while IFS='|' read -r what dirs want; do
  [ -n "$what" ] || continue
  set --
  for d in $dirs; do set -- "$@" "$work/$d"; done
  out=$("$judge" stress e --out "$work/merged" --merge "$@" 2>&1)
  status=$?
  if [ $status -ne 2 ] || ! printf '%s' "$out" | grep -qF -- "$want"; then
    echo "merge, $what: expected status 2 and '$want', got status $status:"; printf '%s\n' "$out"; fails=1
  fi
done <<'ROWS'
a shard missing|s1-1of2|shard 2 of 2 is missing
mixed seeds|s1-1of2 s2-2of2|are shards of different runs: seed 1 against seed 2
a shard twice|s1-1of2 s1-1of2 s1-2of2|shard 1 of 2 given twice
shards of different counts|s1-1of2 s1-1of3|is one of 2 shards
a file cut short|cut s1-2of2|is not a whole shard file
a folder without shard files|none|holds no shard file
no such folder|nowhere|no folder
ROWS
out=$("$judge" stress d --merge "$work/s1-1of2" "$work/s1-2of2" 2>&1)
[ $? -eq 2 ] && printf '%s' "$out" | grep -qF "a stress run of problem e, not d" ||
  { echo "merge, another problem's shards: not refused: $out"; fails=1; }
"$judge" stress e --out "$work/merged" --merge "$work/s1-1of2" "$work/s1-2of2" >/dev/null
[ $? -eq 1 ] || { echo "merge of whole shards: expected status 1 (e_minmax_queue fails)"; fails=1; }

# Two runs with one seed: the second writes beside the first.
"$judge" stress e --seed 1 --bin "$stand_in" --tools "$work/tools" --out "$work/out" --count 20 >/dev/null
"$judge" stress e --seed 1 --bin "$stand_in" --tools "$work/tools" --out "$work/out" --count 20 >/dev/null
[ -f "$work/out/seed-1/e_minmax_queue/case/in" ] && [ -f "$work/out/seed-1.2/e_minmax_queue/case/in" ] ||
  { echo "a second stress run did not keep the first run's findings: $(ls "$work/out")"; fails=1; }

# A reference whose method may miss, rejected more often than the registry expects, fails the run:
# problem D's real programs and tools, with a checker that rejects every answer.
bin=$(cd "$(dirname "$judge")" && pwd)
if [ -x "$bin/d_three_shapes" ] && [ -x "$bin/gen_d" ]; then
  rm -rf "$work/dtools" && mkdir "$work/dtools"
  for t in gen_d validate_d shrink_d; do ln -s "$bin/$t" "$work/dtools/$t"; done
  printf '#!/bin/sh\necho "line 1: wrong"\nexit 1\n' > "$work/dtools/check_d"; chmod +x "$work/dtools/check_d"
  out=$("$judge" stress d --deliverable d_three_shapes --bin "$bin" --tools "$work/dtools" --out "$work/dout" --count 3 2>&1)
  [ $? -eq 1 ] && printf '%s' "$out" | grep -q 'd_three_shapes .*FAILED' ||
    { echo "stress d with every answer rejected did not fail d_three_shapes:"; printf '%s\n' "$out"; fails=1; }
fi

[ $fails -eq 0 ] && echo "every wrong stress setup was reported"
exit $fails
