#!/bin/sh
# The benchmark's late_order test: the attempt count gen_j --bench states as its work is the one the
# model of rand() and of the shuffle finds (problems/j/tools/first_good_order.py).
# usage: late_order_count.sh <gen_j> <first_good_order.py>
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$1" 1 late_order > "$tmp/late_order.in" || exit 1
expected=$(python3 "$2" "$tmp/late_order.in") || exit 1
got=$("$1" --bench | awk '$1 == "late_order" { $1 = ""; sub(/^ /, ""); print }')
if [ "$got" != "j_random_orders $expected orders" ]; then
  echo "gen_j --bench states \"$got\" for late_order; the model finds the first good order at attempt $expected"
  exit 1
fi
