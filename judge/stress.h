// judge stress: generated tests, validated, run on every program of a problem, answers compared with
// the reference's and checked by the problem's checker; a failed expectation is shrunk to a small test.
// Tests run on several threads and are folded in test order, so what is printed is the same for any
// number of jobs. A run can be one shard of many (--shard K/N); every run writes its raw results to
// <out>/shard-K-of-N.tsv (shard-1-of-1.tsv unsharded), and --merge folds such files into one table.
#pragma once

#include "shrink_limits.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The most tests a run takes (--count) and the most shards it splits into (--shard K/N): a run of
// the most tests in shards of 100 each. The merge holds every shard file it reads to these bounds.
constexpr int MAX_TESTS = 1000000;
constexpr int MAX_SHARDS = 10000;

struct StressOptions {
  char problem = 0;
  std::string deliverable;  // empty: every program of the problem
  uint64_t seed = 1;  // the run's; each test's generator seed is a mix of it and the test's index
  int count = 100;
  std::vector<std::string> sizes{"tiny", "small"};
  bool require_caught = false;  // fail when a program that differs by design was never caught
  bool require_checked = false;  // fail when a program's checked share is below checked_percent
  int checked_percent = 50;      // answers the checker decided, in percent of the tests run
  std::filesystem::path bin_dir, tools_dir, out_dir;
  double limit = 0;       // > 0: CPU seconds for every program (--limit); 0: the problem's limits
  double tool_limit = 0;  // > 0: wall-clock seconds per tool run (--tool-limit); 0: the default
  int jobs = 0;  // tests (and shrink candidates) at once; 0: every available core
  double shrink_budget = tools::SHRINK_BUDGET_SECONDS;  // seconds per shrunk failure
  int shard = 1, shards = 1;                             // this run does tests i with i % shards == shard - 1
  std::vector<std::filesystem::path> merge;              // not empty: fold these folders' shard files instead
};

// One program on one test: verdict OK, WRONG, CRASH, TIME or MISSING (a missing program has a
// single record, test -1). Tests outside the program's contract have none.
struct StressRecord {
  int test = -1;
  uint64_t seed = 0;
  std::string program, verdict, failure;
  bool identical = false;  // same answer as the reference
  int checker = 2;         // the checker's verdict: 0 accepted, 1 rejected, 2 undecided
  double cpu_seconds = 0, wall_seconds = 0;
  long max_rss_kb = 0;
  std::string finding;  // on a program's first failure: the folder of its shrunk case
};

// Status 0 when every expectation held, 1 when one failed, 2 when merged shards do not fit
// together, 3 when a tool is missing or failed.
int run_stress(const StressOptions& o, std::vector<StressRecord>* records = nullptr);

namespace stress {
// The processes of the run's tests (o: problem, deliverable, seed, count, sizes, shard, jobs), run
// directly with nothing judged: the floor of what the run costs.
int run_floor(const StressOptions& o);
}
