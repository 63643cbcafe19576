# Problem B: up to 32 people in six memberships of three groups; a row keeping every group together.
# The manifest: every fact of the problem, once (problems/README.md explains the fields).
problem(b
  NAME "Groups in a row"
  LARGEST_COUNT 32
  TIME_LIMIT_MS 2000
  MEMORY_MIB 1024
  OUTPUT_MIB 256
  STRESS --seed 1 --count 250 --size tiny,small --require-caught
  # n <= max_n people; a person's text at most max_text characters, its line feed included.
  CAPACITIES max_n=LARGEST_COUNT max_text=255)

# b_shuffle reads into fixed arrays of exactly the problem's capacities, so its contract is the problem's.
# MISS_PERCENT: about three standard deviations above the rate measured on 600 seeded tests of
# sizes tiny to medium (seed 1000): rejected on 8 of 600 (1.3%: a row exists that 0.8 s of shuffles
# did not find).
program(b_shuffle SOURCE shuffle.cpp EXPECT reference_may_miss BUDGET_MS 800 MISS_PERCENT 5)
