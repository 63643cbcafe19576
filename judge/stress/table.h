// One test's results, and their fold in test order into the table a run prints.
#pragma once
#include "examine.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace stress {

// One program on one test, as far as the table and the report need it.
struct ProgramResult {
  bool examined = false;  // run on this test (not skipped as already failed on an earlier one)
  bool outside = false, identical = false, caught = false;
  int verdict = 2;
  char kind = 0;
  std::string failure, word;  // word: OK, WRONG, CRASH or TIME
  double cpu_seconds = 0, wall_seconds = 0;
  long max_rss_kb = 0;
  std::optional<ToolFailure> tool_failure;
};

struct TestResult {
  int index = 0;
  uint64_t seed = 0;
  std::string size;
  bool invalid = false, ref_outside = false;
  std::string invalid_message, invalid_path;  // invalid_path: where a shard wrote it (merging)
  std::vector<ProgramResult> programs;        // in the table's order; empty when no program ran
  std::string test;  // kept while it may be shrunk or written out
  std::optional<ToolFailure> tool_failure;
};

struct Tally {
  int tests = 0, outside = 0, identical = 0, accepted = 0, rejected = 0, undecided = 0, caught = 0;
  bool missing = false;
  std::string failure;  // the table's text
};

// A program's first failure, in test order.
struct FirstFailure {
  int test = -1;
  uint64_t seed = 0;
  std::string size, text, failure;
  char kind = 0;
};

struct Table {
  std::vector<const Deliverable*> programs;  // the reference first
  std::vector<fs::path> binaries;
  std::vector<Tally> tally;
  std::vector<FirstFailure> first;
  int invalid_tests = 0;
  std::vector<StressRecord> records;
};

// Folds one test into the table; the first invalid test is reported through first_invalid, the
// test's rows of the raw results file go to rows. A tool failure that the one-by-one run would
// have met is returned, and nothing after it counts.
std::optional<ToolFailure> fold(Table& tb, TestResult& r, std::string& rows,
                                const std::function<void(TestResult&)>& first_invalid);
// The shrunk case's folder on the record of the failure it came from.
void note_finding(Table& tb, const std::string& program, int test, const fs::path& case_dir);
// The failure's text in the table.
std::string failure_text(const FirstFailure& f, size_t from, size_t to, int tries, bool budget_spent,
                         double budget, const fs::path& case_dir);
// The run's first lines (seed, tests, limits), and the table; print_table gives the run's status.
void print_run(const StressOptions& o, const std::vector<const Deliverable*>& programs);
int print_table(const Table& tb, const StressOptions& o, const fs::path& findings);

}  // namespace stress
