// judge robust: every program of a problem on a corpus of bad inputs derived from the problem's cases.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

struct RobustOptions {
  std::string problems;     // letters
  std::string deliverable;  // empty: every program of each problem
  int sample = 0;           // > 0: a seeded subset of this many inputs per problem
  uint64_t seed = 1;
  std::filesystem::path cases_dir, bin_dir, out_dir, write_dir;
  double limit = 10;
  long memory_mb = 0;  // > 0: every run under an address-space limit of this many MiB
  std::filesystem::path inputs_dir;    // not empty: these files are the corpus, not the derived one
  std::filesystem::path verdicts_file; // not empty: one line per run, for scripts (fuzz/run)
  std::filesystem::path report_dir;    // not empty: robust.json, robust.xml and the page there
  int jobs = 1;
};

int run_robust(const RobustOptions& o);
