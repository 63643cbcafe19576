#!/bin/sh
# The READMEs say what the registry and the manifests say: each problem's README
# (problems/<letter>/README.md) lists exactly its programs under "## Programs" and the capacities its
# manifest states under "## Capacities"; the top README gives each problem's limits.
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

# Programs: "| `name` | method | differs |" rows, per problem folder.
table=$(for readme in "$src"/problems/[a-z]/README.md; do
  [ -f "$readme" ] || continue
  l=$(basename "$(dirname "$readme")")
  section "$readme" Programs | sed -n "s/^| \`\([a-z0-9_]*\)\` |.*/$l \1/p"
done | sort)
# Problems not yet in their own folder's README keep their rows in the top README, under their letter.
top=$(sed -n 's/^| \([A-Z]\) | `\([a-z0-9_]*\)` |.*/\1 \2/p' "$src/README.md" | tr 'A-Z' 'a-z')
table=$(printf '%s\n%s\n' "$table" "$top" | sed '/^$/d' | sort)
known=$("$judge" list --tsv | awk -F '\t' 'NR > 1 { print $2, $1 }' | sort)
differ "the READMEs' programs and the registry's" "$table" "$known"

# Capacities: "| program or (problem) | `key` | value |" rows against what the manifest states.
for readme in "$src"/problems/[a-z]/README.md; do
  [ -f "$readme" ] || continue
  l=$(basename "$(dirname "$readme")")
  [ -f "$gen/$l/capacities.txt" ] || { echo "no $gen/$l/capacities.txt: is problem $l built?"; fail=1; continue; }
  got=$(section "$readme" Capacities | sed -n 's/^| `\{0,1\}\([a-z0-9_()]*\)`\{0,1\} | `\([a-z0-9_]*\)` | \(.*\) |$/\1 \2 \3/p' | sed 's/,//g')
  differ "problems/$l/README.md's capacities and its manifest's" "$got" "$(sed 's/,//g' "$gen/$l/capacities.txt")"
done

# The top README's table of limits gives each problem's limits as the registry holds them.
limits=$(sed -n 's/^| \([A-Z]\) | \([0-9.]*\) s | \([0-9]*\) MiB | \([0-9]*\) MiB |$/\1 \2 \3 \4/p' "$src/README.md" | tr 'A-Z' 'a-z' | sort)
known=$("$judge" list --tsv | awk -F '\t' 'NR > 1 { print $2, $12 / 1000, $13, $14 }' | sort -u)
differ "README.md's limits and the registry's" "$limits" "$known"
[ $fail = 0 ] && echo "the READMEs list the registry's $(printf '%s\n' "$table" | wc -l) programs, the manifests' capacities and the limits"
exit $fail
