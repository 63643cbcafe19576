// judge stress: generated tests, validated, run on every program of a problem, answers compared with
// the reference's and checked by the problem's checker; a failed expectation is shrunk to a small test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct StressOptions {
  char problem = 0;
  std::string deliverable;  // empty: every program of the problem
  uint64_t seed = 1;
  int count = 100;
  std::vector<std::string> sizes{"tiny", "small"};
  bool require_caught = false;  // fail when a program that differs by design was never caught
  bool require_checked = false;  // fail when a program's checked share is below checked_percent
  int checked_percent = 50;      // answers the checker decided, in percent of the tests run
  std::filesystem::path bin_dir, tools_dir, out_dir;
  double limit = 10;
};

int run_stress(const StressOptions& o);
