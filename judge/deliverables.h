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
};

// miss_percent, measured on 600 seeded tests of sizes tiny to medium (seed 1000) and set about three
// standard deviations above that rate for the suite's shorter runs: b_shuffle rejected on 8 of 600
// (1.3%: a row exists that 0.8 s of shuffles did not find), d_three_shapes on 110 of 600 (18%:
// its second shape held at the higher eave), j_order_graph on about a quarter (6 of 24 in the
// suite's run).

inline constexpr Deliverable DELIVERABLES[] = {
    {"a_sweep", 'a', Io::Files, LineEnd::LF, Expect::Reference},
    {"a_sweep_twin", 'a', Io::Files, LineEnd::LF, Expect::Identical},
    {"a_sweep_console", 'a', Io::Console, LineEnd::LF, Expect::Identical},
    {"a_sweep_coarse", 'a', Io::Files, LineEnd::LF, Expect::ByDesign},
    {"a_paint_tree", 'a', Io::Files, LineEnd::LF, Expect::ByDesign},
    {"a_float_sweep", 'a', Io::Files, LineEnd::LF, Expect::ByDesign},
    {"a_float_sweep_rev", 'a', Io::Files, LineEnd::LF, Expect::ByDesign},
    {"b_shuffle", 'b', Io::Files, LineEnd::LF, Expect::ReferenceMayMiss, false, 800, 5},
    {"d_three_shapes", 'd', Io::Files, LineEnd::LF, Expect::ReferenceMayMiss, false, 0, 40},
    {"d_roof_formula", 'd', Io::Files, LineEnd::LF, Expect::ByDesign},
    {"d_sample_search", 'd', Io::Files, LineEnd::LF, Expect::ByDesign},
    {"d_sample_search_coarse", 'd', Io::Files, LineEnd::LF, Expect::ByDesign},
    {"d_sample_search_level", 'd', Io::Files, LineEnd::LF, Expect::ByDesign},
    {"amplitude", 'e', Io::Files, LineEnd::CRLF, Expect::Reference},
    {"e_minmax_queue", 'e', Io::Files, LineEnd::LF, Expect::Identical},
    {"e_index_heaps", 'e', Io::Files, LineEnd::LF, Expect::Identical},
    {"e_tree_rescan", 'e', Io::Files, LineEnd::LF, Expect::Identical},
    {"e_tree_extend", 'e', Io::Files, LineEnd::LF, Expect::Identical},
    {"e_op_tree", 'e', Io::Files, LineEnd::LF, Expect::Correct},
    {"e_brute_force", 'e', Io::Files, LineEnd::LF, Expect::Identical},
    {"f_window_queue", 'f', Io::Files, LineEnd::LF, Expect::Reference},
    {"g_trie_table", 'g', Io::Files, LineEnd::LF, Expect::Reference},
    {"g_trie_nodes", 'g', Io::Files, LineEnd::LF, Expect::Identical},
    {"g_occurrence_levels", 'g', Io::Files, LineEnd::LF, Expect::Identical},
    {"g_window_levels", 'g', Io::Files, LineEnd::LF, Expect::Correct},
    {"g_subtree_counts", 'g', Io::Files, LineEnd::LF, Expect::Identical, true},
    {"j_order_graph", 'j', Io::Files, LineEnd::LF, Expect::ReferenceMayMiss, false, 0, 50},
    {"j_pair_conflicts", 'j', Io::Files, LineEnd::LF, Expect::ByDesign, true},
    {"j_random_orders", 'j', Io::Files, LineEnd::LF, Expect::ByDesign, true, 1700},
    {"k_fibonacci_prune", 'k', Io::Files, LineEnd::LF, Expect::Reference},
    {"k_doubling_prune", 'k', Io::Files, LineEnd::LF, Expect::ByDesign},
    {"k_level_formula", 'k', Io::Files, LineEnd::LF, Expect::Correct},
    {"k_cost_dp", 'k', Io::Files, LineEnd::LF, Expect::Correct, true},
    {"k_golden_split", 'k', Io::Files, LineEnd::LF, Expect::ByDesign},
    {"k_folder_merge", 'k', Io::Files, LineEnd::LF, Expect::Correct},
};

// Per problem: the largest count its tests use (segments and queries, people, values, rows and
// columns, letters, vertices, files). The bad-input corpus tries counts beyond it.
struct Problem {
  char letter;
  long largest_count;
};

inline constexpr Problem PROBLEMS[] = {
    {'a', 300000}, {'b', 32}, {'d', 0}, {'e', 600000}, {'f', 2000}, {'g', 1000009}, {'j', 5555}, {'k', 100000},
};

inline long largest_count(char letter) {
  for (const auto& p : PROBLEMS)
    if (p.letter == letter) return p.largest_count;
  return 0;
}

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
