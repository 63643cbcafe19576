#!/usr/bin/env python3
"""One fact of a report folder and its page as the browser drew it (OUT/dom.html), printed on one
line for a row of faults.sh.

usage: query.py OUT QUERY ARGS...
  commit NAME                     the commit and dirty flag NAME.json records
  verdict NAME L PROGRAM CASE     the verdict of that run in NAME.json
  detail NAME L PROGRAM CASE      that run's detail in NAME.json, and whether its drawn cell holds the same
  top NAME L PROGRAM CASE         whether that run's failure is listed above every report, with its detail
  details NAME L PROGRAM CASE     whether the details row below the run's row shows its detail
  times NAME                      how many of the report's cells show no CPU time
  state NAME                      the report's mark: commit, earlier or none
  changes NAME                    the verdict changes the page shows since NAME.previous.json
  stress NAME PROGRAM             the program's first failure and shrunk case in the stress table
  headers NAME L                  the column headers of problem L's matrix
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from check import Tree  # noqa: E402


def main():
    out, query, args = Path(sys.argv[1]), sys.argv[2], sys.argv[3:]
    if query in ("commit", "verdict"):
        if not (out / f"{args[0]}.json").is_file():
            return print(f"no {args[0]}.json")
        report = json.loads((out / f"{args[0]}.json").read_text(encoding="utf-8"))
        if query == "commit":
            return print(report.get("commit"), str(report.get("dirty")).lower())
        run = next((r for r in report["runs"] if [r["problem"], r["program"], r["case"]] == args[1:]), None)
        return print(run["verdict"] if run else "no such run")
    tree = Tree()
    tree.feed((out / "dom.html").read_text(encoding="utf-8"))
    elements = list(tree.root.walk())
    name = args[0]

    def cell_of(letter, program, case):
        return next((e for e in elements if e.tag == "td" and "cell" in e.classes() and
                     [e.attrs.get(k) for k in ("data-report", "data-problem", "data-program", "data-case")] ==
                     [name, letter, program, case]), None)

    if query == "detail":
        report = json.loads((out / f"{name}.json").read_text(encoding="utf-8"))
        run = next((r for r in report["runs"] if [r["problem"], r["program"], r["case"]] == args[1:]), None)
        cell = cell_of(*args[1:])
        if run is None or cell is None:
            return print("no such run")
        drawn = cell.attrs.get("data-detail")
        return print(run["detail"] + ("; drawn the same" if drawn == run["detail"] else f"; drawn as {drawn!r}"))
    if query == "top":
        cell = cell_of(*args[1:])
        if cell is None:
            return print("no such cell")
        sections = [e for e in elements if e.tag == "section"]
        first_report = next((i for i, e in enumerate(elements) if e.tag == "section" and "report" in e.classes()), None)
        for i, e in enumerate(elements):
            if e.tag == "li" and "failure" in e.classes() and e.attrs.get("data-report") == name and \
                    [e.attrs.get(k) for k in ("data-problem", "data-program", "data-case")] == args[1:]:
                above = first_report is None or i < first_report
                shows = cell is not None and cell.attrs.get("data-detail", "") in e.text and \
                    cell.attrs["data-verdict"] in e.text
                links = any(a.tag == "a" and a.attrs.get("href") == "#" + cell.attrs.get("id", "") for a in e.children)
                return print(("listed above every report" if above else "listed below a report") +
                             (", with its verdict and detail" if shows else ", without its detail") +
                             (", linked to its cell" if links else ", not linked to its cell"))
        return print(f"not listed ({len(sections)} sections)")
    if query == "details":
        cell = cell_of(*args[1:])
        if cell is None:
            return print("no such cell")
        row = cell.parent
        siblings = row.parent.children
        after = siblings[siblings.index(row) + 1] if siblings.index(row) + 1 < len(siblings) else None
        if after is None or "details" not in after.classes():
            return print("no details row")
        if "hidden" in after.attrs:
            return print("details row hidden")
        return print("detail shown" if cell.attrs.get("data-detail", "") in after.text else "detail not shown")
    if query == "times":
        cells = [e for e in elements if e.tag == "td" and e.attrs.get("data-report") == name and "data-verdict" in e.attrs
                 and e.attrs["data-verdict"] != "MISSING"]
        bare = [c for c in cells if not any("time" in s.classes() and s.text for s in c.children)]
        return print(f"cells without a time: {len(bare)} of {len(cells)}")
    if query == "state":
        section = next((e for e in elements if e.tag == "section" and e.attrs.get("data-report") == name), None)
        banner = [e for e in section.children if "stale-banner" in e.classes()] if section else []
        return print(banner[0].attrs.get("data-stale") if banner else "none")
    if query == "changes":
        rows = [e for e in elements if e.tag == "tr" and e.ancestor(lambda x: "verdict-changes" in x.classes()
                and x.attrs.get("data-report") == name) and "data-program" in e.attrs]
        views = [e for e in elements if "changes" in e.classes() and e.attrs.get("data-report") == name]
        if not views:
            return print("no changes view")
        return print("; ".join(" ".join(r.attrs[k] for k in ("data-problem", "data-program", "data-case", "data-before"))
                               + " -> " + r.attrs["data-now"] for r in rows) or "no verdict changed")
    if query == "stress":
        row = next((e for e in elements if e.tag == "tr" and e.attrs.get("data-report") == name and
                    e.attrs.get("data-program") == args[1] and e.ancestor(lambda x: "stress-summary" in x.classes())), None)
        if row is None:
            return print("no stress table row")
        finding = row.attrs.get("data-finding", "")
        linked = any(a.tag == "a" and a.attrs.get("data-path") == finding for a in row.walk())
        return print(f"first failure: {row.attrs.get('data-failure', '').split(' (')[0] or 'none'}; shrunk case: " +
                     ("a linked folder with an input" if finding and linked and (Path(finding) / "in").is_file()
                      else repr(finding)))
    if query == "headers":
        table = next((e for e in elements if e.tag == "table" and "matrix" in e.classes() and
                      e.attrs.get("data-report") == name and e.attrs.get("data-problem") == args[1]), None)
        if table is None:
            return print("no matrix")
        return print(" ".join(h.text for h in table.walk() if h.tag == "th" and "program" in h.classes()))
    print(f"query.py: unknown query {query}")
    return 2


if __name__ == "__main__":
    sys.exit(main() or 0)
