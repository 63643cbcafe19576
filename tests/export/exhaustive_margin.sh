#!/bin/sh
# An exhaustive program that ends within the limit on every test but past half of it on some (K's
# k_cost_dp sits at 0.72-0.9 s of the 0.75 s limit on k_n100000, by the machine's load) is mixed,
# its verdict the clock's, and the package is exported; it is no accepted program whose margin the
# limit must keep. The stand-in under its name answers as k_folder_merge does, then computes 450 ms
# (between half the limit and the limit) by its own CPU clock, whatever the load.
# usage: exhaustive_margin.sh <judge>
set -u
judge=$1 bin=$(cd "$(dirname "$1")" && pwd)
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/bin/stdio"
for f in "$bin"/*; do [ -f "$f" ] && ln -s "$f" "$tmp/bin/$(basename "$f")"; done
for f in "$bin"/stdio/*; do ln -s "$f" "$tmp/bin/stdio/$(basename "$f")"; done
rm "$tmp/bin/stdio/k_cost_dp"
printf '#!/bin/sh\n"%s"\nstatus=$?\n"%s" cpu 450\nexit $status\n' "$bin/stdio/k_folder_merge" "$bin/judge_limits_fake" \
  >"$tmp/bin/stdio/k_cost_dp"
chmod +x "$tmp/bin/stdio/k_cost_dp"
out=$("$judge" export k --bin "$tmp/bin" --out "$tmp/packages" -j "${JUDGE_JOBS:-2}" 2>&1); status=$?
fails=0
[ $status -eq 0 ] || { echo "the export of K failed (status $status):"; printf '%s\n' "$out"; fails=1; }
printf '%s\n' "$out" | grep -Eq '^  mixed +k_cost_dp +.*by the clock: ACCEPTED, TIME_LIMIT_EXCEEDED$' ||
  { echo "k_cost_dp is not mixed, by the clock accepted or out of time:"; printf '%s\n' "$out"; fails=1; }
[ -f "$tmp/packages/k/submissions/mixed/k_cost_dp.cpp" ] || { echo "no submissions/mixed/k_cost_dp.cpp"; fails=1; }
[ $fails -eq 0 ] && echo "an exhaustive program past half the limit is mixed, and the package exported"
exit $fails
