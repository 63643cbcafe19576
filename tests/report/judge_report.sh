#!/bin/sh
# The judge's own report files end to end: a cases run (the self-test's stand-ins, with failures of
# several kinds) twice, so that the second is compared with the first, a robust sample, a short
# stress run and a small benchmark (three sizes of E's scaling series) write their reports into one
# folder; a headless Chromium draws the page, and check.py --real compares every drawn cell and
# marker with the JSON files, checks each report's commit and start, their marks and the
# changed-since view, and parses every JUnit file. Exit 77 (skipped) when Chromium is not installed.
# usage: judge_report.sh <bin dir> <source dir>
set -u
bin=$(cd "$1" && pwd) src=$2
. "$src/tests/report/browse.sh"
need_browser judge_report
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# step <status wanted> <what> <command...>: runs the command, its output kept in $out/step.log; on
# another status, says which step failed, with what status, the command, and the end of its output.
step() {
  want=$1 what=$2
  shift 2
  "$@" >"$out/step.log" 2>&1
  got=$?
  [ "$got" = "$want" ] && return 0
  echo "judge_report: the $what ended with status $got, not $want: $*"
  tail -n 15 "$out/step.log" | sed 's/^/  /'
  exit 1
}
step 1 "cases run (failures on purpose)" "$bin/judge" --bin "$src/tests/judge/fakes" --cases "$src/tests/judge/cases" --report "$out/report"
# Again: the first cases report is kept as cases.previous.json, and the page compares the two.
step 1 "second cases run" "$bin/judge" --bin "$src/tests/judge/fakes" --cases "$src/tests/judge/cases" --report "$out/report"
step 0 "robust sample" "$bin/judge" robust e --sample 12 --report "$out/report"
step 0 "stress run" "$bin/judge" stress e --count 6 --out "$out/stress" --report "$out/report"
mkdir "$out/bench"
for name in e_scale_6144 e_scale_15360 e_scale_38400; do
  "$bin/gen_e" 1 $name > "$out/bench/$name.in" || exit 1
  echo "scale ${name#e_scale_}" > "$out/bench/$name.size"
  printf 'amplitude\ne_minmax_queue\n' > "$out/bench/$name.run"
done
step 0 "bench" "$bin/judge" bench "$out/bench" --runs 1 --report "$out/report"
for f in cases.json cases.previous.json cases.xml robust.json robust.xml stress-e.json stress-e.xml bench.json bench.xml index.html; do
  [ -s "$out/report/$f" ] || { echo "judge_report: no $out/report/$f (empty or not written by the runs above)"; exit 1; }
done

browse "$out/report/index.html" "$out/browser.log" --dump-dom > "$out/report/dom.html"
browse "$out/report/index.html" "$out/browser.log" --window-size=1280,2400 --screenshot="$out/report/shot.png"
python3 "$src/tests/report/check.py" --real "$out/report"
