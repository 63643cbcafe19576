#!/bin/sh
# Stress runs the judge must not report as passing, with the stand-in programs and tools of
# tests/judge/stress/ (the answer is the sum of a list; the stand-in e_minmax_queue is wrong when the
# list holds a 7): a setup per row, the status it must end with and a fragment of what it must say.
# Then: a second run with the same seed keeps the first run's findings.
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
while IFS='|' read -r what bin tool script extra want_status want; do
  [ -n "$what" ] || continue
  [ "$tool" = - ] && tool=
  [ "$bin" = - ] && bin=$stand_in
  tools "$work/tools" "$tool" "$script"
  rm -rf "$work/out"
  out=$(eval "\"$judge\" stress e --bin \"$bin\" --tools \"$work/tools\" --out \"$work/out\" --count 20 $extra" 2>&1)
  status=$?
  if [ $status -ne "$want_status" ] || ! printf '%s' "$out" | grep -qF -- "$want"; then
    echo "stress, $what: expected status $want_status and '$want', got status $status:"; printf '%s\n' "$out"; fails=1
  fi
done <<'ROWS'
programs not there|/nonexistent|-|||1|MISSING /nonexistent/amplitude
checker killed by a signal|-|check_e|kill -SEGV $$||3|TOOL FAILURE, the run stops: check_e
checker exits 3|-|check_e|echo broken; exit 3||3|check_e
checker called wrongly (usage)|-|check_e|echo usage >&2; exit 3||3|exited with status 3
validator exits 2 (cannot read)|-|validate_e|exit 2||3|validate_e
checker that never decides|-|check_e|echo "cannot decide: too large"; exit 2|--deliverable e_op_tree|0|answers checked (below 50%)
checker that never decides, required|-|check_e|echo "cannot decide: too large"; exit 2|--deliverable e_op_tree --require-checked|1|answers checked (below 50%)
ROWS
# Missing programs are never shrunk: no findings at all.
tools "$work/tools" "" ""
rm -rf "$work/out"
"$judge" stress e --bin /nonexistent --tools "$work/tools" --out "$work/out" --count 5 >/dev/null 2>&1
[ -e "$work/out" ] && { echo "stress with missing programs wrote findings: $(ls -R "$work/out")"; fails=1; }

# Two runs with one seed: the second writes beside the first.
"$judge" stress e --bin "$stand_in" --tools "$work/tools" --out "$work/out" --count 20 >/dev/null
"$judge" stress e --bin "$stand_in" --tools "$work/tools" --out "$work/out" --count 20 >/dev/null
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
