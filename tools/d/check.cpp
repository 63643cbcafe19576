// check_d <input-file> <output-file>: is the output the area of the largest axis-parallel rectangle
// that stands on the ground inside the house, within 1e-6 relative (1e-6 absolute below 1)?
// Method: for a height h the rectangle can be as wide as the outline at h, whose width is linear in h
// between the breakpoints 0, the two eave heights and y1; on each piece h times the width is a
// concave quadratic, largest at an end or at its vertex. Widths are kept as exact integer fractions
// over (y1 - yl)(y1 - yr) in 128 bits, and only each candidate's area is rounded (80-bit, a few units
// of 2^-64), so the largest area is known far beyond the tolerance for every 32-bit test.
// The output is one number in any decimal notation (fixed, general, with an exponent) with any
// surrounding whitespace and line ends; nothing else may follow it.
// Exit 0 accepted, 1 rejected (one line: why), 2 cannot decide: only for a test outside the contract
// (test.h), where the outline need not be a house.
#include "test.h"

#include <cmath>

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

static int reject(const std::string& why) {
  std::printf("%s\n", why.c_str());
  return 1;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: check_d <input-file> <output-file>\n");
    return 2;
  }
  std::string input, output;
  for (int k : {1, 2})
    if (!read_file(argv[k], k == 1 ? input : output)) {
      std::printf("cannot decide: cannot read %s\n", argv[k]);
      return 2;
    }
  House h;
  std::string why = parse_house(input, h);
  if (why.empty()) why = contract_violation(h, "");
  if (!why.empty()) {
    std::printf("cannot decide: the test is outside the contract: %s\n", why.c_str());
    return 2;
  }
  const int64_t* v = h.v;
  int l = v[X2] <= v[X3] ? X2 : X3, r = l == X2 ? X3 : X2;
  Best best = largest(v[X1], v[Y1], v[l], v[l + 1], v[r], v[r + 1]);

  // The answer: one number, whitespace around it.
  size_t i = 0, n = output.size();
  int line = 1;
  std::string tokens[2];
  int lines[2] = {1, 1}, count = 0;
  while (count < 2) {
    while (i < n && std::isspace((unsigned char)output[i])) line += output[i++] == '\n';
    if (i == n) break;
    size_t start = i;
    while (i < n && !std::isspace((unsigned char)output[i])) i++;
    lines[count] = line;
    tokens[count++] = output.substr(start, i - start);
  }
  if (count == 0) return reject("line 1: the output is empty, one number is expected");
  std::string at = "line " + num(lines[0]) + ": ";
  if (!is_number(tokens[0])) return reject(at + "a number is expected, found " + shown(tokens[0]));
  if (count == 2)
    return reject("line " + num(lines[1]) + ": unexpected " + shown(tokens[1]) + " after the answer");
  real answer = std::strtold(tokens[0].c_str(), nullptr);
  if (!std::isfinite(answer)) return reject(at + tokens[0] + " is not a finite number");

  char rect[200];
  std::snprintf(rect, sizeof rect, "%.10Lg (height %.10Lg, x from %.10Lg to %.10Lg)", best.area, best.h,
                best.left, best.right);
  real tolerance = 1e-6L * std::max((real)1, best.area);
  if (answer < best.area - tolerance)
    return reject(at + "the answer " + tokens[0] + " is too small: a rectangle of area " + rect + " fits");
  if (answer > best.area + tolerance)
    return reject(at + "the answer " + tokens[0] + " is too large: the largest rectangle has area " + rect);
  return 0;
}
