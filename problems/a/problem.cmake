# Problem A: n segments and m query x coordinates; where a point dropped at each x falls clear.
# The manifest: every fact of the problem, once (problems/README.md explains the fields).
problem(a
  NAME "Falling point"
  LARGEST_COUNT 300000
  TIME_LIMIT_MS 2000
  MEMORY_MIB 1024
  OUTPUT_MIB 256
  # The answer is one x per query, the only right one, byte for byte: judged by its bytes.
  ANSWER bytes
  STRESS --seed 1 --count 80 --size tiny,small --require-caught
  # Every y within lo .. hi, every x1, x2 and q within x_lo .. x_hi (signed 64-bit), n <= n_cap and
  # m <= m_cap (signed 32-bit counts).
  CAPACITIES lo=INT64_MIN hi=INT64_MAX x_lo=INT64_MIN x_hi=INT64_MAX n_cap=INT32_MAX m_cap=INT32_MAX)

# Capacities: the painting solver's fixed segment array and its map of x, and the extended-precision
# sweeps' fixed arrays, all of them reading 32-bit values. (The exact sweeps' limits on n and m come
# from their memory budget, in sweep.cpp, and refuse counts far above every test.)
program(a_sweep SOURCE sweep.cpp EXPECT reference COST "n log n")
program(a_sweep_twin SOURCE sweep.cpp EXPECT identical COST "n log n")
program(a_sweep_console SOURCE sweep.cpp DEFINES CONSOLE_IO=1 EXPECT identical IO console COST "n log n")
program(a_sweep_coarse SOURCE sweep.cpp DEFINES COARSE_EVENTS=1 EXPECT by_design COST "n log n")
program(a_paint_tree SOURCE paint_tree.cpp EXPECT by_design COST "n"
        CAPACITIES lo=INT32_MIN hi=INT32_MAX "x_lo=-(1 << 20)" "x_hi=(1 << 20) - 1" n_cap=320000)
program(a_float_sweep SOURCE float_sweep.cpp EXPECT by_design COST "n log n"
        CAPACITIES lo=INT32_MIN hi=INT32_MAX x_lo=INT32_MIN x_hi=INT32_MAX n_cap=300000 m_cap=300000)
program(a_float_sweep_rev SOURCE float_sweep.cpp DEFINES REVERSED_RIGHT_ENDS=1 EXPECT by_design COST "n log n"
        CAPACITIES lo=INT32_MIN hi=INT32_MAX x_lo=INT32_MIN x_hi=INT32_MAX n_cap=300000 m_cap=300000)
