#!/usr/bin/env python3
"""Compares the report page as a browser drew it with the JSON reports it was made from, and checks
the JUnit file written next to it.

usage: check.py [--real] OUT_DIR
       check.py --target OUT_DIR    prints the id of the cell a stress failure at the top links to
With --real the reports are a real run's (the judge's own files): only what holds for any report is
checked, not the hand-made fixture's particular contents (an unreadable file, an unknown kind, the
fixture's colours and JUnit counts, the values worked by hand); every *.xml there must parse as JUnit.
OUT_DIR holds the reports (*.json), index.html, dom.html (the DOM after the page's script ran),
shot.png (a screenshot), junit.xml, and for the fixture dom-target.html (the DOM of the page opened
at the cell named in OUT_DIR/target). Prints every mismatch; exit 1 when there is any.
"""
import html.parser
import json
import math
import re
import struct
import sys
import xml.etree.ElementTree as ET
import zlib
from collections import Counter
from pathlib import Path

VERDICT_KINDS = ("cases", "robust", "stress")
SYMBOLS = {"OK": ".", "WRONG": "W", "CRASH": "C", "TIME": "T", "MEMORY": "M", "OUTPUT": "O", "MISSING": "-"}
VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}

problems = []


def fail(message):
    problems.append(message)


class Element:
    def __init__(self, tag, attrs, parent):
        self.tag, self.attrs, self.parent = tag, dict(attrs), parent
        self.children, self.text = [], ""

    def classes(self):
        return (self.attrs.get("class") or "").split()

    def ancestor(self, test):
        e = self.parent
        while e is not None and not test(e):
            e = e.parent
        return e

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()


class Tree(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.root = Element("#root", {}, None)
        self.open = [self.root]

    def handle_starttag(self, tag, attrs):
        e = Element(tag, attrs, self.open[-1])
        self.open[-1].children.append(e)
        if tag not in VOID:
            self.open.append(e)

    def handle_startendtag(self, tag, attrs):
        self.open[-1].children.append(Element(tag, attrs, self.open[-1]))

    def handle_endtag(self, tag):
        for i in range(len(self.open) - 1, 0, -1):
            if self.open[i].tag == tag:
                del self.open[i:]
                return

    def handle_data(self, data):
        for e in self.open:
            e.text += data


def number(attrs, key):
    v = attrs.get(key)
    return None if v is None else float(v)


def same_number(page, data):
    if data is None or (isinstance(data, float) and not math.isfinite(data)):
        return page is None
    return page is not None and page == float(data)


# ---- the verdict matrices ----

def check_verdicts(name, report, elements):
    cells = [e for e in elements if e.tag == "td" and "cell" in e.classes() and e.attrs.get("data-report") == name]
    drawn = {}
    for c in cells:
        if "data-verdict" not in c.attrs:
            continue
        key = (c.attrs.get("data-problem"), c.attrs.get("data-program"), c.attrs.get("data-case"))
        if key in drawn:
            fail(f"{name}: two cells for {key}")
        drawn[key] = c
    runs = report.get("runs", [])
    if len(drawn) != len(runs):
        fail(f"{name}: {len(drawn)} cells with a verdict, {len(runs)} runs")
    for run in runs:
        key = (run["problem"], run["program"], run["case"])
        c = drawn.get(key)
        if c is None:
            fail(f"{name}: no cell for {key}")
            continue
        a = c.attrs
        if a.get("data-verdict") != run["verdict"]:
            fail(f"{name} {key}: verdict {a.get('data-verdict')!r}, JSON {run['verdict']!r}")
        if a.get("data-expected") != ("true" if run["expected"] else "false"):
            fail(f"{name} {key}: expected {a.get('data-expected')!r}, JSON {run['expected']!r}")
        for attr, field in (("data-cpu-s", "cpu_s"), ("data-wall-s", "wall_s"), ("data-peak-kb", "peak_kb"),
                            ("data-limit-s", "limit_s")):
            if not same_number(number(a, attr), run.get(field)):
                fail(f"{name} {key}: {attr} {a.get(attr)!r}, JSON {field} {run.get(field)!r}")
        if a.get("data-detail") != run["detail"]:
            fail(f"{name} {key}: detail {a.get('data-detail')!r}, JSON {run['detail']!r}")
        symbol = "t" if run["verdict"] == "TIME" and run["expected"] else SYMBOLS[run["verdict"]]
        shown = [e.text for e in c.children if "symbol" in e.classes()]
        if shown != [symbol]:
            fail(f"{name} {key}: symbol {shown!r}, want {symbol!r}")
        check_time(name, key, run, c)
        title = a.get("title", "")
        if run["verdict"] not in title or run["detail"] not in title:
            fail(f"{name} {key}: tooltip {title!r} lacks the verdict or the detail")

    matrices = {e.attrs.get("data-problem"): e for e in elements
                if e.tag == "table" and "matrix" in e.classes() and e.attrs.get("data-report") == name}
    for problem in report.get("problems", []):
        letter, programs, cases = problem["letter"], problem["programs"], problem["cases"]
        table = matrices.get(letter)
        if not cases and not any(r["problem"] == letter for r in runs):
            continue
        if table is None:
            fail(f"{name}: no matrix for problem {letter}")
            continue
        heads = [e for e in table.walk() if e.tag == "th" and "program" in e.classes()]
        if [h.attrs.get("data-program") for h in heads] != programs or [h.attrs.get("title") for h in heads] != programs:
            fail(f"{name} {letter}: column headers {[h.attrs.get('title') for h in heads]}, programs {programs}")
        check_headers(name, letter, programs, [h.text for h in heads], table)
        rows = [e for e in table.walk() if e.tag == "tr" and "data-case" in e.attrs]
        if sorted(r.attrs["data-case"] for r in rows) != sorted(cases):
            fail(f"{name} {letter}: rows {[r.attrs['data-case'] for r in rows]}, cases {cases}")
        failing = []
        for r in rows:
            row_cells = [e for e in r.walk() if e.tag == "td"]
            if len(row_cells) != len(programs):
                fail(f"{name} {letter} {r.attrs['data-case']}: {len(row_cells)} cells, {len(programs)} programs")
            fails = any(e.attrs.get("data-expected") == "false" for e in row_cells)
            if fails != ("failing" in r.classes()):
                fail(f"{name} {letter} {r.attrs['data-case']}: marked {r.classes()}, a failing cell: {fails}")
            failing.append(fails)
            check_details_row(name, letter, r, row_cells)
        if failing != sorted(failing, reverse=True):
            fail(f"{name} {letter}: failing rows not first: {[r.attrs['data-case'] for r in rows]}")

    totals = [e for e in elements if e.tag == "p" and "totals" in e.classes() and e.ancestor(
        lambda x: x.attrs.get("data-report") == name and x.tag == "section")]
    summary = report.get("summary", {})
    if len(totals) != 1:
        fail(f"{name}: {len(totals)} totals lines")
    else:
        for attr, field in (("data-runs", "runs"), ("data-ok", "ok"), ("data-failed", "failed"),
                            ("data-expected-time", "expected_time")):
            if not same_number(number(totals[0].attrs, attr), summary.get(field)):
                fail(f"{name}: totals {attr} {totals[0].attrs.get(attr)!r}, summary {field} {summary.get(field)!r}")

    rows = [e for e in elements if e.tag == "tr" and e.attrs.get("data-report") == name
            and e.ancestor(lambda x: "margins" in x.classes())]
    margins = report.get("margins", [])
    if len(rows) != len(margins):
        fail(f"{name}: {len(rows)} margin rows, {len(margins)} margins")
    for row, m in zip(rows, margins):
        a = row.attrs
        if (a.get("data-problem"), a.get("data-program"), a.get("data-slowest-case"), a.get("data-warning"),
                a.get("data-slow")) != (m["problem"], m["program"], m["slowest_case"], m["warning"],
                                        "true" if m["slow"] else "false"):
            fail(f"{name}: margin row {a} differs from {m}")
        for attr, field in (("data-passed", "passed"), ("data-runs", "runs"), ("data-slowest-cpu-s", "slowest_cpu_s"),
                            ("data-limit-s", "limit_s"), ("data-margin", "margin")):
            if not same_number(number(a, attr), m.get(field)):
                fail(f"{name} {m['program']}: margin {attr} {a.get(attr)!r}, JSON {m.get(field)!r}")
        if f"{m['passed']}/{m['runs']}" not in row.text or m["warning"] not in row.text:
            fail(f"{name} {m['program']}: margin row shows {row.text!r}")


# Hand-worked: the time shown in a cell of the fixture and its class (under half the limit, up to the
# limit, over it); a MISSING run shows none.
FIXTURE_TIMES = {
    ("cases", "e", "amplitude", "e/basic"): ("12ms", "t-fast"),           # 0.012 of 2 s
    ("cases", "e", "amplitude", "e/single"): ("1.0ms", "t-fast"),         # 0.001 of 2 s
    ("cases", "e", "amplitude", "e/all_equal"): ("900ms", "t-fast"),      # 0.9 of 2 s, under half
    ("cases", "e", "e_minmax_queue", "e/big_window"): ("1.20s", "t-near"),  # 1.2 of 2 s
    ("cases", "k", "k_dp", "k/big"): ("1.01s", "t-over"),                 # 1.01 of 1 s
    ("cases", "k", "k_greedy_slow", "k/chain"): ("1.00s", "t-near"),      # 1.0 of 1 s: at the limit, not over
    ("cases", "k", "k_greedy_slow", "k/small"): (None, "t-none"),         # MISSING
    ("cases", "d", "d_sample_search_coarse", "d/one"): ("300ms", "t-fast"),
    ("many", "e", "amplitude", "input 0: empty file"): ("0ms", "t-fast"),
}
checked_times = set()


def check_time(name, key, run, cell):
    spans = [e for e in cell.children if "time" in e.classes()]
    cpu, limit = run.get("cpu_s"), run.get("limit_s")
    if run["verdict"] == "MISSING" or not isinstance(cpu, (int, float)) or not isinstance(limit, (int, float)):
        want_class = "t-none"
    else:
        want_class = "t-over" if cpu > limit else "t-near" if cpu >= limit / 2 else "t-fast"
    if run["verdict"] == "MISSING":
        if spans:
            fail(f"{name} {key}: a MISSING run shows a time")
    elif len(spans) != 1 or want_class not in spans[0].classes() or cell.attrs.get("data-time") != want_class:
        fail(f"{name} {key}: CPU {cpu} of {limit} drawn as {[(e.text, e.classes()) for e in spans]}, want {want_class}")
    want = FIXTURE_TIMES.get((name, *key))
    if want is not None and not real_mode:
        checked_times.add((name, *key))
        got = (spans[0].text if spans else None, cell.attrs.get("data-time"))
        if got != want:
            fail(f"{name} {key}: the cell shows {got}, want {want}")


# Hand-worked headers: the problem's prefix dropped; a name over 12 characters cut at the end when
# no other column begins the same way, else the prefix it shares elided from the word where they part.
FIXTURE_HEADERS = {
    ("cases", "e"): ["amplitude", "minmax_queue", "sparse_table"],
    ("cases", "k"): ["dp", "greedy_slow"],
    ("cases", "d"): ["three_shapes", "…search", "…coarse", "…level"],
    ("many", "e"): ["amplitude", "minmax_queue", "sparse_table", "two_stacks", "segment_tree", "brute_force…"],
}
checked_headers = set()


def check_headers(name, letter, programs, heads, table):
    if len(set(heads)) != len(heads) or any(len(h) > 12 for h in heads):
        fail(f"{name} {letter}: column headers not distinct or over 12 characters: {heads}")
    # Each header shortened beyond the problem's prefix is in the legend with its full name.
    legend = table.parent and [e for e in table.parent.walk() if "column-key" in e.classes()]
    keys = {e.attrs.get("data-program"): e.attrs.get("data-short") for e in legend or []}
    for program, head in zip(programs, heads):
        if head in (program, program.removeprefix(letter + "_")):
            continue
        if keys.get(program) != head:
            fail(f"{name} {letter}: header {head!r} of {program} not in the legend {keys}")
    want = FIXTURE_HEADERS.get((name, letter))
    if want is not None and not real_mode:
        checked_headers.add((name, letter))
        if heads != want:
            fail(f"{name} {letter}: column headers {heads}, want {want}")


def next_sibling(e):
    siblings = [c for c in e.parent.children]
    i = siblings.index(e)
    return siblings[i + 1] if i + 1 < len(siblings) else None


def check_details_row(name, letter, row, cells):
    """Below every row its details row: shown under a failing row, one line per failing cell holding
    the run's detail; hidden under a passing one."""
    label = f"{name} {letter} {row.attrs['data-case']}"
    d = next_sibling(row)
    if d is None or "details" not in d.classes() or d.attrs.get("data-details-for") != row.attrs["data-case"]:
        fail(f"{label}: no details row below it")
        return
    failing = [c for c in cells if c.attrs.get("data-expected") == "false"]
    if ("hidden" in d.attrs) != (not failing):
        fail(f"{label}: details row hidden: {'hidden' in d.attrs}, failing cells: {len(failing)}")
    lines = {e.attrs.get("data-program"): e.text for e in d.walk() if "detail" in e.classes()}
    if sorted(lines) != sorted(c.attrs["data-program"] for c in failing):
        fail(f"{label}: details for {sorted(lines)}, failing cells of {[c.attrs['data-program'] for c in failing]}")
    for c in failing:
        line = lines.get(c.attrs["data-program"], "")
        if c.attrs.get("data-verdict") not in line or c.attrs.get("data-detail", "") not in line:
            fail(f"{label}: the details line of {c.attrs['data-program']} is {line!r}")


# ---- the bench plots ----

def centre(e):
    a = e.attrs
    if e.tag == "circle":
        return float(a["cx"]), float(a["cy"])
    if e.tag == "rect":
        return float(a["x"]) + float(a["width"]) / 2, float(a["y"]) + float(a["height"]) / 2
    xy = [tuple(map(float, p.split(","))) for p in a["points"].split()]
    return (min(x for x, _ in xy) + max(x for x, _ in xy)) / 2, (min(y for _, y in xy) + max(y for _, y in xy)) / 2


def check_log_scale(label, pairs, increasing):
    """pairs (value, position): position must be a + b log10(value) with b of the given sign."""
    pairs = sorted(set(pairs))
    if len(pairs) < 2:
        return
    (v0, p0), (v1, p1) = pairs[0], pairs[-1]
    b = (p1 - p0) / (math.log10(v1) - math.log10(v0))
    if (b > 0) != increasing:
        fail(f"{label}: axis runs the wrong way")
    for v, p in pairs:
        if abs(p0 + b * (math.log10(v) - math.log10(v0)) - p) > 0.6:
            fail(f"{label}: value {v} drawn at {p}, off the log scale")


def check_bench(name, report, elements):
    sized = [r for r in report.get("results", []) if isinstance(r.get("size"), (int, float))]
    for plot, field in (("cpu", "median_cpu_s"), ("memory", "peak_mb")):
        figures = [e for e in elements if e.tag == "figure" and e.attrs.get("data-report") == name
                   and e.attrs.get("data-plot") == plot]
        letters = sorted({r["problem"] for r in sized})
        if sorted(f.attrs.get("data-problem") for f in figures) != letters:
            fail(f"{name}: {plot} plots for {[f.attrs.get('data-problem') for f in figures]}, problems {letters}")
        for figure in figures:
            letter = figure.attrs["data-problem"]
            label = f"{name} {letter} {plot}"
            mine = [r for r in sized if r["problem"] == letter and r[field] > 0]
            markers = [e for e in figure.walk() if "marker" in e.classes()]
            want = Counter((r["program"], r["series"], r["test"], float(r["size"]), float(r[field])) for r in mine)
            got = Counter((m.attrs.get("data-program"), m.attrs.get("data-series"), m.attrs.get("data-test"),
                           number(m.attrs, "data-size"), number(m.attrs, "data-value")) for m in markers)
            if want != got:
                fail(f"{label}: markers differ from the results: missing {want - got}, extra {got - want}")
            for m in markers:
                r = next((r for r in mine if r["test"] == m.attrs.get("data-test")
                          and r["program"] == m.attrs.get("data-program")), None)
                if r is not None and m.attrs.get("data-exit") != r["exit"]:
                    fail(f"{label}: marker exit {m.attrs.get('data-exit')!r}, JSON {r['exit']!r}")
            lines = [e for e in figure.walk() if e.tag == "polyline"]
            pairs = {(r["program"], r["series"]) for r in mine}
            if sorted((l.attrs.get("data-program"), l.attrs.get("data-series")) for l in lines) != sorted(pairs):
                fail(f"{label}: lines {[l.attrs.get('data-program') for l in lines]}, programs {sorted(pairs)}")
            for l in lines:
                own = sorted((centre(m) for m in markers if m.attrs.get("data-program") == l.attrs.get("data-program")
                              and m.attrs.get("data-series") == l.attrs.get("data-series")))
                vertices = [tuple(map(float, p.split(","))) for p in l.attrs["points"].split()]
                if len(vertices) != len(own) or any(abs(x - mx) > 0.1 or abs(y - my) > 0.1
                                                    for (x, y), (mx, my) in zip(vertices, own)):
                    fail(f"{label}: the line of {l.attrs.get('data-program')} does not pass through its markers")
            check_log_scale(label + " x", [(number(m.attrs, "data-size"), centre(m)[0]) for m in markers], True)
            check_log_scale(label + " y", [(number(m.attrs, "data-value"), centre(m)[1]) for m in markers], False)
            legend = [e for e in figure.walk() if "legend-entry" in e.classes()]
            if len(legend) != len(pairs):
                fail(f"{label}: {len(legend)} legend entries, {len(pairs)} lines")
            ticks = [e for e in figure.walk() if "tick" in e.classes()]
            if len(ticks) < 4:
                fail(f"{label}: {len(ticks)} decade ticks")
    rows = [e for e in elements if e.tag == "tr" and e.attrs.get("data-report") == name
            and e.ancestor(lambda x: "fits" in x.classes())]
    fits = report.get("fits", [])
    if len(rows) != len(fits):
        fail(f"{name}: {len(rows)} fit rows, {len(fits)} fits")
    for row, f in zip(rows, fits):
        a = row.attrs
        if (a.get("data-problem"), a.get("data-program"), a.get("data-series"), a.get("data-stated-cost"),
                a.get("data-verdict")) != (f["problem"], f["program"], f["series"], f["stated_cost"], f["verdict"]):
            fail(f"{name}: fit row {a} differs from {f}")
        for attr, field in (("data-exponent", "exponent"), ("data-stated-exponent", "stated_exponent")):
            if not same_number(number(a, attr), f.get(field)):
                fail(f"{name} {f['program']}: fit {attr} {a.get(attr)!r}, JSON {f.get(field)!r}")


def by_file_name(names):
    """The reports in the order of their files' names, as the page draws them."""
    return sorted(names, key=lambda n: n + ".json")


# ---- the top of the page: the folder's reports, the failures ----

HASH = re.compile(r"^([0-9a-f]{40}|unknown)$")
STARTED = re.compile(r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$")
PER_REPORT = 25  # failures listed per report at the top


def started_of(report):
    import datetime
    t = report.get("started")
    return datetime.datetime.strptime(t, "%Y-%m-%dT%H:%M:%SZ").timestamp() if isinstance(t, str) and STARTED.match(t) else None


def want_states(shown):
    """The mark of each report: "commit" when its commit or tree differs from the newest report's
    (the latest start), "earlier" when it has the same commit and started before, else ""."""
    dated = {n: started_of(r) for n, r in shown.items() if started_of(r) is not None}
    if not dated:
        return {n: "" for n in shown}
    newest = max(dated, key=lambda n: dated[n])
    n = shown[newest]
    states = {}
    for name, r in shown.items():
        if name == newest:
            states[name] = ""
        elif r.get("commit") != n.get("commit") or bool(r.get("dirty")) != bool(n.get("dirty")) or not r.get("commit"):
            states[name] = "commit"
        elif started_of(r) is None or started_of(r) < dated[newest]:
            states[name] = "earlier"
        else:
            states[name] = ""
    return states


# Hand-worked marks of the fixture's reports: many.json (09:00, commit 3f2c…) is the newest.
FIXTURE_STATES = {"many": "", "cases": "earlier", "stress-e": "earlier", "bench": "commit", "stress": "commit",
                  "other": "commit"}
FIXTURE_BANNERS = {"cases": ["2 h 0 min before the newest report (many.json)", "on the same commit"],
                   "bench": ["another state of the tree", "3f2c1e0d9b (dirty)"],
                   "stress": ["another commit", "9e8d7c6b5a", "3f2c1e0d9b"],
                   "other": ["not recorded"]}


def check_top(shown, unreadable, elements):
    order = [e for e in elements if e.tag == "section"]
    ids = [e.attrs.get("id") for e in order]
    if ids[:2] != ["overview", "failures"]:
        fail(f"the page does not begin with the reports and the failures: sections {ids[:3]}")
    rows = [e for e in elements if e.tag == "tr" and e.ancestor(lambda x: "runs" in x.classes() and x.tag == "table")
            and "data-report" in e.attrs]
    if [r.attrs["data-report"] for r in rows] != by_file_name([*shown, *unreadable]):
        fail(f"the reports table lists {[r.attrs['data-report'] for r in rows]}")
    states = want_states(shown)
    if not real_mode and states != FIXTURE_STATES:
        fail(f"the rule gives the marks {states}, worked by hand {FIXTURE_STATES}")
    for r in rows:
        name = r.attrs["data-report"]
        if name not in shown:
            continue
        report = shown[name]
        if (r.attrs.get("data-commit"), r.attrs.get("data-dirty"), r.attrs.get("data-started")) != (
                report.get("commit", ""), "true" if report.get("dirty") is True else "false", report.get("started", "")):
            fail(f"{name}: the reports table shows {r.attrs}")
        if report.get("commit") and report["commit"][:10] not in r.text:
            fail(f"{name}: the reports table does not show the commit: {r.text!r}")
        if r.attrs.get("data-stale") != states[name]:
            fail(f"{name}: marked {r.attrs.get('data-stale')!r}, want {states[name]!r}")
        want_word = {"commit": "other commit", "earlier": "earlier run"}.get(states[name])
        if want_word and want_word not in r.text:
            fail(f"{name}: the reports table does not say {want_word!r}: {r.text!r}")
        section = next(e for e in elements if e.tag == "section" and e.attrs.get("data-report") == name)
        meta = [e for e in section.children if "meta" in e.classes()]
        if len(meta) != 1 or meta[0].attrs.get("data-commit") != report.get("commit", "") or \
                (report.get("started") and report["started"] not in meta[0].text):
            fail(f"{name}: the report's header {[m.attrs for m in meta]} does not give its start and commit")
        banners = [e for e in section.children if "stale-banner" in e.classes()]
        if [b.attrs.get("data-stale") for b in banners] != ([states[name]] if states[name] else []):
            fail(f"{name}: banners {[b.attrs for b in banners]}, want the mark {states[name]!r}")
        if not real_mode:
            for words in FIXTURE_BANNERS.get(name, []):
                if not banners or words not in banners[0].text:
                    fail(f"{name}: the banner {banners[0].text if banners else None!r} lacks {words!r}")

    # The failures: each report's failing runs, up to PER_REPORT of them, each linked to its cell.
    box = next((e for e in elements if e.tag == "section" and e.attrs.get("id") == "failures"), None)
    items = [e for e in box.walk() if e.tag == "li" and "failure" in e.classes()] if box else []
    cells = {e.attrs.get("id"): e for e in elements if e.tag == "td" and "cell" in e.classes()}
    total = 0
    for name, report in shown.items():
        if report.get("kind") not in VERDICT_KINDS:
            continue
        failing = [r for r in report.get("runs", []) if not r["expected"]]
        total += len(failing)
        mine = [e for e in items if e.attrs.get("data-report") == name]
        if len(mine) != min(len(failing), PER_REPORT):
            fail(f"{name}: {len(mine)} failures listed at the top, {len(failing)} failing runs")
        more = [e for e in box.walk() if "more" in e.classes() and e.ancestor(lambda x: x.attrs.get("data-report") == name)]
        if (len(failing) > PER_REPORT) != bool(more) or (more and f"and {len(failing) - PER_REPORT} more" not in more[0].text):
            fail(f"{name}: {len(failing)} failures, the 'more' line is {[m.text for m in more]}")
        keys = {(r["problem"], r["program"], r["case"]): r for r in failing}
        for e in mine:
            a = e.attrs
            run = keys.get((a.get("data-problem"), a.get("data-program"), a.get("data-case")))
            if run is None:
                fail(f"{name}: the failure listed at the top {a} is not a failing run")
                continue
            if (a.get("data-verdict"), a.get("data-detail")) != (run["verdict"], run["detail"]):
                fail(f"{name}: the failure at the top {a} differs from {run}")
            for words in (run["problem"].upper(), run["program"], run["case"], run["verdict"], run["detail"]):
                if words not in e.text:
                    fail(f"{name}: the failure at the top {e.text!r} does not show {words!r}")
            links = [c for c in e.children if c.tag == "a"]
            cell = cells.get(a.get("data-cell"))
            if not links or links[0].attrs.get("href") != "#" + a.get("data-cell", "") or cell is None or \
                    (cell.attrs.get("data-report"), cell.attrs.get("data-program"), cell.attrs.get("data-case")) != (
                        name, run["program"], run["case"]):
                fail(f"{name}: the failure at the top {a} does not link to its cell")
    heading = [e for e in box.children if e.tag == "h2"] if box else []
    if not heading or (total and f"Failures ({total})" != heading[0].text):
        fail(f"the failures' heading is {[h.text for h in heading]}, {total} failures")


# ---- what changed since the previous report ----

# Hand-worked from fixture/cases.json and cases.previous.json: CPU totals over the cases both ran
# (runs MISSING in either left out), moved when more than 1.5x and more than 20 ms apart.
FIXTURE_VERDICT_CHANGES = {("e", "e_minmax_queue", "e/big_window", "OK", "WRONG"),
                           ("k", "k_greedy_slow", "k/small", "OK", "MISSING")}
FIXTURE_TIME_CHANGES = {("e", "e_minmax_queue"): (0.613, 1.513),   # 2.5x slower
                        ("k", "k_dp"): (3.901, 1.311),             # 3x faster
                        ("d", "d_sample_search"): (0.02, 0.05)}    # 2.5x and 30 ms; d_three_shapes' 2.5x is 15 ms


def want_changes(report, previous):
    """An independent reading of the two reports: the verdicts that differ, and the programs whose
    CPU total over the shared runs moved beyond the noise."""
    def outcome(r):
        return r["verdict"] + (" (expected)" if r["verdict"] == "TIME" and r["expected"] else "")
    before = {(r["problem"], r["program"], r["case"]): r for r in previous.get("runs", [])}
    verdicts, totals = set(), {}
    for r in report.get("runs", []):
        old = before.get((r["problem"], r["program"], r["case"]))
        if old is None:
            continue
        if outcome(old) != outcome(r):
            verdicts.add((r["problem"], r["program"], r["case"], outcome(old), outcome(r)))
        if "MISSING" not in (r["verdict"], old["verdict"]):
            t = totals.setdefault((r["problem"], r["program"]), [0.0, 0.0])
            t[0] += old["cpu_s"]
            t[1] += r["cpu_s"]
    times = {k: tuple(t) for k, t in totals.items() if max(t) > 1.5 * min(t) and abs(t[0] - t[1]) > 0.02}
    return verdicts, times


def check_changes(name, report, previous, elements):
    boxes = [e for e in elements if "changes" in e.classes() and e.attrs.get("data-report") == name]
    if previous is None:
        if boxes:
            fail(f"{name}: a changes view without a previous report")
        return
    if len(boxes) != 1 or boxes[0].attrs.get("data-previous") != name + ".previous":
        fail(f"{name}: {len(boxes)} changes views for {name}.previous.json")
        return
    box = boxes[0]
    verdicts = {(r.attrs.get("data-problem"), r.attrs.get("data-program"), r.attrs.get("data-case"),
                 r.attrs.get("data-before"), r.attrs.get("data-now"))
                for r in box.walk() if r.tag == "tr" and r.ancestor(lambda x: "verdict-changes" in x.classes())
                and "data-program" in r.attrs}
    times = {(r.attrs.get("data-problem"), r.attrs.get("data-program")): (number(r.attrs, "data-before-s"),
                                                                           number(r.attrs, "data-now-s"))
             for r in box.walk() if r.tag == "tr" and r.ancestor(lambda x: "time-changes" in x.classes())
             and "data-program" in r.attrs}
    if report.get("kind") == "bench":
        return
    want_v, want_t = want_changes(report, previous)
    if not real_mode and (want_v, set(want_t)) != (FIXTURE_VERDICT_CHANGES, set(FIXTURE_TIME_CHANGES)):
        fail(f"{name}: the comparison gives {want_v} {want_t}, worked by hand {FIXTURE_VERDICT_CHANGES} {FIXTURE_TIME_CHANGES}")
    if verdicts != want_v:
        fail(f"{name}: verdict changes shown {verdicts}, want {want_v}")
    if set(times) != set(want_t) or any(abs(times[k][0] - want_t[k][0]) > 1e-9 or abs(times[k][1] - want_t[k][1]) > 1e-9
                                        for k in want_t if k in times):
        fail(f"{name}: time changes shown {times}, want {want_t}")
    if "more than 1.5× and more than 20 ms" not in box.text:
        fail(f"{name}: the changes view does not state the noise rule")
    if not want_v and not any("no-verdict-change" in e.classes() for e in box.walk()):
        fail(f"{name}: no verdict changed, and the view does not say so")


# ---- a stress run's own table ----

# Hand-worked from fixture/stress-e.json: runs, verdicts, =ref, accepted, rejected, undecided,
# checked, first failure, shrunk case.
FIXTURE_STRESS = {
    "amplitude": ("3", "3 OK", "3", "3", "0", "0", "3/3 (100%)", "", ""),
    "e_minmax_queue": ("2", "1 OK, 1 WRONG", "1", "1", "1", "0", "2/2 (100%)", "test 1 (seed 6)",
                       "/tmp/stress-out/seed-5/e_minmax_queue/case"),
    "e_op_tree": ("3", "3 OK", "2", "1", "0", "2", "1/3 (33%)", "", ""),
}


def check_stress(name, report, elements):
    tables = [e for e in elements if e.tag == "table" and "stress-summary" in e.classes() and e.attrs.get("data-report") == name]
    letters = sorted({r["problem"] for r in report.get("runs", [])})
    if sorted(t.attrs.get("data-problem") for t in tables) != letters:
        fail(f"{name}: stress tables for {[t.attrs.get('data-problem') for t in tables]}, problems {letters}")
    for t in tables:
        rows = {r.attrs["data-program"]: r for r in t.walk() if r.tag == "tr" and "data-program" in r.attrs}
        programs = sorted({r["program"] for r in report["runs"] if r["problem"] == t.attrs["data-problem"]})
        if sorted(rows) != programs:
            fail(f"{name}: stress table rows {sorted(rows)}, programs {programs}")
        for program, r in rows.items():
            mine = [x for x in report["runs"] if x["program"] == program and x["problem"] == t.attrs["data-problem"]]
            finding = next((x["finding"] for x in mine if x.get("finding")), "")
            if r.attrs.get("data-finding") != finding:
                fail(f"{name} {program}: the table's shrunk case {r.attrs.get('data-finding')!r}, JSON {finding!r}")
            links = [a for a in r.walk() if a.tag == "a" and "finding" in a.classes()]
            if finding and (len(links) != 1 or links[0].text != finding or not links[0].attrs.get("href", "").endswith(
                    finding.split("/")[-1])):
                fail(f"{name} {program}: no link to the shrunk case {finding}: {[a.attrs for a in links]}")
            if real_mode and finding and not (Path(finding) / "in").is_file():
                fail(f"{name} {program}: the shrunk case {finding} has no input")
            if not real_mode:
                cells, want = [c.text for c in r.children], FIXTURE_STRESS[program]
                if tuple(cells[1:8]) != want[:7] or cells[9] != want[8] or r.attrs.get("data-failure") != want[7] or \
                        not cells[8].startswith(want[7]) or (want[7] == "") != (cells[8] == ""):
                    fail(f"{name} {program}: the stress table shows {cells}, want {want}")
        # The per-test rows are folded below the table.
        matrix = next((e for e in elements if e.tag == "table" and "matrix" in e.classes()
                       and e.attrs.get("data-report") == name and e.attrs.get("data-problem") == t.attrs["data-problem"]), None)
        if matrix is None or matrix.ancestor(lambda x: x.tag == "details") is None:
            fail(f"{name}: the per-test rows of problem {t.attrs['data-problem']} are not folded")


def check_target(out):
    """dom-target.html: the page opened at a stress failure's cell (#cell-N, as the failures at the
    top link to it): the cell picked, its folded section open, its run in the details row below."""
    tree = Tree()
    tree.feed((out / "dom-target.html").read_text(encoding="utf-8"))
    elements = list(tree.root.walk())
    target = (out / "target").read_text().strip()
    cell = next((e for e in elements if e.attrs.get("id") == target), None)
    if cell is None or "selected" not in cell.classes():
        fail(f"#{target}: the cell is not picked: {cell.attrs if cell else None}")
        return
    fold = cell.ancestor(lambda x: x.tag == "details")
    if fold is not None and "open" not in fold.attrs:
        fail(f"#{target}: its folded rows stay closed")
    d = next_sibling(cell.parent)
    picked = [e for e in d.walk() if "picked" in e.classes()] if d is not None else []
    if len(picked) != 1 or picked[0].attrs.get("data-cell") != target or picked[0].text != cell.attrs.get("title"):
        fail(f"#{target}: the details row holds {[p.text for p in picked]}, the cell's run is {cell.attrs.get('title')!r}")


def first_stress_failure(out):
    """The cell a stress report's first failure at the top links to, for page.sh to open."""
    tree = Tree()
    tree.feed((out / "dom.html").read_text(encoding="utf-8"))
    for e in tree.root.walk():
        if e.tag == "li" and "failure" in e.classes() and e.attrs.get("data-report", "").startswith("stress"):
            return e.attrs.get("data-cell")
    return ""


# ---- the screenshot ----

def png_pixels(path):
    """The RGB(A) rows of an 8-bit, non-interlaced PNG, as (width, height, channels, bytes)."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"PNG of depth {depth}, colour type {colour}, interlace {interlace}")
    n = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(idat), width * n
    out, prev = bytearray(), bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(n, stride):
                line[i] = (line[i] + line[i - n]) & 255
        elif kind == 2:
            line = bytearray((x + b) & 255 for x, b in zip(line, prev))
        elif kind == 3:
            for i in range(stride):
                line[i] = (line[i] + ((line[i - n] if i >= n else 0) + prev[i]) // 2) & 255
        elif kind == 4:
            for i in range(stride):
                a, b, c = (line[i - n], prev[i], prev[i - n]) if i >= n else (0, prev[i], 0)
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out += line
        prev = line
    return width, height, n, bytes(out)


def check_screenshot(path, real=False):
    if not path.exists():
        fail("no screenshot")
        return
    width, height, n, pixels = png_pixels(path)
    colours = Counter(pixels[i:i + 3] for i in range(0, len(pixels), n * 7))  # a sample of the pixels
    if len(colours) < 20:
        fail(f"screenshot {width}x{height} looks blank: {len(colours)} colours")
    if real:
        return
    # The verdict colours of WRONG, MEMORY and CRASH cells and the slow programs' expected TIME.
    for rgb in ((0xd5, 0x5e, 0x00), (0x00, 0x72, 0xb2), (0xcc, 0x79, 0xa7), (0xcd, 0xee, 0xe2)):
        if bytes(rgb) not in colours:
            fail(f"screenshot: no pixel of colour #{bytes(rgb).hex()}")


# ---- the JUnit file ----

def check_junit(path):
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        fail(f"junit: {path.name} does not parse: {e}")
        return
    if root.tag != "testsuites" or [root.get(k) for k in ("tests", "failures", "errors", "skipped", "time")] != [
            "7", "4", "0", "1", "3.617"]:
        fail(f"junit: <{root.tag} {root.attrib}>")
    suites = root.findall("testsuite")
    want = [("cases e", "4", "3", "0", "2.116"), ("cases k", "3", "1", "1", "1.501"), ("empty", "0", "0", "0", "0.000")]
    got = [(s.get("name"), s.get("tests"), s.get("failures"), s.get("skipped"), s.get("time")) for s in suites]
    if got != want:
        fail(f"junit: suites {got}, want {want}")
    cases = {(c.get("classname"), c.get("name")): c for c in root.iter("testcase")}
    crash = cases.get(("e.e_sparse_table", "e/single"))
    if crash is None or crash.find("failure") is None:
        fail("junit: the CRASH case or its failure is missing")
    else:
        f = crash.find("failure")
        if (f.get("type"), f.get("message"), f.text) != ("CRASH", "signal 11 \\x01\\x1b end", "signal 11 \\x01\\x1b end"):
            fail(f"junit: CRASH failure {f.attrib} {f.text!r}")
        out = crash.findtext("system-out")
        want_out = ("stderr: </system-out> ]]> <&\"'> \x7f \\x80 \\xc0\\xaf \\xed\\xa0\\x80 \\xef\\xbf\\xbe \\xe2\\x82 "
                    "|\r\n\t|")
        if out != want_out:
            fail(f"junit: system-out {out!r}, want {want_out!r}")
    wrong = cases.get(("e.e_minmax_queue", "e/big_window"))
    if wrong is None or wrong.find("failure") is None or \
            wrong.find("failure").get("message") != 'line 1: expected "7", got "6"\tand\nmore':
        fail("junit: the WRONG failure's message did not keep its tab and line feed")
    skipped = cases.get(("k.k_greedy_slow", "k/chain"))
    if skipped is None or skipped.find("failure") is not None or \
            skipped.find("skipped") is None or skipped.find("skipped").get("message") != "slow program: TIME expected":
        fail("junit: the skipped case is not a bare <skipped> with its message")
    if ("k.k_dp", "caf\u00e9 \u20ac \U0001f600 \\xff") not in cases:
        fail(f"junit: the UTF-8 name was not kept, or the stray byte not replaced: {sorted(cases)}")
    passed = cases.get(("e.amplitude", "e/basic"))
    if passed is None or len(passed) != 0 or passed.get("time") != "0.012":
        fail("junit: the passing case is not a bare <testcase> of 0.012 s")


def check_real_junit(out, reports):
    """Every JUnit file parses, and counts one test case per run of the report beside it."""
    for p in sorted(out.glob("*.xml")):
        try:
            root = ET.parse(p).getroot()
        except ET.ParseError as e:
            fail(f"junit: {p.name} does not parse: {e}")
            continue
        cases = root.findall(".//testcase")
        failures = root.findall(".//testcase/failure")
        report = reports.get(p.stem, {})
        runs = report.get("runs", report.get("results"))
        if runs is not None and report.get("kind") != "bench" and len(cases) != len(runs):
            fail(f"junit: {p.name} has {len(cases)} test cases for {len(runs)} runs")
        if report.get("kind") in VERDICT_KINDS and len(failures) != sum(1 for r in runs if not r["expected"]):
            fail(f"junit: {p.name} has {len(failures)} failures")
        if root.attrib.get("failures") != str(len(failures)):
            fail(f"junit: {p.name} says failures={root.attrib.get('failures')}, holds {len(failures)}")


real_mode = False


def main():
    global real_mode
    if sys.argv[1] == "--target":
        print(first_stress_failure(Path(sys.argv[2])))
        return 0
    real = real_mode = sys.argv[1] == "--real"
    out = Path(sys.argv[-1])
    reports, unreadable = {}, []
    for p in sorted(out.glob("*.json")):
        try:
            reports[p.stem] = json.loads(p.read_text(encoding="utf-8"))
        except json.JSONDecodeError:
            unreadable.append(p.stem)
    if not unreadable and not real:
        fail("the fixture has no unreadable report")

    page = (out / "index.html").read_text(encoding="utf-8")
    # Nothing in the embedded JSON may end its element, nor start a comment that hides the real end.
    if len(re.findall(r"</script", page, re.I)) != len(reports) + len(unreadable) + 1 or "<!--" in page:
        fail("index.html: an embedded report can end its script element early")
    if re.search(r"\b(src|href)\s*=\s*[\"']?(https?:|//)", page, re.I) or "@import" in page or "url(" in page:
        fail("index.html refers to something outside itself")

    tree = Tree()
    tree.feed((out / "dom.html").read_text(encoding="utf-8"))
    elements = list(tree.root.walk())
    # <name>.previous.json, the report <name>.json replaced, is embedded for the comparison only.
    previous = {n: r for n, r in reports.items() if n.endswith(".previous") and n[:-len(".previous")] in reports}
    shown = {n: r for n, r in reports.items() if n not in previous}
    if not real and not previous:
        fail("the fixture has no previous report")
    main_el = next((e for e in elements if e.attrs.get("id") == "report"), None)
    if main_el is None or main_el.attrs.get("data-rendered") != str(len(shown) + len(unreadable)):
        fail(f"the page's script did not finish: <main> is {main_el.attrs if main_el else None}")
    for e in elements:
        if "draw-error" in e.classes() or ("error" in e.classes() and not {"unknown-kind", "unreadable"} & set(e.classes())):
            fail(f"the page shows an error: {e.text!r}")
    for name in unreadable:
        marked = [e for e in elements if "unreadable" in e.classes() and e.parent.attrs.get("data-report") == name]
        if len(marked) != 1 or f"cannot read {name}.json" not in marked[0].text:
            fail(f"{name}: not shown as unreadable")

    order = [e.attrs.get("data-report") for e in elements if e.tag == "section" and "report" in e.classes()]
    if order != by_file_name([*shown, *unreadable]):
        fail(f"reports drawn in the order {order}, not by name")
    blocks = {e.attrs["id"][5:]: e for e in elements if e.tag == "script" and e.attrs.get("type") == "application/json"}
    if sorted(blocks) != sorted([*reports, *unreadable]):
        fail(f"embedded reports {sorted(blocks)}, files {sorted(reports)}")
    for name, report in reports.items():
        if name in blocks and json.loads(blocks[name].text) != report:
            fail(f"{name}: the embedded JSON does not read back as the file")
        if name in previous:
            continue
        if real and (not HASH.match(str(report.get("commit"))) or not isinstance(report.get("dirty"), bool)
                     or not STARTED.match(str(report.get("started")))):
            fail(f"{name}: no commit, dirty flag or start recorded: {report.get('commit')!r} "
                 f"{report.get('dirty')!r} {report.get('started')!r}")
        check_changes(name, report, reports.get(name + ".previous"), elements)
        sections = [e for e in elements if e.tag == "section" and e.attrs.get("data-report") == name]
        if len(sections) != 1 or sections[0].attrs.get("data-kind") != report.get("kind"):
            fail(f"{name}: {len(sections)} sections of kind {[s.attrs.get('data-kind') for s in sections]}")
            continue
        kind = report.get("kind")
        if kind == "stress":
            check_stress(name, report, elements)
        if kind in VERDICT_KINDS:
            check_verdicts(name, report, elements)
        elif kind == "bench":
            check_bench(name, report, elements)
        elif f'unknown report kind "{kind}"' not in sections[0].text:
            fail(f"{name}: kind {kind!r} is not shown as unknown")
    if not real and not any(r.get("kind") not in VERDICT_KINDS + ("bench",) for r in reports.values()):
        fail("the fixture has no report of an unknown kind")
    check_top(shown, unreadable, elements)
    if (out / "dom-target.html").exists():
        check_target(out)
    elif not real:
        fail("no dom-target.html: the page was not opened at a cell")
    if not real:
        if checked_times != set(FIXTURE_TIMES):
            fail(f"cells worked by hand but not drawn: {set(FIXTURE_TIMES) - checked_times}")
        if checked_headers != set(FIXTURE_HEADERS):
            fail(f"headers worked by hand but not drawn: {set(FIXTURE_HEADERS) - checked_headers}")

    check_screenshot(out / "shot.png", real)
    if real:
        check_real_junit(out, reports)
    else:
        check_junit(out / "junit.xml")

    for p in problems:
        print("FAIL:", p)
    cells = sum(len(r.get("runs", [])) for r in reports.values())
    markers = sum(2 * len([x for x in r.get("results", []) if "size" in x]) for r in reports.values())
    print(f"report page: {len(reports)} reports and {len(unreadable)} unreadable, {cells} cells, {markers} markers checked; "
          f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
