// One generated test, examined: the problem's tools called within the tool limit (a tool that fails
// stops the run), a program's answer within its limits, and the answer held to the expectation its
// manifest states.
#pragma once
#include "process.h"
#include "stress.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace stress {

struct Tools {
  fs::path gen, validate, check, shrink;
  double limit = TOOL_LIMIT_SECONDS;  // wall-clock seconds per tool run
  char problem = 0;
};

struct Checked {
  int status;
  std::string message;
};

// A tool that crashed, ran out of time, could not be started or answered with a status outside
// its convention: the run cannot be trusted, so it stops.
struct ToolFailure {
  std::string what;
};

// A program's answer: its output file (an empty one when it wrote none) in the run's folder, kept
// while any copy of the Answer is, and its keys, so that answers are compared without reading them.
struct Answer {
  std::shared_ptr<TempDir> folder;
  fs::path output;
  ContentKey key, normalized_key;  // as written; with line ends and final line feeds aside
  std::string crash;  // empty, or how the run ended badly
  std::string word;   // with a crash: TIME, MEMORY, OUTPUT, CRASH, or WRONG (an output that is no plain file)
  double cpu_seconds = 0, wall_seconds = 0;
  long max_rss_kb = 0;
};

// One program on one test, against its expectation.
struct Examination {
  bool outside = false;  // not within the program's (or the reference's) contract
  bool identical = false;
  int verdict = 2;       // the checker's: 0 accepted, 1 rejected, 2 undecided
  std::string failure;   // the expectation failed: why
  char kind = 0;         // 'c' crash, 'd' differs from the reference, 'r' rejected
  Answer ref, own;
};

// The checker's verdicts on one test, by answer: programs that agree are checked once.
using Verdicts = std::map<ContentKey, Checked>;

// One test: its bytes, one file of them that every tool call on the test reads, and the validator's
// verdicts on it by contract, so that programs of one contract (capacities and budget) are validated
// once per test, however many there are.
struct Test {
  std::string text;
  std::shared_ptr<TempDir> folder;
  fs::path file;
  struct Within {
    Checked checked;
    bool named;  // found for a program: its message names the program
  };
  std::map<std::string, Within> within;
  explicit Test(std::string bytes);
};

// The generator's seed for test `index` of the run seeded `seed`.
uint64_t test_seed(uint64_t seed, int index);
// The generator's arguments for one test, and the command that writes it alone ("gen_e 1234 small").
std::vector<std::string> generator_args(uint64_t seed, const std::string& size, const std::string& deliverable);
std::string generator_call(const std::string& letter, uint64_t seed, const std::string& size,
                           const std::string& deliverable);
// Line ends and final line feeds aside.
std::string normalized(const std::string& s);

// A tool's run, or a ToolFailure when it fails, runs out of a limit or exits above highest_status; it
// may write in the `writable` folders only.
ToolRun checked_tool(const Tools& t, const fs::path& tool, const std::vector<std::string>& args, int highest_status,
                     const std::vector<fs::path>& writable = {});
// The contract a validator call holds a test to: a program's capacities and budget, or the problem's
// own for an empty name; equal keys, equal verdicts.
std::string contract_key(char problem, const std::string& deliverable);
// The validator on the test, within the problem's own contract (deliverable empty) or the named program's.
Checked validate(const Tools& t, Test& test, const std::string& deliverable);
Checked check(const Tools& t, const Test& test, const fs::path& output);

Answer answer(const Deliverable& d, const std::string& test, const StressOptions& o);
Examination examine(const Deliverable& d, const Deliverable& ref, Test& test,
                    const StressOptions& o, const Tools& t, const Answer* ref_answer, Verdicts& verdicts);

const Deliverable* reference_of(char problem);
// The expected output for a shrunk case, or "" with the reason in why.
std::string accepted_output(const Deliverable& ref, Test& test, const StressOptions& o,
                            const Tools& t, std::string& why);

}  // namespace stress
