// The registry: every program of the package, its problem, where it reads and writes, its line end and
// what a stress run expects of it; every problem and its limits. The judge knows the programs from
// these tables only; `judge list --tsv` gives them to scripts. The build writes the rows from the
// problems' manifests.
#pragma once

enum class Io { Files, Console };   // <letter>.in / <letter>.out, or standard input / standard output
enum class LineEnd { LF, CRLF };    // CRLF: the program writes "\r\n" itself

// What a stress run expects of a program's answer on a generated test within its contract.
enum class Expect {
  Reference,         // the problem's reference: the checker must accept its answer
  ReferenceMayMiss,  // the reference, whose method misses the true answer on some inputs
  Identical,         // the reference's exact output (line ends and a final line feed aside)
  Correct,           // a correct answer, free in its choice among equally good ones
  ByDesign,          // may differ or be wrong on purpose (another rule, approximate, randomised, slow)
};

struct Deliverable {
  const char* name;
  char problem;
  Io io;
  LineEnd line_end;
  Expect expect;
  bool asserts = false;  // its method stops through assertions on some inputs
  // > 0: it searches until this many milliseconds of the monotonic wall clock (steady_clock) have
  // passed since it read its input, not of its own CPU time, which the limits count
  int budget_ms = 0;
  int miss_percent = 0;  // ReferenceMayMiss: the most of its checked answers a stress run may reject
  // Exhaustive: its cost grows past the problem's time limit on the largest tests (TIME is then its
  // expected verdict, and a margin report warns when it never runs past the limit).
  bool slow = false;
  // The method's stated cost as a power of the test's size n, for the benchmark's fitted scaling
  // exponent: "1", "n", "n log n", "n^2", ...; empty where no single power describes it.
  const char* cost = "";
  const char* source = "";   // its source file (absolute path)
  const char* defines = "";  // the macros of its build, blank separated ("EXTEND=1")
  // Its contract: its capacities' values ("max_n=600010 value_bound=1000000000"), the problem's where
  // it states none; programs of one problem with the same contract and budget take the same tests.
  const char* contract = "";
};

// Per problem: the largest count its tests use (segments and queries, people, values, rows and
// columns, letters, vertices, files; the bad-input corpus tries counts beyond it), and its limits as
// a setter states them: CPU time per run (the wall clock gets a generous backstop), memory,
// and the bytes a run may write. A case may override the time and the memory (its files `limit`,
// `memory`). Each problem's manifest says how its limits were set.
struct Problem {
  char letter;
  const char* name;
  long largest_count;
  int time_limit_ms;
  int memory_mib;
  int output_mib;
  const char* cases;  // its bundled cases, one folder each (problems/<letter>/cases/ in the source tree)
  // How a contest system judges an answer: by its bytes (the reference's output is the only right
  // one, byte for byte) or by the problem's checker (several answers, or one answer in several forms).
  bool checker_judges = true;
  const char* facts = "";  // its generated facts.h (absolute path)
  const char* contract = "";  // its own contract's capacities, as a program's are written
};

// The rows, from the problems' manifests (problems/<letter>/problem.cmake).
#include "registry_rows.h"

inline const Problem& problem_of(char letter) {
  for (const auto& p : PROBLEMS)
    if (p.letter == letter) return p;
  return PROBLEMS[0];
}

// A time budget must end well inside the limit (half of it at most), so a budgeted program's
// answer is judged and not cut off. The budget runs on the wall clock and the limit counts CPU
// time, which for these single-threaded programs is at most the wall time: a budget inside the
// limit ends the search inside it too. A slow program is one without a budget.
constexpr bool budgets_fit_limits() {
  for (const auto& d : DELIVERABLES)
    for (const auto& p : PROBLEMS)
      if (p.letter == d.problem && (d.budget_ms * 2 > p.time_limit_ms || (d.slow && d.budget_ms > 0))) return false;
  return true;
}
static_assert(budgets_fit_limits(), "a time budget above half its problem's time limit");

inline long largest_count(char letter) { return problem_of(letter).largest_count; }

inline const char* expect_word(Expect e) {
  switch (e) {
    case Expect::Reference: return "reference";
    case Expect::ReferenceMayMiss: return "reference*";
    case Expect::Identical: return "identical";
    case Expect::Correct: return "correct";
    case Expect::ByDesign: return "by design";
  }
  return "?";
}
