#!/bin/sh
# The README's table of programs names exactly the judge's deliverables, each under its problem.
# usage: readme.sh <judge binary> <README.md>
table=$(sed -n 's/^| \([A-K]\) | `\([a-z0-9_]*\)` |.*/\1 \2/p' "$2" | tr 'A-Z' 'a-z' | sort)
known=$("$1" list --tsv | awk -F '\t' 'NR > 1 { print $2, $1 }' | sort)
if [ "$table" != "$known" ]; then
  echo "README.md's programs (<) and the registry (>) differ:"
  a=$(mktemp) b=$(mktemp)
  printf '%s\n' "$table" > "$a"; printf '%s\n' "$known" > "$b"
  diff "$a" "$b"; rm -f "$a" "$b"
  exit 1
fi
echo "README.md lists the $(printf '%s\n' "$known" | wc -l) deliverables of the judge's table"
# The README's table of limits gives each problem's limits as the registry holds them.
limits=$(sed -n 's/^| \([A-K]\) | \([0-9.]*\) s | \([0-9]*\) MiB | \([0-9]*\) MiB |$/\1 \2 \3 \4/p' "$2" | tr 'A-Z' 'a-z' | sort)
known=$("$1" list --tsv | awk -F '\t' 'NR > 1 { print $2, $12 / 1000, $13, $14 }' | sort -u)
if [ "$limits" != "$known" ]; then
  echo "README.md's limits and the registry's differ:"
  echo "README:"; printf '%s\n' "$limits"; echo "registry:"; printf '%s\n' "$known"
  exit 1
fi
echo "README.md gives the limits of the judge's table"
