# Problem J: whether some order of path paintings leaves every target its final colour.
# The manifest: every fact of the problem, once (problems/README.md explains the fields).
problem(j
  NAME "Painting paths"
  LARGEST_COUNT 5555
  TIME_LIMIT_MS 4000
  MEMORY_MIB 1024
  OUTPUT_MIB 256
  # The answer is YES or NO, the only right one, byte for byte: judged by its bytes.
  ANSWER bytes
  # Every "NO" of j_random_orders costs its 1.7 s budget, so the stress run is short.
  STRESS --seed 1 --count 24 --size tiny,small --require-caught
  # The problem's own contract: n <= max_n vertices (the most any program holds), colours 1 .. n, and
  # each vertex a target at most once, so at most n targets listed.
  CAPACITIES max_n=LARGEST_COUNT max_colour=LARGEST_COUNT max_targets=LARGEST_COUNT)

# Capacities: the vertices and colours each program's tables hold (max_colour: colours 1 .. this),
# and the targets listed it takes within a 512 MiB budget (each solver states its bytes per target
# beside its limit).
# MISS_PERCENT: above the rate measured in the suite's stress run (about a quarter: 6 of 24).
program(j_order_graph SOURCE j_order_graph.cpp EXPECT reference_may_miss MISS_PERCENT 50 COST "n^2"
        CAPACITIES max_n=5100 max_colour=5099 max_targets=8774)
program(j_pair_conflicts SOURCE j_pair_conflicts.cpp EXPECT by_design ASSERTS COST "n^2" CAPACITIES max_targets=67108864)
program(j_random_orders SOURCE j_random_orders.cpp EXPECT by_design ASSERTS BUDGET_MS 1700
        CAPACITIES max_targets=67108864)
