// Every deliverable of the package: its problem letter, where it reads and writes, and its line end.
// The judge knows the programs from this table only; `judge list --tsv` gives it to scripts.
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
  int budget_ms = 0;     // > 0: it searches until this much of the process clock has passed
  int miss_percent = 0;  // ReferenceMayMiss: the most of its checked answers a stress run may reject
  // Exhaustive: its cost grows past the problem's time limit on the largest tests (TIME is then its
  // expected verdict, and a margin report warns when it never runs past the limit).
  bool slow = false;
  // The method's stated cost as a power of the test's size n, for the benchmark's fitted scaling
  // exponent: "1", "n", "n log n", "n^2", ...; empty where no single power describes it.
  const char* cost = "";
};

// miss_percent, measured on 600 seeded tests of sizes tiny to medium (seed 1000) and set about three
// standard deviations above that rate for the suite's shorter runs: b_shuffle rejected on 8 of 600
// (1.3%: a row exists that 0.8 s of shuffles did not find), d_three_shapes on 110 of 600 (18%:
// its second shape held at the higher eave), j_order_graph on about a quarter (6 of 24 in the
// suite's run).

inline constexpr Deliverable DELIVERABLES[] = {
    {"a_sweep", 'a', Io::Files, LineEnd::LF, Expect::Reference, false, 0, 0, false, "n log n"},
    {"a_sweep_twin", 'a', Io::Files, LineEnd::LF, Expect::Identical, false, 0, 0, false, "n log n"},
    {"a_sweep_console", 'a', Io::Console, LineEnd::LF, Expect::Identical, false, 0, 0, false, "n log n"},
    {"a_sweep_coarse", 'a', Io::Files, LineEnd::LF, Expect::ByDesign, false, 0, 0, false, "n log n"},
    {"a_paint_tree", 'a', Io::Files, LineEnd::LF, Expect::ByDesign, false, 0, 0, false, "n"},
    {"a_float_sweep", 'a', Io::Files, LineEnd::LF, Expect::ByDesign, false, 0, 0, false, "n log n"},
    {"a_float_sweep_rev", 'a', Io::Files, LineEnd::LF, Expect::ByDesign, false, 0, 0, false, "n log n"},
    {"b_shuffle", 'b', Io::Files, LineEnd::LF, Expect::ReferenceMayMiss, false, 800, 5, false, ""},
    {"d_three_shapes", 'd', Io::Files, LineEnd::LF, Expect::ReferenceMayMiss, false, 0, 40, false, "1"},
    {"d_roof_formula", 'd', Io::Files, LineEnd::LF, Expect::ByDesign, false, 0, 0, false, "1"},
    {"d_sample_search", 'd', Io::Files, LineEnd::LF, Expect::ByDesign, false, 0, 0, false, "1"},
    {"d_sample_search_coarse", 'd', Io::Files, LineEnd::LF, Expect::ByDesign, false, 0, 0, false, "1"},
    {"d_sample_search_level", 'd', Io::Files, LineEnd::LF, Expect::ByDesign, false, 0, 0, false, "1"},
    {"amplitude", 'e', Io::Files, LineEnd::CRLF, Expect::Reference, false, 0, 0, false, "n log n"},
    {"e_minmax_queue", 'e', Io::Files, LineEnd::LF, Expect::Identical, false, 0, 0, false, "n"},
    {"e_index_heaps", 'e', Io::Files, LineEnd::LF, Expect::Identical, false, 0, 0, false, "n log n"},
    {"e_tree_rescan", 'e', Io::Files, LineEnd::LF, Expect::Identical, false, 0, 0, false, "n log n"},
    {"e_tree_extend", 'e', Io::Files, LineEnd::LF, Expect::Identical, false, 0, 0, false, "n log n"},
    {"e_op_tree", 'e', Io::Files, LineEnd::LF, Expect::Correct, false, 0, 0, false, "n log n"},
    {"e_brute_force", 'e', Io::Files, LineEnd::LF, Expect::Identical, false, 0, 0, true, "n^2"},
    {"f_window_queue", 'f', Io::Files, LineEnd::LF, Expect::Reference, false, 0, 0, false, "n"},
    {"g_trie_table", 'g', Io::Files, LineEnd::LF, Expect::Reference, false, 0, 0, false, "n log n"},
    {"g_trie_nodes", 'g', Io::Files, LineEnd::LF, Expect::Identical, false, 0, 0, false, "n log n"},
    {"g_occurrence_levels", 'g', Io::Files, LineEnd::LF, Expect::Identical, false, 0, 0, false, "n log n"},
    {"g_window_levels", 'g', Io::Files, LineEnd::LF, Expect::Correct, false, 0, 0, false, "n log n"},
    {"g_subtree_counts", 'g', Io::Files, LineEnd::LF, Expect::Identical, true, 0, 0, false, "n log^2 n"},
    {"j_order_graph", 'j', Io::Files, LineEnd::LF, Expect::ReferenceMayMiss, false, 0, 50, false, "n^2 log n"},
    {"j_pair_conflicts", 'j', Io::Files, LineEnd::LF, Expect::ByDesign, true, 0, 0, false, "n^2"},
    {"j_random_orders", 'j', Io::Files, LineEnd::LF, Expect::ByDesign, true, 1700, 0, false, ""},
    {"k_fibonacci_prune", 'k', Io::Files, LineEnd::LF, Expect::Reference, false, 0, 0, false, "n log n"},
    {"k_doubling_prune", 'k', Io::Files, LineEnd::LF, Expect::ByDesign, false, 0, 0, false, "n log n"},
    {"k_level_formula", 'k', Io::Files, LineEnd::LF, Expect::Correct, false, 0, 0, false, "n"},
    {"k_cost_dp", 'k', Io::Files, LineEnd::LF, Expect::Correct, true, 0, 0, true, "n^2"},
    {"k_golden_split", 'k', Io::Files, LineEnd::LF, Expect::ByDesign, false, 0, 0, false, "n"},
    {"k_folder_merge", 'k', Io::Files, LineEnd::LF, Expect::Correct, false, 0, 0, false, "n log n"},
};

// Per problem: the largest count its tests use (segments and queries, people, values, rows and
// columns, letters, vertices, files). The bad-input corpus tries counts beyond it.
// Its limits as a setter states them: CPU time per run (the wall clock gets a generous backstop),
// address space, and the bytes a run may write. Each time limit leaves every program expected to pass
// at least twice its slowest CPU time on the benchmark's largest tests (bench/run, -j 4: E's
// e_index_heaps 2.44 s and e_op_tree 2.05 s on e_capacity, G's g_subtree_counts 1.74 s and
// g_trie_nodes 1.69 s, K's k_folder_merge 0.31 s), and the exhaustive ones past it (k_cost_dp 1.2 s
// at n = 100000; e_brute_force past 30 s from n = 96000). A case may override the time and the memory
// (its files `limit`, `memory`).
struct Problem {
  char letter;
  long largest_count;
  int time_limit_ms;
  int memory_mib;
  int output_mib;
};

inline constexpr Problem PROBLEMS[] = {
    {'a', 300000, 2000, 1024, 256},  {'b', 32, 2000, 1024, 256},    {'d', 0, 1000, 1024, 256},
    {'e', 600000, 5000, 1024, 256},  {'f', 2000, 2000, 1024, 256},  {'g', 1000009, 4000, 1024, 256},
    {'j', 5555, 4000, 1024, 256},    {'k', 100000, 750, 1024, 256},
};

inline const Problem& problem_of(char letter) {
  for (const auto& p : PROBLEMS)
    if (p.letter == letter) return p;
  return PROBLEMS[0];
}

// A time budget must end well inside the limit (half of it at most), so a budgeted program's
// answer is judged and not cut off; a slow program is one without a budget.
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
