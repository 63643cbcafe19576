// shrink_d <input-file> <dir>: simpler versions of a problem-D test as <dir>/0.in, 1.in, ... in the
// order to try them. Big moves first: the apex moved to x = 0, then the whole house halved (wall
// distances and heights); then one number at a time: a wall moved onto the apex's vertical, half way
// or one step towards it; an eave put on the ground, halved, one lower or level with the other; the
// apex lowered to just above the higher eave, half way or one step; then smaller magnitudes: the
// whole house divided by 10 and by 1000, each wall distance and height set to a smaller magnitude (its
// leading digits, rounded to them, ...); then the eaves given left first; last the same numbers on one line. Every move shrinks |x1|, the distances or the heights, or
// tidies the order or layout, so repeated shrinking ends. Only candidates within the problem's
// contract are written, none equal to the input; at most a few dozen.
#include "magnitudes.h"
#include "test.h"
#include "tool_main.h"

#include <array>
#include <vector>

using namespace d;

int main(int argc, char** argv) {
  if (argc != 3) tools::usage_error("usage: shrink_d <input-file> <dir>");
  const std::string text = tools::read_or_fail("shrink_d", argv[1]);
  House h;
  try {
    read_house(text, h);
  } catch (const tools::Violation& v) {
    tools::usage_error("shrink_d: " + v.message);
  }
  const int64_t* v = h.v;
  std::vector<std::array<int64_t, 6>> moves;
  auto with = [&](std::initializer_list<std::pair<int, int64_t>> changes) {
    std::array<int64_t, 6> w;
    std::copy(v, v + 6, w.begin());
    for (auto [f, value] : changes) w[f] = value;
    moves.push_back(w);
  };
  int64_t x1 = v[X1];
  with({{X1, 0}, {X2, v[X2] - x1}, {X3, v[X3] - x1}});
  with({{Y1, v[Y1] / 2}, {X2, x1 + (v[X2] - x1) / 2}, {Y2, v[Y2] / 2}, {X3, x1 + (v[X3] - x1) / 2},
        {Y3, v[Y3] / 2}});
  for (int f : {X2, X3}) {
    int64_t d = v[f] - x1;
    for (int64_t nd : {(int64_t)0, d / 2, d - (d > 0) + (d < 0)}) with({{f, x1 + nd}});
  }
  for (int f : {Y2, Y3}) {
    int other = f == Y2 ? Y3 : Y2;
    for (int64_t y : {(int64_t)0, v[f] / 2, v[f] - 1, std::min(v[f], v[other])}) with({{f, y}});
  }
  int64_t lowest = std::max(v[Y2], v[Y3]) + 1;
  for (int64_t y : {lowest, lowest + (v[Y1] - lowest) / 2, v[Y1] - 1}) with({{Y1, y}});
  for (int64_t k : {10, 1000})
    with({{Y1, v[Y1] / k}, {X2, x1 + (v[X2] - x1) / k}, {Y2, v[Y2] / k}, {X3, x1 + (v[X3] - x1) / k},
          {Y3, v[Y3] / k}});
  for (int f : {X2, X3})
    for (int64_t nd : tools::toward_zero(v[f] - x1)) with({{f, x1 + nd}});
  for (int f : {Y1, Y2, Y3})
    for (int64_t y : tools::toward_zero(v[f])) with({{f, y}});
  if (v[X2] > v[X3]) with({{X2, v[X3]}, {Y2, v[Y3]}, {X3, v[X2]}, {Y3, v[Y2]}});
  with({});

  tools::Candidates out("shrink_d", argv[2], text);
  for (auto& w : moves) {
    std::string candidate = format_house(w.data());
    House c;
    if (violation_of(candidate, *contract_of(""), c).empty()) out.emit(candidate);
  }
  return 0;
}
