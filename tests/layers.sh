#!/bin/sh
# The layers of the code: what each kind of source may include. From the bottom:
#   lib/protocol/        what the judge and the tools agree on (exit codes, shrink limits): itself only
#   lib/solver/          what every solver shares (deliverable.h, the allocation hook): itself only
#   lib/tools/           what every problem's tools share: itself and lib/protocol
#   report/              the judge's report files: itself and its generated page assets
#   problems/*/solvers/  a problem's programs: their own folder, lib/solver and the problem's facts.h
#   problems/*/tools/    a problem's tools: their own folder, lib/tools, lib/protocol and facts.h
#   judge/               the judge: itself (a subcommand's folder, judge/stress/, its own too), lib/protocol,
#                        report/ and the generated registry rows
# So no solver includes judge or tool code, no tool includes a solver or the judge, and nothing
# includes upward. Every quoted include is resolved against its layer's folders only (a relative
# "../" include is never allowed). Tests may include any layer and are not checked.
# usage: layers.sh <source dir>
set -u
src=$(cd "$1" && pwd)
fail=0
# check <file> <generated names allowed> <folders its includes may come from...>
check() {
  f=$1 generated=$2
  shift 2
  for inc in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$f"); do
    case " $generated " in *" $inc "*) continue ;; esac
    found=
    case $inc in
      ../*|*/../*) ;;
      *) for d in "$@"; do [ -f "$d/$inc" ] && { found=1; break; }; done ;;
    esac
    [ -n "$found" ] && continue
    echo "${f#$src/} includes \"$inc\", which its layer may not (from: $(printf '%s ' "$@" | sed "s|$src/||g"))"
    fail=1
  done
}
for f in "$src"/lib/protocol/*.h; do check "$f" "" "$src/lib/protocol"; done
for f in "$src"/lib/solver/*.h "$src"/lib/solver/*.cpp; do check "$f" "" "$src/lib/solver"; done
for f in "$src"/lib/tools/*.h; do check "$f" "" "$src/lib/tools" "$src/lib/protocol"; done
for f in "$src"/report/*.h; do check "$f" "report_page_assets.h" "$src/report"; done
for dir in "$src"/problems/*/; do
  for f in "$dir"solvers/*.h "$dir"solvers/*.cpp; do
    [ -f "$f" ] && check "$f" "facts.h" "${dir}solvers" "$src/lib/solver"
  done
  for f in "$dir"tools/*.h "$dir"tools/*.cpp; do
    [ -f "$f" ] && check "$f" "facts.h" "${dir}tools" "$src/lib/tools" "$src/lib/protocol"
  done
done
# The judge names report headers by their folder ("report/json.h").
for f in "$src"/judge/*.h "$src"/judge/*.cpp "$src"/judge/*/*.h "$src"/judge/*/*.cpp; do check "$f" "registry_rows.h" "$src/judge" "$(dirname "$f")" "$src/lib/protocol" "$src"; done
for f in "$src"/judge/*.h "$src"/judge/*.cpp "$src"/judge/*/*.h "$src"/judge/*/*.cpp; do
  sed -n 's/^#include "\([^"]*\/[^"]*\)".*/\1/p' "$f" | grep -v '^report/' | while read -r inc; do
    echo "${f#$src/} includes \"$inc\": the judge reaches other folders only through report/"
  done
done | grep . && fail=1
[ $fail = 0 ] && echo "every include stays within its layer"
exit $fail
