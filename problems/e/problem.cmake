# Problem E: for each query d, the longest run of consecutive values of amplitude at most d.
# The manifest: every fact of the problem, once (problems/README.md explains the fields).
problem(e
  NAME "Runs within an amplitude"
  LARGEST_COUNT 600000
  # Twice the slowest program expected to pass on the benchmark's largest tests (bench/run, -j 4:
  # e_index_heaps 2.44 s, e_op_tree 2.05 s on e_capacity); e_brute_force runs past it from n = 96000.
  TIME_LIMIT_MS 5000
  MEMORY_MIB 1024
  OUTPUT_MIB 256
  STRESS --seed 1 --count 150 --size tiny,small --require-caught
  # n <= max_n (the reference's capacity, the smallest of all), |a_i| <= value_bound: 2^31, no bound
  # beyond the 32-bit values and amplitudes the format allows.
  CAPACITIES max_n=LARGEST_COUNT value_bound=2147483648)

# Capacities: the count of values each program holds, and the values two programs take (they start
# their empty minimum and maximum from -+value_bound, so values beyond it are outside their method).
program(amplitude SOURCE amplitude.cpp EXPECT reference LINE_END crlf COST "n log n")
program(e_minmax_queue SOURCE e_minmax_queue.cpp EXPECT identical COST "n"
        CAPACITIES max_n=600010 value_bound=1000000000)
program(e_index_heaps SOURCE e_index_heaps.cpp EXPECT identical COST "n log n" CAPACITIES max_n=600008)
program(e_tree_rescan SOURCE e_tree.cpp DEFINES EXTEND=0 EXPECT identical COST "n log n")
program(e_tree_extend SOURCE e_tree.cpp DEFINES EXTEND=1 EXPECT identical COST "n log n")
program(e_op_tree SOURCE e_op_tree.cpp EXPECT correct COST "n log n" CAPACITIES value_bound=1000000000)
program(e_brute_force SOURCE e_brute_force.cpp EXPECT identical SLOW COST "n^2")
