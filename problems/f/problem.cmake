# Problem F: a grid closed under "a 2x2 block with three filled cells fills its fourth".
# The manifest: every fact of the problem, once (problems/README.md explains the fields).
problem(f
  NAME "Filled blocks"
  LARGEST_COUNT 2000
  TIME_LIMIT_MS 2000
  MEMORY_MIB 1024
  OUTPUT_MIB 256
  STRESS --seed 1 --count 300 --size tiny,small --require-caught)

# No capacities: R and C may be any count from 0 to 2^31 - 1 (the format's own bound), and
# f_window_queue's storage follows the cells it reads, so its contract is the problem's.
program(f_window_queue SOURCE window_queue.cpp EXPECT reference COST "n")
