# Problem A: n segments and m query x coordinates; where a point dropped at each x falls clear.
# The manifest: every fact of the problem, once (problems/README.md explains the fields).
problem(a
  NAME "Falling point"
  LARGEST_COUNT 300000
  TIME_LIMIT_MS 2000
  MEMORY_MIB 1024
  OUTPUT_MIB 256
  STRESS --seed 1 --count 80 --size tiny,small --require-caught
  SOLVERS ../../a
  TOOLS ../../tools/a
  CASES ../../cases/a)

program(a_sweep SOURCE sweep.cpp EXPECT reference COST "n log n")
program(a_sweep_twin SOURCE sweep.cpp EXPECT identical COST "n log n")
program(a_sweep_console SOURCE sweep.cpp DEFINES CONSOLE_IO=1 EXPECT identical IO console COST "n log n")
program(a_sweep_coarse SOURCE sweep.cpp DEFINES COARSE_EVENTS=1 EXPECT by_design COST "n log n")
program(a_paint_tree SOURCE paint_tree.cpp EXPECT by_design COST "n")
program(a_float_sweep SOURCE float_sweep.cpp EXPECT by_design COST "n log n")
program(a_float_sweep_rev SOURCE float_sweep.cpp DEFINES REVERSED_RIGHT_ENDS=1 EXPECT by_design COST "n log n")
