#!/usr/bin/env python3
"""Re-reads contest packages (judge export) and checks them against the package format's rules,
without network: the layout and file names, problem.yaml's keys and limits, the samples and tests,
the input validator's status on every input, the output validator (or the exact comparison) on every
answer, the zip against the folder, and each submission's verdict folder, reproduced by compiling
its single-file source alone and running it on standard streams, judged as a contest system judges
(the first test that is not accepted decides, samples first, then in name order).

usage: check_package.py <packages dir> <letter>... [--cxx g++] [--jobs N]
Prints one line per fault, "<letter>: <fault>", and exits 1 when there is any."""

import concurrent.futures
import math
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import zipfile

NAME = re.compile(r"^[a-zA-Z0-9_][a-zA-Z0-9_.-]*$")
UUID = re.compile(r"^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
TOP = {"problem.yaml", ".timelimit", "statement", "data", "input_validators", "output_validator", "submissions"}
# The keys of problem.yaml in format version 2023-07-draft, and of its limits.
YAML_KEYS = {"problem_format_version", "type", "name", "uuid", "version", "credits", "source", "license",
             "rights_owner", "embargo_until", "limits", "keywords", "languages", "allow_file_writing", "constants"}
LIMIT_KEYS = {"time_multipliers", "time_limit", "time_resolution", "memory", "output", "code", "compilation_time",
              "compilation_memory", "validation_time", "validation_memory", "validation_output", "validation_passes"}
FOLDERS = {"accepted": "ACCEPTED", "wrong_answer": "WRONG_ANSWER", "time_limit_exceeded": "TIME_LIMIT_EXCEEDED",
           "run_time_error": "RUN_TIME_ERROR", "mixed": None}
VALID, INVALID = 42, 43


def read_yaml(text):
    """The subset of YAML problem.yaml is written in: key: value lines, one level of two-space
    indented maps. Returns (dict, errors)."""
    top, errors, current = {}, [], None
    for n, line in enumerate(text.split("\n"), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        m = re.match(r"^( *)([A-Za-z_][A-Za-z0-9_]*):(?: (.*))?$", line)
        if not m or len(m.group(1)) not in (0, 2):
            errors.append(f"problem.yaml line {n}: not a key: value line")
            continue
        indent, key, value = len(m.group(1)), m.group(2), (m.group(3) or "").strip()
        if indent == 0:
            if key in top:
                errors.append(f"problem.yaml: {key} given twice")
            top[key] = value if value else {}
            current = key if not value else None
        elif current is None:
            errors.append(f"problem.yaml line {n}: an indented key outside a map")
        else:
            top[current][key] = value
    return top, errors


def number(text):
    try:
        v = float(text)
        return v if math.isfinite(v) else None
    except ValueError:
        return None


def unquote(text):
    if len(text) >= 2 and text[0] == text[-1] == '"':
        return text[1:-1].replace('\\"', '"').replace("\\\\", "\\")
    return text


class Problem:
    def __init__(self, root, letter, cxx, work):
        self.root, self.letter, self.cxx, self.work = root, letter, cxx, work
        self.dir = os.path.join(root, letter)
        self.faults = []
        self.time_limit = self.memory = None
        self.tests = []  # (name, in path, ans path), samples first, then secret, each in name order

    def fault(self, text):
        self.faults.append(f"{self.letter}: {text}")

    # ---------------------------------------------------------------------------------------
    def layout(self):
        if not os.path.isdir(self.dir):
            return self.fault(f"no package folder {self.dir}")
        for entry in sorted(os.listdir(self.dir)):
            if entry not in TOP:
                self.fault(f"unknown entry {entry} at the package's top")
        for base, dirs, files in os.walk(self.dir):
            for n in dirs + files:
                if n != ".timelimit" and not NAME.match(n):
                    self.fault(f"{os.path.relpath(os.path.join(base, n), self.dir)}: a name the format does not take")
        text = self.read("problem.yaml")
        if text is None:
            return self.fault("no problem.yaml")
        y, errors = read_yaml(text)
        for e in errors:
            self.fault(e)
        for k in y:
            if k not in YAML_KEYS:
                self.fault(f"problem.yaml: unknown key {k}")
        if y.get("problem_format_version") != "2023-07-draft":
            self.fault("problem.yaml: problem_format_version is not 2023-07-draft")
        if not unquote(str(y.get("name", ""))):
            self.fault("problem.yaml: no name")
        if not UUID.match(str(y.get("uuid", ""))):
            self.fault("problem.yaml: no uuid of the form 8-4-4-4-12 hexadecimal digits")
        limits = y.get("limits")
        if not isinstance(limits, dict):
            return self.fault("problem.yaml: no limits")
        for k in limits:
            if k not in LIMIT_KEYS:
                self.fault(f"problem.yaml: unknown key limits.{k}")
        self.time_limit = number(limits.get("time_limit", ""))
        if not self.time_limit or self.time_limit <= 0:
            self.fault("problem.yaml: limits.time_limit is not a positive number of seconds")
        for k in ("memory", "output"):
            if not re.match(r"^[1-9][0-9]*$", limits.get(k, "")):
                self.fault(f"problem.yaml: limits.{k} is not a positive number of MiB")
        self.memory = int(limits["memory"]) if re.match(r"^[1-9][0-9]*$", limits.get("memory", "")) else None
        tl = self.read(".timelimit")
        if tl is None or number(tl.strip()) != self.time_limit:
            self.fault(".timelimit does not give limits.time_limit")
        statement = self.read("statement/problem.en.tex")
        if statement is None:
            self.fault("no statement (statement/problem.en.tex)")
        else:
            if "\\problemname{" not in statement:
                self.fault("statement/problem.en.tex: no \\problemname")
            for m in re.finditer(r"@[A-Za-z_][A-Za-z0-9_]*@", statement):
                self.fault(f"statement/problem.en.tex: placeholder {m.group(0)} left")
        self.checker = os.path.isdir(os.path.join(self.dir, "output_validator"))
        testdata = self.read("data/testdata.yaml")
        if self.checker and testdata is not None and "output_validator_flags" in testdata:
            self.fault("data/testdata.yaml: flags for the default comparison beside an output validator")
        if not self.checker:
            flags = re.search(r"^output_validator_flags: *(.*)$", testdata or "", re.M)
            words = set(flags.group(1).split()) if flags else set()
            if words != {"case_sensitive", "space_change_sensitive"}:
                self.fault("data/testdata.yaml: no output_validator_flags: case_sensitive space_change_sensitive")
        for kind in ("sample", "secret"):
            folder = os.path.join(self.dir, "data", kind)
            names = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
            ins = sorted(n[:-3] for n in names if n.endswith(".in"))
            if not ins:
                self.fault(f"no {kind}" + (" (data/sample holds no test)" if kind == "sample" else " test"))
            for n in names:
                stem, dot, ext = n.rpartition(".")
                if ext not in ("in", "ans", "desc") or not dot:
                    self.fault(f"data/{kind}/{n}: not a .in, .ans or .desc file")
                elif stem not in ins:
                    self.fault(f"data/{kind}/{n}: no {stem}.in beside it")
            for t in ins:
                ans = os.path.join(folder, t + ".ans")
                if not os.path.isfile(ans):
                    self.fault(f"data/{kind}/{t}.in: no .ans")
                    continue
                data = open(ans, "rb").read()
                if b"\r" in data or (data and not data.endswith(b"\n")):
                    self.fault(f"data/{kind}/{t}.ans: not LF line ends with a final LF")
                self.tests.append((f"{kind}/{t}", os.path.join(folder, t + ".in"), ans))

    def read(self, rel):
        p = os.path.join(self.dir, rel)
        return open(p, encoding="utf-8", errors="replace").read() if os.path.isfile(p) else None

    def zip_matches(self):
        path = os.path.join(self.root, self.letter + ".zip")
        try:
            with zipfile.ZipFile(path) as z:
                if z.testzip() is not None:
                    return self.fault(f"{self.letter}.zip: a file's CRC does not match")
                names = sorted(n for n in z.namelist() if not n.endswith("/"))
                files = sorted(os.path.relpath(os.path.join(b, f), self.dir).replace(os.sep, "/")
                               for b, _, fs in os.walk(self.dir) for f in fs)
                if names != files:
                    return self.fault(f"{self.letter}.zip does not hold the folder's files")
                for n in names:
                    if z.read(n) != open(os.path.join(self.dir, n), "rb").read():
                        self.fault(f"{self.letter}.zip: {n} differs from the folder's")
        except (OSError, zipfile.BadZipFile) as e:
            self.fault(f"{self.letter}.zip: not a readable zip ({e})")

    # ---------------------------------------------------------------------------------------
    def compile(self, source, name):
        """The single-file source compiled alone, in a folder with nothing else; the binary or None."""
        folder = tempfile.mkdtemp(dir=self.work)
        shutil.copy(source, folder)
        binary = os.path.join(folder, name)
        r = subprocess.run([self.cxx, "-O2", "-std=gnu++20", "-o", binary, os.path.basename(source)], cwd=folder,
                           capture_output=True, text=True)
        if r.returncode != 0:
            first = (r.stderr.strip().split("\n") or [""])[0]
            self.fault(f"{os.path.relpath(source, self.dir)} does not compile alone: {first}")
            return None
        return binary

    def run(self, argv, stdin_path, cpu_limit=None, cwd=None):
        """(status or -signal, cpu seconds, stdout bytes)."""
        def limits():
            if cpu_limit:
                soft = int(math.ceil(cpu_limit))
                resource.setrlimit(resource.RLIMIT_CPU, (soft, soft + 1))
            if self.memory:
                resource.setrlimit(resource.RLIMIT_AS, (self.memory << 20, self.memory << 20))
        with open(stdin_path, "rb") as stdin, tempfile.TemporaryFile(dir=self.work) as out:
            p = subprocess.Popen(argv, stdin=stdin, stdout=out, stderr=subprocess.DEVNULL, preexec_fn=limits, cwd=cwd)
            _, status, usage = os.wait4(p.pid, 0)
            p.returncode = 0
            out.seek(0)
            code = os.waitstatus_to_exitcode(status)
            return code, usage.ru_utime + usage.ru_stime, out.read()

    def validators(self, pool):
        folder = os.path.join(self.dir, "input_validators")
        names = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
        if not names:
            return self.fault("no input validator")
        binaries = []
        for n in names:
            sources = [f for f in sorted(os.listdir(os.path.join(folder, n))) if f.endswith(".cpp")]
            if len(sources) != 1:
                self.fault(f"input_validators/{n}: not one .cpp source")
                continue
            b = self.compile(os.path.join(folder, n, sources[0]), n)
            if b:
                binaries.append((n, b))
        runs = [(n, t, pool.submit(self.run, [b], t[1])) for n, b in binaries for t in self.tests]
        for n, t, f in runs:
            code = f.result()[0]
            if code != VALID:
                self.fault(f"input_validators/{n} exits {code} on data/{t[0]}.in (42 for a valid input)")
        self.output_validator = None
        if self.checker:
            sources = [f for f in sorted(os.listdir(os.path.join(self.dir, "output_validator"))) if f.endswith(".cpp")]
            if len(sources) != 1:
                return self.fault("output_validator/: not one .cpp source")
            self.output_validator = self.compile(os.path.join(self.dir, "output_validator", sources[0]), "output_validator")
            if not self.output_validator:
                return
            runs = [(t, pool.submit(self.judge_answer, t, t[2])) for t in self.tests]
            for t, f in runs:
                verdict, message = f.result()
                if verdict != "AC":
                    self.fault(f"output_validator rejects data/{t[0]}.ans as the team's output ({message})")

    def judge_answer(self, test, team_path):
        """AC or WA, and the judge's message, of an output against a test."""
        if not self.checker:
            same = open(team_path, "rb").read() == open(test[2], "rb").read()
            return ("AC" if same else "WA"), "" if same else "differs from the .ans"
        feedback = tempfile.mkdtemp(dir=self.work)
        code, _, _ = self.run([self.output_validator, test[1], test[2], feedback], team_path)
        message = ""
        if os.path.isfile(os.path.join(feedback, "judgemessage.txt")):
            message = open(os.path.join(feedback, "judgemessage.txt"), errors="replace").read().strip()
        shutil.rmtree(feedback, ignore_errors=True)
        if code not in (VALID, INVALID):
            return "JE", f"the output validator exits {code}"
        return ("AC" if code == VALID else "WA"), message

    def verdict_of(self, binary):
        """The contest verdict of a program, the first test that is not accepted deciding."""
        for t in self.tests:
            code, cpu, output = self.run([binary], t[1], cpu_limit=1.5 * self.time_limit, cwd=os.path.dirname(binary))
            if cpu > self.time_limit:
                return "TIME_LIMIT_EXCEEDED", t[0], cpu
            if code != 0:
                return "RUN_TIME_ERROR", t[0], cpu
            out = os.path.join(os.path.dirname(binary), "team_output")
            with open(out, "wb") as f:
                f.write(output)
            verdict, _ = self.judge_answer(t, out)
            if verdict == "JE":
                return "JUDGE_ERROR", t[0], cpu
            if verdict != "AC":
                return "WRONG_ANSWER", t[0], cpu
        return "ACCEPTED", "", 0

    def submissions(self, pool):
        folder = os.path.join(self.dir, "submissions")
        work = []
        for kind in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            if kind not in FOLDERS:
                self.fault(f"submissions/{kind}: not a verdict folder")
                continue
            for f in sorted(os.listdir(os.path.join(folder, kind))):
                path = os.path.join(folder, kind, f)
                if not f.endswith(".cpp"):
                    self.fault(f"submissions/{kind}/{f}: not a .cpp source")
                    continue
                expected = {FOLDERS[kind]} if FOLDERS[kind] else None
                if kind == "mixed":
                    m = re.search(r"@EXPECTED_RESULTS@: *([A-Z_, ]+)", open(path, errors="replace").read())
                    expected = {w.strip() for w in m.group(1).split(",") if w.strip()} if m else set()
                    if not expected:
                        self.fault(f"submissions/mixed/{f}: no @EXPECTED_RESULTS@ line")
                work.append((kind, f, path, expected))
        if not any(k == "accepted" for k, *_ in work) and not any(
                e and "ACCEPTED" in e for k, _, _, e in work if k == "mixed"):
            self.fault("no submission is expected to be accepted")
        binaries = list(pool.map(lambda w: self.compile(w[2], w[1][:-4]), work))
        results = [pool.submit(self.verdict_of, b) if b else None for b in binaries]
        for (kind, f, _, expected), r in zip(work, results):
            if not r or expected is None:
                continue
            verdict, test, cpu = r.result()
            if verdict not in expected:
                where = f" on data/{test}" + (f" ({cpu:.2f} s)" if verdict == "TIME_LIMIT_EXCEEDED" else "") if test else ""
                self.fault(f"submissions/{kind}/{f}: {verdict}{where}, expected {', '.join(sorted(expected))}")
            if kind == "time_limit_exceeded" and verdict == "TIME_LIMIT_EXCEEDED" and cpu <= 1.5 * self.time_limit:
                self.fault(f"submissions/{kind}/{f}: out of time on data/{test} within 1.5 x the limit ({cpu:.2f} s)")


def main():
    args = sys.argv[1:]
    cxx, jobs = "g++", int(os.environ.get("JUDGE_JOBS", "2"))
    if "--cxx" in args:
        i = args.index("--cxx")
        cxx = args[i + 1]
        del args[i:i + 2]
    if "--jobs" in args:
        i = args.index("--jobs")
        jobs = int(args[i + 1])
        del args[i:i + 2]
    if len(args) < 2:
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    root, letters = args[0], args[1:]
    faults = []
    with tempfile.TemporaryDirectory() as work, concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for letter in letters:
            p = Problem(root, letter, cxx, work)
            p.layout()
            if os.path.isdir(p.dir):
                p.zip_matches()
                if p.time_limit and p.tests:
                    p.validators(pool)
                    p.submissions(pool)
            faults += p.faults
            print(f"{letter}: {len(p.tests)} tests, {'checker' if getattr(p, 'checker', False) else 'exact comparison'}, "
                  f"{len(p.faults)} faults", file=sys.stderr)
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
