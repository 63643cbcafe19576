# Problem T: n integers; their sum. The template of a new problem (problems/README.md, "Adding a
# problem"): replace the toy task, keeping the shape of each file.
# The manifest: every fact of the problem, once (problems/README.md explains the fields).
problem(t
  # The problem's name, a few words, as `judge list` shows it.
  NAME "Sum of integers"
  # The largest count the problem's tests use (values, queries, vertices ...): the bad-input corpus
  # tries counts beyond it.
  LARGEST_COUNT 100000
  # CPU time per run: about twice the slowest program expected to pass on the benchmark's largest
  # tests (bench/run), once there are programs to time.
  TIME_LIMIT_MS 1000
  # Address space per run, in MiB.
  MEMORY_MIB 1024
  # Bytes a run may write, in MiB.
  OUTPUT_MIB 256
  # The suite's stress run (judge stress arguments): its seed, count and generator sizes;
  # --require-caught fails a by_design program the run never catches differing.
  STRESS --seed 1 --count 100 --size tiny,small --require-caught
  # The problem's own contract, key=value words read by the solvers and the tools from facts.h:
  # n <= max_n, the count every program takes unless its program() line states less.
  CAPACITIES max_n=LARGEST_COUNT)

# One line per program: its name (the letter, _, the method), its source in solvers/, what a stress
# run expects of it, its cost in the test's size n; CAPACITIES where its method takes less than the
# problem's contract.
program(t_sum SOURCE sum.cpp EXPECT reference COST "n")
program(t_sum_stored SOURCE sum_stored.cpp EXPECT identical COST "n")
