# Problem K: n files in a tree of folders with the smallest largest access time, fewest folders.
# The manifest: every fact of the problem, once (problems/README.md explains the fields).
problem(k
  NAME "Folder tree"
  LARGEST_COUNT 100000
  # Twice the slowest program expected to pass on the benchmark's largest tests (bench/run, -j 4:
  # k_folder_merge 0.31 s); the exhaustive k_cost_dp takes 1.2 s at n = 100000.
  TIME_LIMIT_MS 750
  MEMORY_MIB 1024
  OUTPUT_MIB 256
  STRESS --seed 1 --count 150 --size tiny,small --require-caught
  # n <= max_n: the tests' bound, which every program's own capacity reaches.
  CAPACITIES max_n=LARGEST_COUNT)

# Capacities: the largest n each program takes where its method holds more. The pruning trees are
# sized from n within 512 MiB of storage: under 3n nodes of about 64 B (192 B a file), under 4n of
# about 68 B doubling (272 B a file). The level table ends at F(25); the budget table has 100100
# file counts, 0 .. 100099.
program(k_fibonacci_prune SOURCE prune_tree.cpp EXPECT reference COST "n log n"
        CAPACITIES "max_n=(1 << 29) / 192")
program(k_doubling_prune SOURCE prune_tree.cpp DEFINES DOUBLING=1 EXPECT by_design COST "n log n"
        CAPACITIES "max_n=(1 << 29) / 272")
program(k_level_formula SOURCE level_formula.cpp EXPECT correct COST "n" CAPACITIES max_n=121393)
program(k_cost_dp SOURCE cost_dp.cpp EXPECT correct ASSERTS SLOW COST "n^2" CAPACITIES max_n=100099)
program(k_golden_split SOURCE golden_split.cpp EXPECT by_design COST "n")
program(k_folder_merge SOURCE folder_merge.cpp EXPECT correct COST "n log n")
