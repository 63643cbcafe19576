// Every deliverable of the package: its problem letter, where it reads and writes, and its line end.
// The judge knows the programs from this table only.
#pragma once

enum class Io { Files, Console };   // <letter>.in / <letter>.out, or standard input / standard output
enum class LineEnd { LF, CRLF };    // CRLF: the program writes "\r\n" itself

struct Deliverable {
  const char* name;
  char problem;
  Io io;
  LineEnd line_end;
};

inline constexpr Deliverable DELIVERABLES[] = {
    {"a_sweep", 'a', Io::Files, LineEnd::LF},
    {"a_sweep_twin", 'a', Io::Files, LineEnd::LF},
    {"a_sweep_console", 'a', Io::Console, LineEnd::LF},
    {"a_sweep_coarse", 'a', Io::Files, LineEnd::LF},
    {"a_paint_tree", 'a', Io::Files, LineEnd::LF},
    {"a_float_sweep", 'a', Io::Files, LineEnd::LF},
    {"a_float_sweep_rev", 'a', Io::Files, LineEnd::LF},
    {"b_shuffle", 'b', Io::Files, LineEnd::LF},
    {"d_three_shapes", 'd', Io::Files, LineEnd::LF},
    {"d_roof_formula", 'd', Io::Files, LineEnd::LF},
    {"d_sample_search", 'd', Io::Files, LineEnd::LF},
    {"d_sample_search_coarse", 'd', Io::Files, LineEnd::LF},
    {"d_sample_search_level", 'd', Io::Files, LineEnd::LF},
    {"amplitude", 'e', Io::Files, LineEnd::CRLF},
    {"e_minmax_queue", 'e', Io::Files, LineEnd::LF},
    {"e_index_heaps", 'e', Io::Files, LineEnd::LF},
    {"e_tree_rescan", 'e', Io::Files, LineEnd::LF},
    {"e_tree_extend", 'e', Io::Files, LineEnd::LF},
    {"e_op_tree", 'e', Io::Files, LineEnd::LF},
    {"e_brute_force", 'e', Io::Files, LineEnd::LF},
    {"f_window_queue", 'f', Io::Files, LineEnd::LF},
    {"g_trie_table", 'g', Io::Files, LineEnd::LF},
    {"g_trie_nodes", 'g', Io::Files, LineEnd::LF},
    {"g_occurrence_levels", 'g', Io::Files, LineEnd::LF},
    {"g_window_levels", 'g', Io::Files, LineEnd::LF},
    {"g_subtree_counts", 'g', Io::Files, LineEnd::LF},
    {"j_order_graph", 'j', Io::Files, LineEnd::LF},
    {"j_pair_conflicts", 'j', Io::Files, LineEnd::LF},
    {"j_random_orders", 'j', Io::Files, LineEnd::LF},
    {"k_fibonacci_prune", 'k', Io::Files, LineEnd::LF},
    {"k_doubling_prune", 'k', Io::Files, LineEnd::LF},
    {"k_level_formula", 'k', Io::Files, LineEnd::LF},
    {"k_cost_dp", 'k', Io::Files, LineEnd::LF},
    {"k_golden_split", 'k', Io::Files, LineEnd::LF},
    {"k_folder_merge", 'k', Io::Files, LineEnd::LF},
};
