#!/bin/sh
# Runs the judge with stand-in programs (fakes/) on stand-in cases and checks every verdict it gives:
# OK with LF->CRLF conversion, a checked trace, WRONG, CRASH by signal, TIME, MISSING, an expected
# status and message without input, an expected abort, and the console build's standard streams.
# usage: selftest.sh <judge binary>
here=$(dirname "$0")
got=$("$1" --bin "$here/fakes" --cases "$here/cases" | awk '$1 ~ /^(OK|WRONG|CRASH|TIME|MISSING)$/ {print $1, $2, $3}' | sort)
want=$(sort "$here/expected")
if [ "$got" != "$want" ]; then
  echo "judge verdicts differ from tests/judge/expected:"
  printf '%s\n' "$got" | diff - "$here/expected" 2>/dev/null || printf '%s\n' "$got"
  exit 1
fi
"$1" --bin "$here/fakes" --cases "$here/cases" --case basic --deliverable amplitude >/dev/null || exit 1
if "$1" --bin "$here/fakes" --cases "$here/cases" --deliverable e_minmax_queue >/dev/null; then
  echo "judge exited 0 on a WRONG verdict"; exit 1
fi
echo "judge self-test passed"
