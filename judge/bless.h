// judge bless: writes a case's expected output from a program's answer, once the problem's checker
// has accepted it, and says so in the case's note.
#pragma once
#include "cases.h"

#include <filesystem>
#include <string>
#include <vector>

struct BlessOptions {
  fs::path cases_dir, bin_dir, tools_dir;  // cases_dir: a tree kept elsewhere (never the package's own)
  std::vector<std::string> patterns;       // names, letter/name forms or globs, as --case takes them
  const Deliverable* program = nullptr;    // null: each case's problem's reference, writing `out`
};

// Every chosen case in turn: its program run on its input within the case's limits, the answer
// given to check_<letter>, and `out` (out.<program> with a program given) written only when the
// checker accepts it. Status 0 when every case was written (or already held that answer), 1 when
// some case was refused (each refusal one line naming the case and why), 2 when nothing matches.
int run_bless(const BlessOptions& o);
