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

struct CasesOptions {
  fs::path cases_dir, bin_dir, report_dir;  // cases_dir empty: each problem's own cases
  std::string case_name;        // a name, letter/name, or a glob of either; empty: every case
  int jobs = 1;
  bool verbose = false;         // one row per run, as the runs are judged
  double limit_seconds = 0;     // > 0: this CPU time limit for every run (problems' and cases' aside)
  long memory_mib = -1;         // >= 0: this address-space limit for every run (0: none)
};

int run_cases(const CasesOptions& o, const std::vector<const Deliverable*>& programs);
