// shrink_f <input-file> <dir>: candidate simplifications of a problem F test as <dir>/0.in, 1.in, ...
// In this order: the same grid in the plain layout (one line per row) when the input has another;
// the top or bottom half of the rows, the left or right half of the columns; the grid without one
// row, then without one column (a row or column equal to the one before it is not removed again);
// every obstacle made "x"; then one cell at a time, a "#" made "." and an obstacle made ".".
// Candidates are written in the plain layout and none equals the input; at most 3000 of them
// and 64 MB in all.
// Exit 1 when the input is not a valid test, 2 on a usage error.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "test.h"

static const int MAX_CANDIDATES = 3000;
static const size_t MAX_BYTES = 64 << 20;  // on a large grid the halves come well within this

static std::string input, dir;
static int written = 0;
static size_t bytes = 0;

static bool full() { return written >= MAX_CANDIDATES || bytes >= MAX_BYTES; }

static void offer(const Grid& g) {
  if (full()) return;
  const std::string text = format_test(g);
  if (text == input) return;
  bytes += text.size();
  const std::string path = dir + "/" + std::to_string(written++) + ".in";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "shrink_f: cannot write %s\n", path.c_str());
    std::exit(2);
  }
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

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
  if (argc != 3) {
    std::fprintf(stderr, "usage: shrink_f <input-file> <dir>\n");
    return 2;
  }
  std::string error;
  Grid g;
  if (!read_file(argv[1], input)) {
    std::fprintf(stderr, "shrink_f: cannot open %s\n", argv[1]);
    return 2;
  }
  if (!parse_test(input, g, error)) {
    std::fprintf(stderr, "shrink_f: not a valid test: %s\n", error.c_str());
    return 1;
  }
  dir = argv[2];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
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
  for (size_t k = 0; k < h.cells.size() && !full(); ++k)
    if (h.cells[k] != '.') {
      const char was = h.cells[k];
      h.cells[k] = '.';
      offer(h);
      h.cells[k] = was;
    }
  return 0;
}
