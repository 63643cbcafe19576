#!/bin/sh
# The report page as a real browser draws it: report_fixture writes the JUnit file and index.html
# from the hand-made reports in fixture/ and a large generated one (many.py), a headless Chromium runs the page's script (the DOM after
# it is dumped) and takes a screenshot, opens the page at a failure's cell (dumped again), and check.py
# compares every drawn cell, marker and row with the JSON, and parses the JUnit file. Exit 77 (skipped) when Chromium is not installed.
# usage: page.sh <report_fixture binary> <tests/report folder>
set -u
fixture_bin=$1 here=$2
. "$here/browse.sh"
need_browser report_page
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cp "$here"/fixture/*.json "$out"/ || exit 1
python3 "$here/many.py" "$out/many.json" || exit 1
"$fixture_bin" "$out" || { echo "report_page: report_fixture failed"; exit 1; }

browse "$out/index.html" "$out/browser.log" --dump-dom > "$out/dom.html"
browse "$out/index.html" "$out/browser.log" --window-size=1280,4000 --screenshot="$out/shot.png"
# The page opened at the cell a stress failure at the top links to.
python3 "$here/check.py" --target "$out" > "$out/target" || exit 1
browse "$out/index.html#$(cat "$out/target")" "$out/browser.log" --dump-dom > "$out/dom-target.html"
python3 "$here/check.py" "$out"
