// judge lint: every mistake in a case folder that would make the judge check less than the case
// means, and (--contracts) the cases' inputs against the problems' validators.
#pragma once
#include "process.h"

#include <string>
#include <vector>

// A mistake found in a case tree, with the folder name of the problem whose cases hold it.
struct CaseMistake {
  std::string letter, text;
  bool operator<(const CaseMistake& o) const { return text < o.text; }
};

std::vector<CaseMistake> lint_cases(const fs::path& cases_dir);
