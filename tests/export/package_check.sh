#!/bin/sh
# judge export writes a package and a zip for every problem of the build, and each one passes the
# package check (check_package.py: layout, names, problem.yaml, validators on every test, every
# answer, the zip, each submission's verdict reproduced from its single-file source alone).
# usage: package_check.sh <judge> <source dir> <c++ compiler>
set -u
judge=$1 src=$2 cxx=$3
jobs=${JUDGE_JOBS:-2}
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
letters=$("$judge" list --tsv | awk -F'\t' 'NR > 1 && $8 == 1 { print $2 }' | uniq | tr '\n' ' ')
start=$(date +%s)
if ! "$judge" export $letters --out "$tmp/packages" -j "$jobs" >"$tmp/export.log" 2>&1; then
  cat "$tmp/export.log"; echo "judge export failed"; exit 1
fi
exported=$(date +%s)
for l in $letters; do
  [ -d "$tmp/packages/$l" ] && [ -f "$tmp/packages/$l.zip" ] || { echo "no package or zip of problem $l"; exit 1; }
done
python3 "$src/tests/export/check_package.py" "$tmp/packages" $letters --cxx "$cxx" --jobs "$jobs"
status=$?
echo "export $((exported - start)) s, check $(($(date +%s) - exported)) s (-j $jobs)"
exit $status
