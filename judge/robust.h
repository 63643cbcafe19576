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
  double limit = 0;     // > 0: CPU seconds for every run (--limit); 0: each problem's limits
  long memory_mb = -1;  // >= 0: every run under a memory limit of this many MiB (0: none); -1: the problem's
  std::filesystem::path inputs_dir;    // not empty: these files are the corpus, not the derived one
  std::filesystem::path verdicts_file; // not empty: one line per run, for scripts (fuzz/run)
  std::filesystem::path report_dir;    // not empty: robust.json, robust.xml and the page there
  int jobs = 1;
};

int run_robust(const RobustOptions& o);
