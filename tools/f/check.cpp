// check_f <input-file> <output-file>: exit 0 when the output is the final number of filled cells,
// else print the reason and exit 1; exit 2 when it cannot decide.
// Method: apply the rule by plain sweeps over every 2x2 block, filling a "." in any block that
// holds exactly three "#", until four sweeps in a row change nothing; filling only adds cells, so
// the order does not matter. The four sweeps run from each corner in turn, so that a cascade
// running in one general direction settles in one round.
// The output is one decimal integer; whitespace around it (any line end, or none) is accepted.
// Limits: the sweeps stop after 3e8 block visits (a cascade turning a few hundred times, such as
// a spiral corridor, on a grid of about a million cells); the checker then exits 2. An input that
// is not a valid test also exits 2.
#include <cstdint>
#include <cstdio>
#include <string>

#include "test.h"

static const int64_t VISIT_BUDGET = 300000000;

static bool visit(Grid& g, int64_t i, int64_t j) {
  char* c[4] = {&g.cells[i * g.C + j], &g.cells[i * g.C + j + 1], &g.cells[(i + 1) * g.C + j],
                &g.cells[(i + 1) * g.C + j + 1]};
  int filled = 0;
  for (char* p : c) filled += *p == '#';
  if (filled != 3) return false;
  for (char* p : c)
    if (*p == '.') return *p = '#', true;
  return false;
}

// One pass over every block, rows downward or upward, each row left to right or right to left.
static bool sweep(Grid& g, bool down, bool right) {
  bool changed = false;
  for (int64_t a = 0; a + 1 < g.R; ++a)
    for (int64_t b = 0; b + 1 < g.C; ++b)
      changed |= visit(g, down ? a : g.R - 2 - a, right ? b : g.C - 2 - b);
  return changed;
}

// The number of "#" once no block can fill, or -1 past the budget.
static int64_t closure_count(Grid g) {
  const int64_t blocks = int64_t(g.R - 1) * (g.C - 1);
  int64_t visits = 0;
  for (bool changed = g.R > 1 && g.C > 1; changed;) {
    if ((visits += 4 * blocks) > VISIT_BUDGET) return -1;
    changed = sweep(g, true, true);
    changed |= sweep(g, false, false);
    changed |= sweep(g, false, true);
    changed |= sweep(g, true, false);
  }
  int64_t count = 0;
  for (char c : g.cells) count += c == '#';
  return count;
}

static int reject(const std::string& reason) {
  std::printf("%s\n", reason.c_str());
  return 1;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: check_f <input-file> <output-file>\n");
    return 2;
  }
  std::string input, output, error;
  for (int k = 1; k <= 2; ++k)
    if (!read_file(argv[k], k == 1 ? input : output)) {
      std::printf("cannot decide: cannot read %s\n", argv[k]);
      return 2;
    }
  Grid g;
  if (!parse_test(input, g, error)) {
    std::printf("cannot decide: the input is not a valid test (%s)\n", error.c_str());
    return 2;
  }
  size_t p = 0;
  int64_t line = 1;
  while (p < output.size() && is_blank(output[p])) line += output[p++] == '\n';
  if (p == output.size()) return reject("line 1: the output is empty, the number of filled cells is required");
  size_t e = p;
  while (e < output.size() && !is_blank(output[e])) ++e;
  const std::string token = output.substr(p, e - p), at = "line " + std::to_string(line) + ": ";
  for (size_t q = e; q < output.size(); ++q) {
    line += output[q] == '\n';
    if (!is_blank(output[q]))
      return reject("line " + std::to_string(line) + ": nothing may follow the count (found '" +
                    std::string(1, output[q]) + "')");
  }
  if (!is_decimal(token) || token[0] == '-')
    return reject(at + "a non-negative decimal count is required (found \"" + token.substr(0, 40) + "\")");
  const int64_t count = closure_count(g);
  if (count < 0) {
    std::printf("cannot decide: the closure did not settle within %lld block visits\n",
                (long long)VISIT_BUDGET);
    return 2;
  }
  if (token != std::to_string(count))
    return reject(at + "the count is " + token.substr(0, 40) + ", the final grid has " +
                  std::to_string(count) + " filled cells");
  return 0;
}
