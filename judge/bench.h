// judge bench: times the programs named for each benchmark test, optionally against a baseline build.
#pragma once
#include "parallel.h"  // default_jobs(), the default of -j

#include <filesystem>
#include <string>
#include <vector>

struct BenchOptions {
  // Each holds <test>.in, <test>.run and optional <test>.work, <test>.size files; taken in this order.
  std::vector<std::filesystem::path> dirs;
  std::filesystem::path bin_dir;       // the programs under test
  std::filesystem::path baseline_dir;  // empty: no baseline
  std::filesystem::path report_dir;    // not empty: bench.json is written there
  std::string problem, deliverable;    // empty: no restriction
  int runs = 5;                        // runs per program and side
  double limit = 300;                  // CPU seconds per run (the wall clock's backstop derived from it)
  int jobs = 1;                        // programs timed at once (one program on one test each)
  double margin_limit = 0;             // > 0: the limit margins are taken against, else the problem's
};

int run_bench(const BenchOptions& o);
