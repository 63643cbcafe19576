// The report of a run of the cases, stress or robust mode: one schema for all three, written here
// only. The page (report/page.js) and the JUnit files read these fields:
//   {kind, title, started, commit, dirty, sandbox, unsandboxed, <the mode's settings>,
//    problems: [{letter, time_limit_s, memory_mib, output_mib, programs: [...], cases: [...]}],
//    runs: [{problem, program, case, verdict, expected, detail, cpu_s, wall_s, peak_kb, limit_s,
//            and for a stress test: test, seed, identical, checker, and finding on a shrunk failure}],
//    margins: [<the mode's>], summary: {runs, ok, failed, expected_time}}
// JUnit: a suite per problem, a test per run; a run that is not as expected fails it.
#pragma once
#include "report_files.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ReportProblem {
  std::string letter;
  double time_limit_s = 0;
  long memory_mib = 0, output_mib = 0;
  std::vector<std::string> programs, cases;
};

struct ReportRun {
  std::string problem, program, case_name, verdict, detail;
  bool expected = false;  // the verdict the program's registry entry expects (OK, or TIME of an exhaustive one)
  double cpu_s = 0, wall_s = 0;
  long peak_kb = 0;
  double limit_s = 0;
  // A stress test's own fields (test >= 0): its seed, the answer against the reference's and the
  // checker's word, and the folder of the shrunk case of a program's first failure.
  int test = -1;
  uint64_t seed = 0;
  bool identical = false;
  std::string checker, finding;
};

struct Report {
  std::string kind, title, file;  // file: the files' name in the folder (cases, stress-e, robust)
  ReportStamp stamp;
  std::function<void(report::Json&)> settings;  // the mode's fields after the stamp
  std::vector<ReportProblem> problems;
  std::vector<ReportRun> runs;
  std::function<void(report::Json&)> margins;  // writes the margins array's objects; none when empty
};

inline bool write_report(const fs::path& dir, const Report& r) {
  report::Json j;
  j.begin_object().field("kind", r.kind).field("title", r.title);
  stamp_fields(j, r.stamp);
  if (r.settings) r.settings(j);
  j.key("problems").begin_array();
  for (const ReportProblem& p : r.problems) {
    j.begin_object().field("letter", p.letter).field("time_limit_s", p.time_limit_s);
    j.field("memory_mib", p.memory_mib).field("output_mib", p.output_mib).key("programs").begin_array();
    for (const auto& name : p.programs) j.value(name);
    j.end_array().key("cases").begin_array();
    for (const auto& name : p.cases) j.value(name);
    j.end_array().end_object();
  }
  j.end_array().key("runs").begin_array();
  int ok = 0, failed = 0, expected_time = 0;
  for (const ReportRun& run : r.runs) {
    ok += run.verdict == "OK", failed += !run.expected, expected_time += run.expected && run.verdict == "TIME";
    j.begin_object().field("problem", run.problem).field("program", run.program).field("case", run.case_name);
    j.field("verdict", run.verdict).field("expected", run.expected).field("detail", run.detail);
    j.field("cpu_s", run.cpu_s).field("wall_s", run.wall_s).field("peak_kb", run.peak_kb).field("limit_s", run.limit_s);
    if (run.test >= 0) {
      j.field("test", run.test).field("seed", run.seed).field("identical", run.identical);
      j.field("checker", run.checker);
    }
    if (!run.finding.empty()) j.field("finding", run.finding);
    j.end_object();
  }
  j.end_array().key("margins").begin_array();
  if (r.margins) r.margins(j);
  j.end_array().key("summary").begin_object().field("runs", int(r.runs.size())).field("ok", ok);
  j.field("failed", failed).field("expected_time", expected_time).end_object().end_object();

  std::vector<report::TestSuite> suites;
  for (const ReportProblem& p : r.problems) {
    report::TestSuite s{r.kind + "." + p.letter, {}};
    for (const ReportRun& run : r.runs) {
      if (run.problem != p.letter) continue;
      report::TestCase t;
      t.classname = s.name + "." + run.program;
      t.name = run.case_name;
      t.seconds = run.wall_s;
      if (!run.expected) t.failure_type = run.verdict, t.failure_message = run.verdict + ": " + run.detail;
      else if (run.verdict == "TIME") t.system_out = "TIME, expected of this exhaustive program: " + run.detail;
      s.cases.push_back(t);
    }
    suites.push_back(s);
  }
  return write_report_files(dir, r.file, j.text(), suites);
}
