#!/bin/sh
# The CMake targets and the judge's table of deliverables name the same programs: a program built but
# not in the table would never be judged, and one in the table but not built would be MISSING.
# usage: registry.sh <judge binary> <file of the deliverable targets, one per line>
built=$(sort "$2")
known=$("$1" list --tsv | awk -F '\t' 'NR > 1 && $8 == 1 { print $1 }' | sort)
if [ "$built" != "$known" ]; then
  echo "CMake deliverables (<) and the registry (>) differ:"
  printf '%s\n' "$built" > "${TMPDIR:-/tmp}/registry.$$.a"; printf '%s\n' "$known" > "${TMPDIR:-/tmp}/registry.$$.b"
  diff "${TMPDIR:-/tmp}/registry.$$.a" "${TMPDIR:-/tmp}/registry.$$.b"; rm -f "${TMPDIR:-/tmp}/registry.$$."*
  exit 1
fi
echo "$(printf '%s\n' "$built" | wc -l) deliverables, the same in CMake and in the judge's table"
