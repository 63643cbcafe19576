// judge bench: times the programs named for each benchmark test, optionally against a baseline build.
#pragma once

#include <filesystem>
#include <string>

struct BenchOptions {
  std::filesystem::path dir;           // <test>.in, <test>.run and optional <test>.work files
  std::filesystem::path bin_dir;       // the programs under test
  std::filesystem::path baseline_dir;  // empty: no baseline
  std::string problem, deliverable;    // empty: no restriction
  int runs = 5;                        // runs per program and side
  double limit = 300;                  // seconds per run
};

int run_bench(const BenchOptions& o);
