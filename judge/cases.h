// The judge's cases mode: every selected program on every case folder that applies to it.
#pragma once
#include "process.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct Case {
  fs::path dir;
  std::string name;
};

// The file <base>.<deliverable> if present, else <base>.
inline std::optional<std::string> expectation(const Case& c, const std::string& base, const Deliverable& d) {
  if (auto own = read_file(c.dir / (base + "." + d.name))) return own;
  return read_file(c.dir / base);
}

// Where the cases of problem `letter` are: <tree>/<letter>/ for a case tree given with --cases (a
// setter's cases kept elsewhere), else the problem's own folder problems/<letter>/cases/.
inline fs::path cases_of(const fs::path& tree, char letter) {
  return tree.empty() ? fs::path(problem_of(letter).cases) : tree / std::string(1, letter);
}

// Every problem's folder of cases in a tree given with --cases: its subfolders, each named by a
// letter (lint names the ones that are no problem). With no tree: every problem's own folder.
inline std::vector<std::pair<std::string, fs::path>> case_folders(const fs::path& tree) {
  std::vector<std::pair<std::string, fs::path>> r;
  if (tree.empty()) {
    for (const auto& p : PROBLEMS) r.emplace_back(std::string(1, p.letter), p.cases);
    return r;
  }
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(tree, ec))
    if (e.is_directory()) r.emplace_back(e.path().filename().string(), e.path());
  std::sort(r.begin(), r.end());
  return r;
}

// The case tree as the judge names it in its messages.
inline std::string tree_name(const fs::path& tree) { return tree.empty() ? "problems/*/cases" : tree.string(); }

inline bool applies(const Case& c, const Deliverable& d) {
  if (auto only = read_file(c.dir / "only")) {
    auto names = words(*only);
    if (std::find(names.begin(), names.end(), d.name) == names.end()) return false;
  }
  if (auto skip = read_file(c.dir / "skip")) {
    auto names = words(*skip);
    if (std::find(names.begin(), names.end(), d.name) != names.end()) return false;
  }
  return true;
}

// Whether the case compares anything of the program's run beyond its exit: an output (`out`,
// `out.<program>`) or a standard error (`err`, `err.<program>`) that applies to it.
inline bool checks_output(const Case& c, const Deliverable& d) {
  for (const char* base : {"out", "err"})
    if (fs::exists(c.dir / base) || fs::exists(c.dir / (std::string(base) + "." + d.name))) return true;
  return false;
}

// --case takes a case's name, its printed letter/name form, or a glob of either ("e/n*", "*limit*"),
// and may repeat: a case is chosen when any pattern matches it; no pattern chooses every case.
bool case_matches(const std::vector<std::string>& patterns, char problem, const std::string& name);

// The cases of the given problems in a tree (empty: the problems' own folders) that the patterns
// choose, each problem's in name order.
std::vector<Case> find_cases(const fs::path& tree, const std::string& problems, const std::vector<std::string>& patterns);

// A run's limits on a case: the problem's, or the case's own `limit` and `memory`; limit_seconds > 0
// and memory_mib >= 0 set them for every run (the command line's --limit and --memory).
Limits case_limits(const Case& c, const Deliverable& d, double limit_seconds = 0, long memory_mib = -1);

// The problem's checker, `<tools>/check_<letter> <test> <output>`, on an answer to the case's input;
// its status is one of tool_status's (ACCEPTED, REJECTED, UNDECIDED) or -1 for a failure of its own
// (missing, crashed, out of time), and `out` its one line of reasons.
ToolRun check_answer(const fs::path& tools_dir, const Case& c, const fs::path& answer);

struct CasesOptions {
  fs::path cases_dir, bin_dir, report_dir;  // cases_dir empty: each problem's own cases
  fs::path tools_dir;                       // the problems' checkers (check_<letter>)
  std::vector<std::string> case_patterns;   // --case, each a name, letter/name, or a glob; none: every case
  int jobs = 1;
  bool verbose = false;         // one row per run, as the runs are judged
  double limit_seconds = 0;     // > 0: this CPU time limit for every run (problems' and cases' aside)
  long memory_mib = -1;         // >= 0: this memory limit for every run (0: none)
  // The standard-stream build: <bin>/stdio/<name>, every program given its input on standard input
  // and read from standard output. A case without an input (the file build's message about its
  // missing input file) has no counterpart there and is not run.
  bool stdio = false;
};

int run_cases(const CasesOptions& o, const std::vector<const Deliverable*>& programs);
