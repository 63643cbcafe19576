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
  fs::path cases_dir, bin_dir, report_dir;
  std::string case_name;        // a name, letter/name, or a glob of either; empty: every case
  int jobs = 1;
  bool verbose = false;         // one row per run, as the runs are judged
  double limit_seconds = 0;     // > 0: this CPU time limit for every run (problems' and cases' aside)
  long memory_mib = -1;         // >= 0: this address-space limit for every run (0: none)
};

int run_cases(const CasesOptions& o, const std::vector<const Deliverable*>& programs);
