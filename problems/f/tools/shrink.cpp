// shrink_f <input-file> <dir>: candidate simplifications of a problem F test as <dir>/0.in, 1.in, ...
// In this order: the same grid in the plain layout (one line per row) when the input has another;
// the top or bottom half of the rows, the left or right half of the columns; the grid without one
// row, then without one column (a row or column equal to the one before it is not removed again);
// every obstacle made "x"; then one cell at a time, a "#" made "." and an obstacle made ".".
// Candidates are written in the plain layout, each once and none equal to the input, within the
// shared limits of lib/protocol/shrink_limits.h (3000 of them, 64 MB in all).
// Exit 1 when the input is not a valid test, 3 on a usage error or unreadable file.
#include "test.h"
#include "tool_main.h"

using f::Grid;

// The rows [r0, r1) and columns [c0, c1) of g, less row skip_row and column skip_col.
static Grid part(const Grid& g, int32_t r0, int32_t r1, int32_t c0, int32_t c1, int32_t skip_row = -1,
                 int32_t skip_col = -1) {
  Grid h;
  h.R = r1 - r0 - (r0 <= skip_row && skip_row < r1);
  h.C = c1 - c0 - (c0 <= skip_col && skip_col < c1);
  for (int32_t i = r0; i < r1; ++i)
    for (int32_t j = c0; j < c1 && i != skip_row; ++j)
      if (j != skip_col) h.cells.push_back(g.at(i, j));
  return h;
}

static bool same_row(const Grid& g, int32_t a, int32_t b) {
  for (int32_t j = 0; j < g.C; ++j)
    if (g.at(a, j) != g.at(b, j)) return false;
  return true;
}

static bool same_column(const Grid& g, int32_t a, int32_t b) {
  for (int32_t i = 0; i < g.R; ++i)
    if (g.at(i, a) != g.at(i, b)) return false;
  return true;
}

static bool obstacle(char c) { return c != '#' && c != '.'; }

int main(int argc, char** argv) {
  if (argc != 3) tools::usage_error("usage: shrink_f <input-file> <dir>");
  const std::string input = tools::read_or_fail("shrink_f", argv[1]);
  Grid g;
  const std::string why = f::violation_of(input, g);
  if (!why.empty()) {
    std::fprintf(stderr, "shrink_f: not a valid test: %s\n", why.c_str());
    return 1;
  }
  tools::Candidates out("shrink_f", argv[2], input);
  auto offer = [&](const Grid& h) { out.emit(f::format_test(h)); };
  const int32_t R = g.R, C = g.C;

  offer(g);
  if (R >= 2) offer(part(g, 0, R / 2, 0, C)), offer(part(g, R / 2, R, 0, C));
  if (C >= 2) offer(part(g, 0, R, 0, C / 2)), offer(part(g, 0, R, C / 2, C));
  for (int32_t i = 0; i < R; ++i)
    if (i == 0 || !same_row(g, i, i - 1)) offer(part(g, 0, R, 0, C, i));
  for (int32_t j = 0; j < C; ++j)
    if (j == 0 || !same_column(g, j, j - 1)) offer(part(g, 0, R, 0, C, -1, j));

  Grid h = g;
  for (char& c : h.cells)
    if (obstacle(c)) c = 'x';
  if (h.cells != g.cells) offer(h);
  h = g;
  for (size_t k = 0; k < h.cells.size() && !out.full(); ++k)
    if (h.cells[k] != '.') {
      const char was = h.cells[k];
      h.cells[k] = '.';
      offer(h);
      h.cells[k] = was;
    }
  return 0;
}
