#!/bin/sh
# The report page's faults, one row each, on the judge's own reports: a robust run of D (whose
# programs share a long prefix), a cases run of the stand-ins and a second one in which
# e_index_heaps answers wrong (a UTF-8 character and a stray byte in its answer), a report left by
# another checkout, a stress run of the stand-ins in which e_minmax_queue is wrong on every test,
# and a small benchmark, all into one folder; a headless Chromium draws the page, and each row
# queries one fact (query.py) and matches it. Exit 77 (skipped) when Chromium is not installed.
# usage: faults.sh <bin dir> <source dir>
set -u
bin=$(cd "$1" && pwd) src=$(cd "$2" && pwd)
here=$src/tests/report
. "$here/browse.sh"
need_browser report_faults
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
r=$out/report

"$bin/judge" robust d --sample 3 -j 2 --report "$r" > /dev/null 2>&1
sleep 1  # a later start for every other report, whose times have whole seconds
"$bin/judge" --bin "$src/tests/judge/fakes" --cases "$src/tests/judge/cases" -j 2 --report "$r" > /dev/null 2>&1
cp -R "$src/tests/judge/fakes" "$out/fakes"
# Its wrong answer holds a UTF-8 character and a byte that starts no UTF-8 sequence.
printf "#!/bin/sh\nprintf '1 3 \\\\303\\\\251 \\\\377\\\\n' > e.out; printf '1 1\\\\n' >&2\n" > "$out/fakes/e_index_heaps"
"$bin/judge" --bin "$out/fakes" --cases "$src/tests/judge/cases" -j 2 --report "$r" > /dev/null 2>&1
# A report another checkout left in the folder.
sed 's/"commit":"[^"]*"/"commit":"0123456789abcdef0123456789abcdef01234567"/' "$r/cases.previous.json" \
  > "$r/old-cases.json" 2> /dev/null
cp -R "$src/tests/judge/stress" "$out/stress-bin"
printf "#!/bin/sh\nawk '{ s += \$1 } END { print s + 1 }' e.in > e.out\n" > "$out/stress-bin/e_minmax_queue"
"$bin/judge" stress e --count 4 --bin "$out/stress-bin" --tools "$out/stress-bin" --out "$out/stress" -j 2 \
  --report "$r" > /dev/null 2>&1
mkdir "$out/bench"
"$bin/gen_e" 1 e_scale_6144 > "$out/bench/e_scale_6144.in" || exit 1
echo "scale 6144" > "$out/bench/e_scale_6144.size"
echo amplitude > "$out/bench/e_scale_6144.run"
"$bin/judge" bench "$out/bench" --runs 1 --report "$r" > /dev/null 2>&1
browse "$r/index.html" "$out/browser.log" --dump-dom > "$r/dom.html"

head=$(git -C "$src" rev-parse HEAD 2> /dev/null || echo unknown)
dirty=false
[ "$head" != unknown ] && [ -n "$(git -C "$src" status --porcelain 2> /dev/null)" ] && dirty=true
[ "$head" = unknown ] && dirty=false

fails=0
# row <fault> <what the query must print, an extended regular expression> <query...>
row() {
  fault=$1 want=$2
  shift 2
  got=$(python3 "$here/query.py" "$r" "$@" 2>&1)
  if ! printf '%s\n' "$got" | grep -Eq -- "$want"; then
    echo "FAIL: $fault: query $* printed '$got', want /$want/"
    fails=1
  fi
}
row "cases report records the commit"   "^$head $dirty\$"   commit cases
row "robust report records the commit"  "^$head $dirty\$"   commit robust
row "stress report records the commit"  "^$head $dirty\$"   commit stress-e
row "bench report records the commit"   "^$head $dirty\$"   commit bench
row "the report replaced is kept"       "^OK\$"             verdict cases.previous e e_index_heaps e/basic
row "failure named at the top"          "^listed above every report, with its verdict and detail, linked to its cell\$" \
                                                            top cases e e_index_heaps e/basic
row "UTF-8 kept, a stray byte as \\xNN" "^line 1: expected '1 2\\\\n' got '1 3 é \\\\xff\\\\n'; drawn the same\$" \
                                                            detail cases e e_index_heaps e/basic
row "failure detail without hovering"   "^detail shown\$"   details cases e e_index_heaps e/basic
row "CPU time in every cell"            "^cells without a time: 0 of [1-9]" times cases
row "an earlier run is marked"          "^earlier\$"        state robust
row "another commit's report is marked" "^commit\$"         state old-cases
row "the newest report is not marked"   "^none\$"           state bench
row "changed since the previous report" "^e e_index_heaps e/basic OK -> WRONG\$" changes cases
row "stress table with the shrunk case" "^first failure: test 0; shrunk case: a linked folder with an input\$" \
                                                            stress stress-e e_minmax_queue
row "distinct column headers"           "^three_shapes roof_formula …search …coarse …level\$" headers robust d
[ $fails = 0 ] && echo "report faults: every row holds"
exit $fails
