#!/bin/sh
# The README's judge examples are real: every `build/bin/judge ...` line of its shell blocks runs
# with this build's judge and succeeds, and so do the --case forms its Tests section names. The
# examples share nothing and mostly wait for the sandbox, so they all run at once, each into a log of
# its own, and are reported in the README's order.
# usage: readme_examples.sh <judge binary> <README.md>
judge=$1 readme=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0
awk '/^```sh/ { inside = 1; next } /^```/ { inside = 0 } inside && /^build\/bin\/judge / { sub(/^build\/bin\/judge /, ""); print }' \
  "$readme" > "$tmp/examples"
[ -s "$tmp/examples" ] || { echo "no judge example found in $readme"; exit 1; }
for form in e/single_value "'e/n_over*'"; do
  grep -qF -- "--case $form" "$readme" || grep -qF -- "\`--case $form\`" "$readme" ||
    grep -qF -- "$form" "$readme" || { echo "the README no longer names --case $form: update this test"; fails=1; }
  echo "--case $form" >> "$tmp/examples"
done
# Run in the test's folder, so the folders the examples write (build/report, build/packages) are its own.
mkdir "$tmp/run"
cd "$tmp/run" || exit 1
i=0
while read -r arguments; do
  i=$((i + 1))
  { eval "\"$judge\" $arguments" > "$tmp/$i.log" 2>&1; echo $? > "$tmp/$i.status"; } < /dev/null &
done < "$tmp/examples"
wait
i=0
while read -r arguments; do
  i=$((i + 1))
  if [ "$(cat "$tmp/$i.status")" = 0 ]; then
    echo "ok: judge $arguments"
  else
    echo "README example 'judge $arguments' failed:"; cat "$tmp/$i.log"; fails=1
  fi
done < "$tmp/examples"
exit $fails
