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
  # The problem's own contract (tools/test.h has its rules): integers only, the eaves in either order,
  # the apex free to stand above a wall.
  CAPACITIES divides_by_left_slope=false eaves_in_input_order=false reads_reals=false)

# MISS_PERCENT: about three standard deviations above the rate measured on 600 seeded tests of
# sizes tiny to medium (seed 1000): rejected on 110 of 600 (18%: its second shape held at the
# higher eave).
program(d_three_shapes SOURCE three_shapes.cpp EXPECT reference_may_miss MISS_PERCENT 40 COST "1")
program(d_roof_formula SOURCE roof_formula.cpp EXPECT by_design COST "1")
# Capacities of the sampling searches: they read doubles, so decimal reals as well (reads_reals);
# they divide by x1 minus the left eave's x (divides_by_left_slope); d_sample_search_coarse keeps
# the eaves in input order, x2 < x3 (eaves_in_input_order), where the others exchange them.
program(d_sample_search SOURCE sample_search.cpp DEFINES SAMPLES_K=100000 LEVEL_APEX=0 RIGHT_END_FROM_OLD_LEFT=0 EXPECT by_design COST "1"
        CAPACITIES divides_by_left_slope=true reads_reals=true)
program(d_sample_search_coarse SOURCE sample_search.cpp DEFINES SAMPLES_K=10000 LEVEL_APEX=0 RIGHT_END_FROM_OLD_LEFT=0 EXPECT by_design COST "1"
        CAPACITIES divides_by_left_slope=true eaves_in_input_order=true reads_reals=true)
program(d_sample_search_level SOURCE sample_search.cpp DEFINES SAMPLES_K=100000 LEVEL_APEX=1 RIGHT_END_FROM_OLD_LEFT=1 EXPECT by_design COST "1"
        CAPACITIES divides_by_left_slope=true reads_reals=true)
