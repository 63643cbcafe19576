#!/bin/sh
# Each problem's README (problems/<letter>/README.md) says what its manifest says: its limits (the
# "**Limits**" line), exactly its programs (the "## Programs" table) and the capacities the manifest
# states (the "## Capacities" table, against build/generated/<letter>/capacities.txt). Every problem
# the registry knows has its README; nothing about a problem is written in the top README.
# usage: readme.sh <judge binary> <source dir> <generated dir>
set -u
judge=$1 src=$2 gen=$3
fail=0
a=$(mktemp) b=$(mktemp)
trap 'rm -f "$a" "$b"' EXIT
differ() {  # <what> <found> <expected>
  [ "$2" = "$3" ] && return 0
  echo "$1 differ (< README, > expected):"
  printf '%s\n' "$2" > "$a"; printf '%s\n' "$3" > "$b"
  diff "$a" "$b"
  fail=1
}
# The rows of one "## <title>" section of a README.
section() { awk -v t="## $2" '/^## / { on = ($0 == t); next } on' "$1"; }

registry=$("$judge" list --tsv)
for l in $(printf '%s\n' "$registry" | awk -F '\t' 'NR > 1 && !seen[$2]++ { print $2 }'); do
  readme=$src/problems/$l/README.md
  [ -f "$readme" ] || { echo "problem $l has no problems/$l/README.md"; fail=1; continue; }
  limits=$(sed -n 's/^\*\*Limits\*\* (per run, from the manifest): \([0-9.]*\) s of CPU time, \([0-9]*\) MiB of memory, \([0-9]*\) MiB of output\.$/\1 \2 \3/p' "$readme")
  differ "problems/$l/README.md's limits and the registry's" "$limits" \
    "$(printf '%s\n' "$registry" | awk -F '\t' -v l="$l" 'NR > 1 && $2 == l { print $12 / 1000, $13, $14; exit }')"
  programs=$(section "$readme" Programs | sed -n 's/^| `\([a-z0-9_]*\)` |.*/\1/p' | sort)
  differ "problems/$l/README.md's programs and the registry's" "$programs" \
    "$(printf '%s\n' "$registry" | awk -F '\t' -v l="$l" 'NR > 1 && $2 == l { print $1 }' | sort)"
  if [ -f "$gen/$l/capacities.txt" ]; then  # written by the configure step
    got=$(section "$readme" Capacities | sed -n 's/^| `\{0,1\}\([a-z0-9_()]*\)`\{0,1\} | `\([a-z0-9_]*\)` | \(.*\) |$/\1 \2 \3/p' | sed 's/,//g')
    differ "problems/$l/README.md's capacities and its manifest's" "$got" "$(sed 's/,//g' "$gen/$l/capacities.txt")"
  fi
done
[ $fail = 0 ] && echo "every problem's README gives its manifest's limits, programs and capacities"
exit $fail
