#!/usr/bin/env python3
"""Compares the report page as a browser drew it with the JSON reports it was made from, and checks
the JUnit file written next to it.

usage: check.py [--real] OUT_DIR
With --real the reports are a real run's (the judge's own files): only what holds for any report is
checked, not the hand-made fixture's particular contents (an unreadable file, an unknown kind, the
fixture's colours and JUnit counts); every *.xml there must parse as JUnit.
OUT_DIR holds the reports (*.json), index.html, dom.html (the DOM after the page's script ran),
shot.png (a screenshot) and junit.xml. Prints every mismatch; exit 1 when there is any.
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
        if c.text != symbol:
            fail(f"{name} {key}: symbol {c.text!r}, want {symbol!r}")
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
        if any(len(h.text) > 10 for h in heads):
            fail(f"{name} {letter}: a column header longer than 10 characters: {[h.text for h in heads]}")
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


def main():
    real = sys.argv[1] == "--real"
    out = Path(sys.argv[-1])
    reports, unreadable = {}, []
    for p in sorted(out.glob("*.json")):
        try:
            reports[p.stem] = json.loads(p.read_text())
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
    main_el = next((e for e in elements if e.attrs.get("id") == "report"), None)
    if main_el is None or main_el.attrs.get("data-rendered") != str(len(reports) + len(unreadable)):
        fail(f"the page's script did not finish: <main> is {main_el.attrs if main_el else None}")
    for e in elements:
        if "draw-error" in e.classes() or ("error" in e.classes() and not {"unknown-kind", "unreadable"} & set(e.classes())):
            fail(f"the page shows an error: {e.text!r}")
    for name in unreadable:
        shown = [e for e in elements if "unreadable" in e.classes() and e.parent.attrs.get("data-report") == name]
        if len(shown) != 1 or f"cannot read {name}.json" not in shown[0].text:
            fail(f"{name}: not shown as unreadable")

    order = [e.attrs.get("data-report") for e in elements if e.tag == "section"]
    if order != sorted([*reports, *unreadable]):
        fail(f"reports drawn in the order {order}, not by name")
    blocks = {e.attrs["id"][5:]: e for e in elements if e.tag == "script" and e.attrs.get("type") == "application/json"}
    if sorted(blocks) != sorted([*reports, *unreadable]):
        fail(f"embedded reports {sorted(blocks)}, files {sorted(reports)}")
    for name, report in reports.items():
        if name in blocks and json.loads(blocks[name].text) != report:
            fail(f"{name}: the embedded JSON does not read back as the file")
        sections = [e for e in elements if e.tag == "section" and e.attrs.get("data-report") == name]
        if len(sections) != 1 or sections[0].attrs.get("data-kind") != report.get("kind"):
            fail(f"{name}: {len(sections)} sections of kind {[s.attrs.get('data-kind') for s in sections]}")
            continue
        kind = report.get("kind")
        if kind in VERDICT_KINDS:
            check_verdicts(name, report, elements)
        elif kind == "bench":
            check_bench(name, report, elements)
        elif f'unknown report kind "{kind}"' not in sections[0].text:
            fail(f"{name}: kind {kind!r} is not shown as unknown")
    if not real and not any(r.get("kind") not in VERDICT_KINDS + ("bench",) for r in reports.values()):
        fail("the fixture has no report of an unknown kind")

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
