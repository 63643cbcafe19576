// Closure of a grid under the 2x2 rule: a block with exactly three "#" fills its fourth cell. A FIFO
// queue starts with every block in row-major order; a block with three "#" fills its first "." in
// the order top left, top right, bottom left, bottom right, and the four blocks around the new cell
// are queued again. Characters other than "#" and "." are never counted or filled.
// Cost: O(R*C) time and memory; each cell fills at most once and queues at most four blocks.
// Capacity: none of its own. R and C are signed 32-bit, a negative one meaning an empty grid;
// storage follows the cells actually read, so a cell past the end of a short input holds 0 without
// being stored, and a grid that claims more cells than the input holds costs only what was read.
// Differs: the reference.
// Tested by: problems/f/cases (every case; huge_rows_short_input, huge_columns_short_input and
// short_input pin the unread cells, missing_input the message), the stress run stress_f against
// check_f's sweeps, tests/output_unwritable.sh (an output file it cannot open).
#include <algorithm>
#include <cstdint>
#include <queue>
#include <string>
#include <utility>

#include "deliverable.h"
#include "streams.h"

static int32_t R, C;
static std::string cells;  // the cells read, row-major; cell k >= cells.size() is 0

static const int32_t ROW_OFF[4] = {0, 0, 1, 1}, COL_OFF[4] = {0, 1, 0, 1};

static int64_t index_of(int32_t i, int32_t j) { return int64_t(i) * C + j; }

static char cell(int32_t i, int32_t j) {
  int64_t k = index_of(i, j);
  return k < int64_t(cells.size()) ? cells[k] : 0;
}

static bool inside(int32_t i, int32_t j) { return 0 <= i && i < R - 1 && 0 <= j && j < C - 1; }

static void fill_closure() {
  std::queue<std::pair<int32_t, int32_t>> blocks;
  // A block whose top-left cell was not read has no "#" and is skipped, so it is not queued.
  const int64_t read = cells.size();
  for (int32_t i = 0; i < R - 1 && index_of(i, 0) < read; ++i)
    for (int32_t j = 0; j < C - 1 && index_of(i, j) < read; ++j) blocks.push({i, j});
  while (!blocks.empty()) {
    auto [i, j] = blocks.front();
    blocks.pop();
    if (!inside(i, j)) continue;
    int filled = 0;
    for (int k = 0; k < 4; ++k) filled += cell(i + ROW_OFF[k], j + COL_OFF[k]) == '#';
    if (filled != 3) continue;
    int k = 0;
    while (k < 4 && cell(i + ROW_OFF[k], j + COL_OFF[k]) != '.') ++k;
    if (k == 4) continue;
    int32_t r = i + ROW_OFF[k], c = j + COL_OFF[k];
    cells[index_of(r, c)] = '#';
    for (int e = 0; e < 4; ++e)
      if (inside(r - ROW_OFF[e], c - COL_OFF[e])) blocks.push({r - ROW_OFF[e], c - COL_OFF[e]});
  }
}

int main() {
  // The problem's files stay file streams, read by formatted extraction and written by insertion.
  deliverable::Streams files("f.in", "f.out");
  std::istream& in = files.in();
  std::ostream& out = files.out();
  in >> R >> C;
  R = std::max(R, 0), C = std::max(C, 0);
  const int64_t total = int64_t(R) * C;
  for (char ch; int64_t(cells.size()) < total && in >> ch;) cells.push_back(ch);
  fill_closure();
  int32_t count = std::count(cells.begin(), cells.end(), '#');
  out << count;
}
