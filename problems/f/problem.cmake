# Problem F: a grid closed under "a 2x2 block with three filled cells fills its fourth".
# The manifest: every fact of the problem, once (problems/README.md explains the fields).
problem(f
  NAME "Filled blocks"
  LARGEST_COUNT 2000
  TIME_LIMIT_MS 2000
  MEMORY_MIB 1024
  OUTPUT_MIB 256
  STRESS --seed 1 --count 300 --size tiny,small --require-caught
  SOLVERS ../../f
  TOOLS ../../tools/f
  CASES ../../cases/f)

program(f_window_queue SOURCE window_queue.cpp EXPECT reference COST "n")
