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
#include "test.h"
#include "tool_main.h"

using f::Grid, f::extraction_blank, tools::reject, tools::undecided;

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

// A count in plain decimal: digits without a sign or a leading zero.
static bool plain_count(const std::string& t) {
  if (t.empty() || (t[0] == '0' && t.size() > 1)) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

int main(int argc, char** argv) {
  const auto [input, output] = tools::checker_files(argc, argv, "check_f");
  Grid g;
  const std::string why = f::violation_of(input, g);
  if (!why.empty()) undecided("the input is not a valid test (" + why + ")");
  size_t p = 0, line = 1;
  while (p < output.size() && extraction_blank(output[p])) line += output[p++] == '\n';
  if (p == output.size()) reject(1, "the output is empty, the number of filled cells is required");
  size_t e = p;
  while (e < output.size() && !extraction_blank(output[e])) ++e;
  const std::string token = output.substr(p, e - p);
  const size_t at = line;
  for (size_t q = e; q < output.size(); ++q) {
    line += output[q] == '\n';
    if (!extraction_blank(output[q]))
      reject(line, "nothing may follow the count (found '" + std::string(1, output[q]) + "')");
  }
  if (!plain_count(token)) reject(at, "a non-negative decimal count is required (found \"" + token.substr(0, 40) + "\")");
  const int64_t count = closure_count(g);
  if (count < 0)
    undecided("the closure did not settle within " + std::to_string(VISIT_BUDGET) + " block visits");
  if (token != std::to_string(count))
    reject(at, "the count is " + token.substr(0, 40) + ", the final grid has " + std::to_string(count) +
                   " filled cells");
  return 0;
}
