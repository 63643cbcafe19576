#!/bin/sh
# A new problem is one new folder. In a throwaway copy of the source without the other problems, the
# copy step of problems/README.md ("Adding a problem", its sh block run as it stands) makes problem c
# from the template. Nothing else is edited, and the copy configures and builds; the judge lists c's
# programs and passes them on every case; the contract lint, a stress run and c's own tests pass.
# Then two mistakes must stop the configure step with the folder's name: a problem folder without its
# manifest, and -DPROBLEMS naming a folder that does not exist.
# usage: new_problem.sh <source dir> <c++ compiler>     (JUDGE_JOBS cores, default 2)
set -u
src=$(cd "$1" && pwd) cxx=$2
jobs=${JUDGE_JOBS:-2}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
copy=$tmp/src build=$tmp/build bin=$tmp/build/bin
fail() { echo "FAIL: $*"; exit 1; }
# run <log name> <command...>: the command's output kept in a log, shown when it fails.
run() {
  log=$tmp/$1.log; shift
  "$@" > "$log" 2>&1 && return 0
  tail -n 40 "$log"
  fail "$*"
}

# The source: its tracked files and the new ones git does not ignore, when it is a git checkout of
# its own; else every file but the build folders. Either way without problems/<letter>/.
mkdir "$copy"
if [ "$(git -C "$src" rev-parse --show-toplevel 2>/dev/null)" = "$src" ]; then
  git -C "$src" ls-files --cached --others --exclude-standard | grep -v '^problems/[a-z]/' |
    while IFS= read -r f; do [ -f "$src/$f" ] && printf '%s\n' "$f"; done > "$tmp/files"
  tar -C "$src" -cf - -T "$tmp/files" | tar -C "$copy" -xf - || fail "copying the source"
else
  tar -C "$src" --anchored --exclude='./build*' --exclude='./problems/[a-z]' --exclude=./.git -cf - . |
    tar -C "$copy" -xf - || fail "copying the source"
fi
[ -d "$copy/problems/_template" ] || fail "no problems/_template in $src"

# The copy step, exactly as the README gives it; it writes problems/c/ and nothing else.
sums() { (cd "$copy" && find . -type f ! -path './problems/c/*' | sort | xargs md5sum); }
sums > "$tmp/before"
awk '/^## / { on = ($0 == "## Adding a problem") } on && /^```/ { if (block) exit; block = 1; next } on && block' \
  "$copy/problems/README.md" > "$tmp/step.sh"
[ -s "$tmp/step.sh" ] || fail "problems/README.md has no sh block under \"## Adding a problem\""
(cd "$copy" && sh -e "$tmp/step.sh") || fail "the copy step failed: $(cat "$tmp/step.sh")"
[ -f "$copy/problems/c/problem.cmake" ] || fail "the copy step made no problems/c/problem.cmake"
sums | cmp -s - "$tmp/before" || fail "the copy step changed files outside problems/c"
# Every form of the template's letter renamed (a t after a backslash is a C++ escape).
left=$(cd "$copy" && grep -rn '\(^\|[^\\[:alnum:]_]\)[tT]\b\|\b[tT]_\|\b\(gen\|validate\|check\|shrink\)_t\b' problems/c)
[ -z "$left" ] || fail "the copy step left the template's letter in:
$left"

run configure cmake -S "$copy" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DWERROR=ON -DSUITE_JOBS="$jobs"
run build cmake --build "$build" -j"$jobs"

# The judge lists the manifest's programs as problem c's, and none of the template's.
manifest=$(sed -n 's/^program(\([a-z0-9_]*\) .*/\1/p' "$copy/problems/c/problem.cmake")
listed=$("$bin/judge" list --tsv | awk -F '\t' 'NR > 1 && $2 == "c" { print $1 }')
[ -n "$manifest" ] && [ "$listed" = "$manifest" ] ||
  fail "judge list names problem c's programs as '$(echo $listed)', its manifest as '$(echo $manifest)'"
[ -z "$("$bin/judge" list --tsv | awk -F '\t' 'NR > 1 && $2 == "t"')" ] || fail "the build took the template for a problem"
run judge_list "$bin/judge" list

cd "$tmp"
run judge "$bin/judge" -j "$jobs"
grep -q '^problem c:' "$tmp/judge.log" || fail "the judge ran none of problem c's programs: $(cat "$tmp/judge.log")"
run lint "$bin/judge" lint --contracts -j "$jobs"
run stress "$bin/judge" stress c --count 20 --require-checked -j "$jobs" --out "$tmp/stress"
run ctest ctest --test-dir "$build" -R '_c$' -j"$jobs" --no-tests=error --output-on-failure
# Its README gives its manifest's limits, programs and capacities, as every problem's does.
run readme sh "$copy/tests/judge/readme.sh" "$bin/judge" "$copy" "$build/generated"

# The two mistakes, on the same build folder (its compiler already found).
mistake() {  # <what> <expected message> <configure arguments...>
  what=$1 expected=$2; shift 2
  cmake -S "$copy" -B "$build" "$@" > "$tmp/mistake.log" 2>&1 && fail "$what: the configure step passed"
  # CMake wraps a long message at its blanks.
  tr '\n' ' ' < "$tmp/mistake.log" | tr -s ' ' | grep -qF -e "$expected" ||
    { cat "$tmp/mistake.log"; fail "$what: the configure step did not say '$expected'"; }
}
mkdir "$copy/problems/q"
mistake "a problem folder without problem.cmake" "$copy/problems/q: no problem.cmake"
rmdir "$copy/problems/q"
mistake "-DPROBLEMS=q without problems/q/" "-DPROBLEMS names 'q', which has no folder problems/q/" -DPROBLEMS=q

# Mistakes in the manifest, one line added to it each: the configure step stops and names the
# manifest and what is wrong.
manifest=$copy/problems/c/problem.cmake
cp "$manifest" "$tmp/manifest"
while IFS='|' read -r what line expected; do
  cp "$tmp/manifest" "$manifest"
  printf '%s\n' "$line" >> "$manifest"
  mistake "$what" "$manifest: $expected" -DPROBLEMS=
done <<ROWS
an unknown field|program(c_x SOURCE sum.cpp EXPECT identical SPEED 3)|program(c_x) does not know 'SPEED 3'
an unknown expectation|program(c_x SOURCE sum.cpp EXPECT same)|program(c_x): EXPECT is one of reference, reference_may_miss, identical, correct, by_design, not 'same'
a source that is not there|program(c_x SOURCE nosuch.cpp EXPECT identical)|program(c_x): no source $copy/problems/c/solvers/nosuch.cpp
a capacity the problem does not have|program(c_x SOURCE sum.cpp EXPECT identical CAPACITIES max_m=3)|program(c_x): capacity max_m is not one of problem c's (max_n)
a program given twice|program(c_sum SOURCE sum.cpp EXPECT identical)|program c_sum is declared twice
a budget that is not a number|program(c_x SOURCE sum.cpp EXPECT identical BUDGET_MS fast)|BUDGET_MS must be a whole number, not 'fast'
ROWS
cp "$tmp/manifest" "$manifest"

echo "problem c made from the template: built, judged, linted and stress-tested with nothing edited outside problems/c"
