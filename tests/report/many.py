#!/usr/bin/env python3
"""Writes a large "robust" report, 300 bad inputs x 6 programs with a failure here and there (30 of
them, more than the summary at the top lists for one report), to check that the page draws hundreds
of rows. It is the newest report of the fixture. usage: many.py FILE"""
import json
import sys

programs = ["amplitude", "e_minmax_queue", "e_sparse_table", "e_two_stacks", "e_segment_tree", "e_brute_force_check"]
kinds = ["empty file", "n = -1", "a NUL byte \u0000 in a number", "no final line end", "n = 10^19"]
cases = [f"input {i}: {kinds[i % 5]}" for i in range(300)]
verdicts = ["WRONG", "CRASH", "TIME", "MEMORY", "OUTPUT", "MISSING"]
runs = []
for i, case in enumerate(cases):
    for j, program in enumerate(programs):
        bad = (i * 7 + j * 13) % 61 == 0
        runs.append({"problem": "e", "program": program, "case": case,
                     "verdict": verdicts[(i + j) % 6] if bad else "OK", "expected": not bad,
                     "detail": f"exit status 1; stderr: \"{case}\"\u0001" if bad else "",
                     "cpu_s": 0.001 * (i % 17), "wall_s": 0.002 * (i % 17), "peak_kb": 1000 + i, "limit_s": 2})
failed = sum(not r["expected"] for r in runs)
report = {"kind": "robust", "title": "judge robust e (many inputs)", "started": "2026-12-21T09:00:00Z",
          "commit": "3f2c1e0d9b8a7f6e5d4c3b2a1908f7e6d5c4b3a2", "dirty": False, "jobs": 8,
          "problems": [{"letter": "e", "time_limit_s": 2, "memory_mib": 1024, "output_mib": 256,
                        "programs": programs, "cases": cases}],
          "runs": runs, "margins": [],
          "summary": {"runs": len(runs), "ok": len(runs) - failed, "failed": failed, "expected_time": 0}}
with open(sys.argv[1], "w") as f:
    json.dump(report, f)
