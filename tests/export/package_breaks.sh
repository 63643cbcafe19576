#!/bin/sh
# Each planted break of a package makes the package check fail with the fault it plants, which the
# package as exported does not have: a wrong program among the accepted submissions, an answer the
# output validator rejects, an input the input validator refuses. Problem D (an output validator,
# wrong submissions beside the accepted one, and quick programs) is the subject.
# usage: package_breaks.sh <judge> <source dir> <c++ compiler>
set -u
judge=$1 src=$2 cxx=$3
jobs=${JUDGE_JOBS:-2}
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
"$judge" export d --out "$tmp/clean" -j "$jobs" >"$tmp/export.log" 2>&1 || { cat "$tmp/export.log"; exit 1; }
check() { python3 "$src/tests/export/check_package.py" "$1" d --cxx "$cxx" --jobs "$jobs" 2>/dev/null; }
check "$tmp/clean" >"$tmp/clean.faults"
secret=$tmp/clean/d/data/secret
first=$(ls "$secret" | sed -n 's/\.in$//p' | head -1)
wrong=$(ls "$tmp/clean/d/submissions/wrong_answer" | head -1)
[ -n "$first" ] && [ -n "$wrong" ] || { echo "the package of D has no secret test or no wrong submission"; exit 1; }
fails=0
# plant <name> <expected fault (an extended regular expression)> <commands run in the copy's d/>
plant() {
  name=$1 fault=$2
  shift 2
  rm -rf "$tmp/$name" && cp -r "$tmp/clean" "$tmp/$name"
  (cd "$tmp/$name/d" && eval "$@")
  if check "$tmp/$name" >"$tmp/$name.faults"; then
    echo "$name: the check passes"; fails=1
  elif ! grep -Eq "$fault" "$tmp/$name.faults"; then
    echo "$name: the check does not report /$fault/:"; cat "$tmp/$name.faults"; fails=1
  elif grep -Eq "$fault" "$tmp/clean.faults"; then
    echo "$name: the package as exported already has /$fault/"; fails=1
  fi
}
plant wrong_accepted "^d: submissions/accepted/$wrong: WRONG_ANSWER" \
  "mv submissions/wrong_answer/$wrong submissions/accepted/"
# an area far below every house's largest rectangle
plant answer_rejected "^d: output_validator rejects data/secret/$first.ans" \
  "printf '0.000001\n' >data/secret/$first.ans"
plant input_refused "^d: input_validators/[a-z_]+ exits 43 on data/secret/$first.in" \
  "printf 'not a house\n' >data/secret/$first.in"
[ $fails -eq 0 ] && echo "every planted break is caught"
exit $fails
