// check_d <input-file> <output-file>: is the output the area of the largest axis-parallel rectangle
// that stands on the ground inside the house, within 1e-6 relative (1e-6 absolute below 1)?
// Method: for a height h the rectangle can be as wide as the outline at h, whose width is linear in h
// between the breakpoints 0, the two eave heights and y1; on each piece h times the width is a
// concave quadratic, largest at an end or at its vertex. Widths are kept as exact integer fractions
// over (y1 - yl)(y1 - yr) in 128 bits, and only each candidate's area is rounded (80-bit, a few units
// of 2^-64), so the largest area is known far beyond the tolerance for every 32-bit test.
// The output is one number in any decimal notation (fixed, general, with an exponent) with any
// surrounding whitespace and line ends; nothing else may follow it.
// Exit 0 accepted, 1 rejected (one line: why), 2 cannot decide: for a test outside the contract
// (test.h), where the outline need not be a house, and for a house with real coordinates (within the
// sampling searches' contract), which the exact integer method does not cover.
#include "test.h"
#include "tool_main.h"

#include <cctype>
#include <cmath>

using tools::reject, tools::undecided;

typedef __int128 i128;
typedef long double real;

struct Best {
  real area = 0, h = 0, left = 0, right = 0;
};

// The largest rectangle of the outline: walls at xl and xr with eaves at yl and yr, apex (x1, y1).
static Best largest(int64_t x1, int64_t y1, int64_t xl, int64_t yl, int64_t xr, int64_t yr) {
  const i128 A = x1 - xl, B = xr - x1, pl = y1 - yl, pr = y1 - yr, D = pl * pr;
  int64_t cut[4] = {0, std::min(yl, yr), std::max(yl, yr), y1};
  Best best;
  auto consider = [&](real area, real h) {
    if (area > best.area) best.area = area, best.h = h;
  };
  for (int k = 0; k < 3; k++) {
    int64_t p = cut[k], q = cut[k + 1];
    if (p == q) continue;
    bool left_slope = p >= yl, right_slope = p >= yr;
    // width(h) * D = N0 - N1 h on [p, q]
    i128 N0 = (A + B) * D, N1 = 0;
    if (left_slope) N0 += A * yl * pr, N1 += A * pr;
    if (right_slope) N0 += B * yr * pl, N1 += B * pl;
    consider((real)q * (real)(N0 - N1 * q) / (real)D, q);
    if (N1 > 0 && 2 * N1 * p < N0 && N0 < 2 * N1 * q) {
      real h = (real)N0 / (2 * (real)N1);
      consider(h * ((real)N0 / 2) / (real)D, h);
    }
  }
  real h = best.h;
  best.left = xl + (h > yl ? (real)A * (h - yl) / (real)pl : 0);
  best.right = xr - (h > yr ? (real)B * (h - yr) / (real)pr : 0);
  return best;
}

static bool is_number(const std::string& s) {
  size_t i = 0, n = s.size(), digits = 0;
  if (i < n && (s[i] == '+' || s[i] == '-')) i++;
  while (i < n && std::isdigit((unsigned char)s[i])) i++, digits++;
  if (i < n && s[i] == '.')
    for (i++; i < n && std::isdigit((unsigned char)s[i]); i++) digits++;
  if (!digits) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    i++;
    if (i < n && (s[i] == '+' || s[i] == '-')) i++;
    size_t start = i;
    while (i < n && std::isdigit((unsigned char)s[i])) i++;
    if (i == start) return false;
  }
  return i == n;
}

int main(int argc, char** argv) {
  const auto [input, output] = tools::checker_files(argc, argv, "check_d");
  d::House h;
  std::string why = d::violation_of(input, *d::contract_of(""), h);
  if (!why.empty()) {
    d::Contract reals = facts::PROBLEM;  // the problem's contract, with decimal reals read as well
    reals.reads_reals = true;
    d::House r;
    if (d::violation_of(input, reals, r).empty())
      undecided("the house has real coordinates, and only integer houses are decided: " + why);
    undecided("the test is outside the contract: " + why);
  }
  const int64_t* v = h.v;
  int l = v[d::X2] <= v[d::X3] ? d::X2 : d::X3, r = l == d::X2 ? d::X3 : d::X2;
  Best best = largest(v[d::X1], v[d::Y1], v[l], v[l + 1], v[r], v[r + 1]);

  // The answer: one number, whitespace around it.
  tools::Reader out{output};
  if (out.at_end()) reject(1, "the output is empty, one number is expected");
  const std::string answer_text = out.word("answer");
  const size_t line = out.line();
  if (!is_number(answer_text)) reject(line, "a number is expected, found " + tools::shown(answer_text));
  if (!out.at_end()) {
    const std::string& extra = out.word("answer");
    reject(out.line(), "unexpected " + tools::shown(extra) + " after the answer");
  }
  real answer = std::strtold(answer_text.c_str(), nullptr);
  if (!std::isfinite(answer)) reject(line, answer_text + " is not a finite number");

  char rect[200];
  std::snprintf(rect, sizeof rect, "%.10Lg (height %.10Lg, x from %.10Lg to %.10Lg)", best.area, best.h,
                best.left, best.right);
  real tolerance = 1e-6L * std::max((real)1, best.area);
  if (answer < best.area - tolerance)
    reject(line, "the answer " + answer_text + " is too small: a rectangle of area " + rect + " fits");
  if (answer > best.area + tolerance)
    reject(line, "the answer " + answer_text + " is too large: the largest rectangle has area " + rect);
  return 0;
}
