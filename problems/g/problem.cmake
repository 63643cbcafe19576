# Problem G: a shortest word over the first k letters that does not occur in a given word.
# The manifest: every fact of the problem, once (problems/README.md explains the fields).
problem(g
  NAME "Absent word"
  LARGEST_COUNT 1000009
  # Twice the slowest program on the benchmark's largest tests (bench/run, -j 4: g_subtree_counts
  # 1.74 s, g_trie_nodes 1.69 s).
  TIME_LIMIT_MS 4000
  MEMORY_MIB 1024
  OUTPUT_MIB 256
  STRESS --seed 1 --count 200 --size tiny,small --require-caught
  # 0 <= n <= text_limit, 1 <= k <= alphabet_limit (the 26 lower-case letters). The problem answers
  # the empty text too (needs_text false) and has no child table (flat_table false, table_slots 0).
  CAPACITIES text_limit=LARGEST_COUNT alphabet_limit=26 needs_text=false flat_table=false table_slots=0)

# Capacities: the text each program's buffer holds; needs_text where n = 0 with k >= 2 is not
# answered (nothing written, or an assertion stop); flat_table where the trie lives in a child table
# of table_slots slots, which its nodes times k may not exceed.
program(g_trie_table SOURCE bounded_trie.cpp DEFINES FLAT_TABLE=1 EXPECT reference COST "n log n"
        CAPACITIES flat_table=true table_slots=33030144)
program(g_trie_nodes SOURCE bounded_trie.cpp DEFINES FLAT_TABLE=0 EXPECT identical COST "n log n")
program(g_occurrence_levels SOURCE occurrence_levels.cpp EXPECT identical COST "n log n"
        CAPACITIES text_limit=1000000 needs_text=true)
program(g_window_levels SOURCE window_levels.cpp EXPECT correct COST "n log n"
        CAPACITIES text_limit=1000000 needs_text=true)
program(g_subtree_counts SOURCE subtree_counts.cpp EXPECT identical ASSERTS COST "n log^2 n"
        CAPACITIES needs_text=true)
