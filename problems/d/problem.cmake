# Problem D: the largest axis-parallel rectangle standing on the ground inside a house's outline.
# The manifest: every fact of the problem, once (problems/README.md explains the fields).
problem(d
  NAME "House rectangle"
  LARGEST_COUNT 0
  TIME_LIMIT_MS 1000
  MEMORY_MIB 1024
  OUTPUT_MIB 256
  # Two samplers spend about 0.15 s each on every test, so the stress run is short.
  STRESS --seed 1 --count 50 --size tiny,small --require-caught
  SOLVERS ../../d
  TOOLS ../../tools/d
  CASES ../../cases/d)

# MISS_PERCENT: about three standard deviations above the rate measured on 600 seeded tests of
# sizes tiny to medium (seed 1000): rejected on 110 of 600 (18%: its second shape held at the
# higher eave).
program(d_three_shapes SOURCE three_shapes.cpp EXPECT reference_may_miss MISS_PERCENT 40 COST "1")
program(d_roof_formula SOURCE roof_formula.cpp EXPECT by_design COST "1")
program(d_sample_search SOURCE sample_search.cpp DEFINES SAMPLES_K=100000 EXCHANGE_EAVES=1 LEVEL_APEX=0 RIGHT_END_FROM_OLD_LEFT=0 EXPECT by_design COST "1")
program(d_sample_search_coarse SOURCE sample_search.cpp DEFINES SAMPLES_K=10000 EXCHANGE_EAVES=0 LEVEL_APEX=0 RIGHT_END_FROM_OLD_LEFT=0 EXPECT by_design COST "1")
program(d_sample_search_level SOURCE sample_search.cpp DEFINES SAMPLES_K=100000 EXCHANGE_EAVES=1 LEVEL_APEX=1 RIGHT_END_FROM_OLD_LEFT=1 EXPECT by_design COST "1")
