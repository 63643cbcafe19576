#!/bin/sh
# Every program's single-file source (judge export --source NAME) compiles alone with
# g++ -O2 -std=gnu++20 and, on standard streams, gives every case the verdict the file build gives
# (stdio_agree.sh on the compiled sources): the same output, standard error and status.
# usage: single_file.sh <judge> <source dir> <c++ compiler>
set -u
judge=$1 src=$2 cxx=$3
jobs=${JUDGE_JOBS:-2}
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/bin/stdio" "$tmp/src"
"$judge" list --tsv | awk -F'\t' 'NR > 1 && $8 == 1 { print $1 }' >"$tmp/names"
[ -s "$tmp/names" ] || { echo "judge list names no program of this build"; exit 1; }
while read -r name; do
  "$judge" export --source "$name" >"$tmp/src/$name.cpp" || { echo "$name: no single-file source"; exit 1; }
  # the source stands alone: no quoted include is left
  if grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$tmp/src/$name.cpp"; then
    echo "$name: a quoted include is left in its single-file source"; exit 1
  fi
done <"$tmp/names"
# compile each alone, in its own folder, with nothing beside it
xargs -P "$jobs" -I{} sh -c 'mkdir "$1/c.$2" && cp "$1/src/$2.cpp" "$1/c.$2/" && cd "$1/c.$2" &&
  "$3" -O2 -std=gnu++20 -o "$1/bin/stdio/$2" "$2.cpp" 2>"$1/$2.err" || { echo "$2: does not compile alone:"; head -5 "$1/$2.err"; }' \
  sh "$tmp" {} "$cxx" <"$tmp/names" >"$tmp/compile.log"
if [ -s "$tmp/compile.log" ]; then cat "$tmp/compile.log"; exit 1; fi
sh "$src/tests/export/stdio_agree.sh" "$judge" "$src" "$tmp/bin"
