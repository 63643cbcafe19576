#!/bin/sh
# The README's judge examples are real: every `build/bin/judge ...` line of its shell blocks runs
# with this build's judge and succeeds, and so do the --case forms its Tests section names.
# usage: readme_examples.sh <judge binary> <README.md>
judge=$1 readme=$2
fails=0
commands=$(awk '/^```sh/ { inside = 1; next } /^```/ { inside = 0 } inside && /^build\/bin\/judge / { sub(/^build\/bin\/judge /, ""); print }' "$readme")
[ -n "$commands" ] || { echo "no judge example found in $readme"; exit 1; }
printf '%s\n' "$commands" | while read -r arguments; do
  out=$(eval "\"$judge\" $arguments" 2>&1) || { echo "README example 'judge $arguments' failed:"; printf '%s\n' "$out"; exit 1; }
  echo "ok: judge $arguments"
done || fails=1
for form in e/single_value "'e/n_over*'"; do
  grep -qF -- "--case $form" "$readme" || grep -qF -- "\`--case $form\`" "$readme" ||
    grep -qF -- "$form" "$readme" || { echo "the README no longer names --case $form: update this test"; fails=1; }
  out=$(eval "\"$judge\" --case $form") || { echo "judge --case $form failed: $out"; fails=1; }
done
exit $fails
