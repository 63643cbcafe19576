#!/bin/sh
# The benchmark's late_order test: the attempt count its .work file gives is the one the model of
# rand() and of the shuffle finds (tools/j/first_good_order.py).
# usage: late_order_count.sh <bench_gen_j> <first_good_order.py>
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$1" "$tmp" || exit 1
expected=$(python3 "$2" "$tmp/late_order.in") || exit 1
got=$(cat "$tmp/late_order.work")
if [ "$got" != "j_random_orders $expected orders" ]; then
  echo "late_order.work says \"$got\"; the model finds the first good order at attempt $expected"
  exit 1
fi
