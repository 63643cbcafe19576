#!/bin/sh
# Every problem's statement (judge export --statement, its placeholders filled) compiles to PDF with
# pdflatex (or lualatex) inside a small document of the suite's own that defines \problemname and
# appends the samples (the case folders cases/sample*). Status 77 (skipped) without either program.
# usage: statement_pdf.sh <judge> <source dir>
set -u
judge=$1 src=$2
latex=$(command -v pdflatex || command -v lualatex) || { echo "no pdflatex or lualatex: skipped"; exit 77; }
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
fails=0
for l in $("$judge" list --tsv | awk -F'\t' 'NR > 1 && $8 == 1 { print $2 }' | uniq); do
  mkdir "$tmp/$l"
  if ! "$judge" export --statement "$l" >"$tmp/$l/problem.en.tex" 2>"$tmp/$l/err"; then
    cat "$tmp/$l/err"; fails=1; continue
  fi
  {
    printf '%s\n' '\documentclass{article}' '\usepackage{amsmath,amssymb}' \
      '\newcommand{\problemname}[1]{\section*{#1}}' '\begin{document}' '\input{problem.en.tex}'
    for case in "$src/problems/$l/cases"/sample*; do
      [ -f "$case/in" ] || continue
      printf '%s\n' "\\section*{Sample: $(basename "$case" | sed 's/_/\\_/g')}" '\subsection*{Input}' '\begin{verbatim}'
      cat "$case/in"
      printf '%s\n' '\end{verbatim}' '\subsection*{Output}' '\begin{verbatim}'
      cat "$case/out"
      printf '%s\n' '\end{verbatim}'
    done
    printf '%s\n' '\end{document}'
  } >"$tmp/$l/statement.tex"
  if ! (cd "$tmp/$l" && "$latex" -interaction=nonstopmode -halt-on-error statement.tex >log.txt 2>&1) ||
     [ ! -s "$tmp/$l/statement.pdf" ]; then
    echo "problem $l: the statement does not compile:"; grep -A3 '^!' "$tmp/$l/log.txt" | head -8; fails=1
  fi
done
[ $fails -eq 0 ] && echo "every statement compiles ($latex)"
exit $fails
