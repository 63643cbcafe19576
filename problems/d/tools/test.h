// Problem D tests: the apex (x1, y1) and the two eave points (x2, y2), (x3, y3) of a house standing on
// y = 0, six decimal numbers separated by whitespace. The format and contract read field by field
// (the first violation named by line, field and rule), the writer, and each program's own contract.
//
// The contract every problem-D program relies on: six 32-bit integers, each written canonically (no
// sign but a minus, no leading zeros, no "-0"); the eaves not below the ground (y2, y3 >= 0); the apex
// above both eaves (y1 > y2, y1 > y3) and horizontally between the walls (min(x2, x3) <= x1 <=
// max(x2, x3)); the wall distance |x2 - x1| + |x3 - x1| a 32-bit integer, as the integer readers form
// it. Tighter or wider contracts of single programs:
//   sampling searches       they read doubles, so each number may also be a decimal real: a minus
//                           sign or none, integer digits (no leading zeros), then a point and one or
//                           more digits; no plus sign, exponent, bare point or "-0.0". Its value as
//                           read (the nearest double) lies from -2147483648 to 2147483647, and every
//                           rule above and below holds for the values as read, so two spellings of
//                           one double are equal.
//                           The slope through the left eave and the apex is not vertical: they divide
//                           by x1 minus the left eave's x (after d_sample_search_coarse's input order)
//   d_sample_search_coarse  x2 < x3: it keeps the eaves in input order
#pragma once

#include "contract.h"
#include "facts.h"
#include "reader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace d {

// The contracts: the problem's (facts::PROBLEM) and each program's flags (divides_by_left_slope:
// x1 differs from the left eave's x; eaves_in_input_order: x2 < x3, the left eave is point 2;
// reads_reals: decimal reals besides integers), from the manifest.
using Contract = facts::Program;

// The problem's own contract for an empty name, else the named program's; nullptr for an unknown name.
inline const Contract* contract_of(const std::string& name) {
  return name.empty() ? &facts::PROBLEM : tools::contract_named(facts::PROGRAMS, name);
}

enum { X1, Y1, X2, Y2, X3, Y3 };
const char* const FIELD[6] = {"x1", "y1", "x2", "y2", "x3", "y3"};

struct House {
  int64_t v[6];        // x1 y1 x2 y2 x3 y3 when all six are integers, each within 32 bits once read
  double r[6];         // the same as a sampler reads them; exact for the integers
  std::string text[6]; // each number as written
  int line[6];         // the input line of each number
};

// -?[0-9]+([.][0-9]+)?: the decimal numbers the samplers' tests are written in.
inline bool is_decimal_number(const std::string& s) {
  size_t i = !s.empty() && s[0] == '-';
  const size_t start = i;
  while (i < s.size() && std::isdigit((unsigned char)s[i])) i++;
  if (i == start) return false;
  if (i < s.size() && s[i] == '.') {
    const size_t point = i++;
    while (i < s.size() && std::isdigit((unsigned char)s[i])) i++;
    if (i == point + 1) return false;
  }
  return i == s.size();
}

// Reads the six numbers into h, decimal reals too when reals; throws the first violation of the format.
inline void read_house(const std::string& text, House& h, bool reals = false) {
  using tools::violation, tools::shown;
  tools::Reader r{text};
  for (int f = 0; f < 6; f++) {
    tools::Reader ahead = r;  // the token as written, for the canonical-form rules
    const std::string token = ahead.word(FIELD[f]);
    h.text[f] = token;
    int64_t integer;
    if (!reals || tools::Reader::to_int(token, integer)) {
      h.v[f] = r.read_int(INT32_MIN, INT32_MAX, FIELD[f]);
      h.r[f] = (double)h.v[f];
      h.line[f] = r.line();
      if (token == "-0") violation(r.line(), FIELD[f], "must be written 0, without a sign", shown(token));
      if (token != std::to_string(h.v[f])) violation(r.line(), FIELD[f], "must be written without leading zeros", shown(token));
      continue;
    }
    r.word(FIELD[f]);
    h.line[f] = r.line();
    if (!is_decimal_number(token))
      violation(r.line(), FIELD[f], "must be a decimal number: an optional minus, digits and an optional point with digits",
                shown(token));
    h.v[f] = 0;
    h.r[f] = std::strtod(token.c_str(), nullptr);  // correctly rounded, as the stream extraction reads it
    if (!(h.r[f] >= INT32_MIN && h.r[f] <= INT32_MAX))
      violation(r.line(), FIELD[f], "must be from -2147483648 to 2147483647", token);
    const size_t digits = token[0] == '-';
    if (digits && token.find_first_not_of("0.", digits) == std::string::npos)
      violation(r.line(), FIELD[f], "must be written without a sign, as it is 0", shown(token));
    if (token[digits] == '0' && std::isdigit((unsigned char)token[digits + 1]))
      violation(r.line(), FIELD[f], "must be written without leading zeros", shown(token));
  }
  r.end_of_file(FIELD[Y3]);
}

// Throws the first rule of the contract c (the problem's, and the named program's on top) that h breaks.
// The rules compare the values as read (exact for integers) and show the numbers as written.
inline void check_contract(const House& h, const Contract& c) {
  using tools::violation;
  const double* v = h.r;
  auto is = [&](int f) { return std::string(FIELD[f]) + " = " + h.text[f]; };
  const std::string who = c.name.empty() ? "" : " for " + std::string(c.name);
  for (int f : {Y2, Y3})
    if (v[f] < 0)
      violation(h.line[f], FIELD[f], "must be 0 or more, as the eave may not be below the ground", h.text[f]);
  for (int f : {Y2, Y3})
    if (!(v[Y1] > v[f]))
      violation(h.line[Y1], FIELD[Y1], std::string("must be above ") + FIELD[f] + ", as the apex lies above both eaves",
                is(Y1) + ", " + is(f));
  const double lo = std::min(v[X2], v[X3]), hi = std::max(v[X2], v[X3]);
  if (v[X1] < lo || v[X1] > hi)
    violation(h.line[X1], FIELD[X1], "must be from min(x2, x3) to max(x2, x3), as the apex lies between the walls",
              is(X1) + ", " + is(X2) + ", " + is(X3));
  if ((long double)hi - lo > INT32_MAX) {  // exact for integers
    const int f = v[X2] > v[X3] ? X2 : X3;
    violation(h.line[f], FIELD[f], "must keep |x2 - x1| + |x3 - x1| within 2147483647, as the wall distance is a 32-bit integer",
              is(X1) + ", " + is(X2) + ", " + is(X3));
  }
  if (c.eaves_in_input_order && !(v[X2] < v[X3]))
    violation(h.line[X3], FIELD[X3], "must be greater than x2" + who + ", which keeps the eaves in input order",
              is(X2) + ", " + is(X3));
  if (c.divides_by_left_slope) {
    const int left = c.eaves_in_input_order || v[X2] <= v[X3] ? X2 : X3;
    if (v[left] == v[X1])
      violation(h.line[left], FIELD[left], "must differ from x1" + who + ", which divides by the left slope's width",
                is(X1) + ", " + is(left));
  }
}

// The first violation of text against c, or "" when it is a test within c (read into h).
inline std::string violation_of(const std::string& text, const Contract& c, House& h) {
  return tools::violation_of([&] { read_house(text, h, c.reads_reals); check_contract(h, c); });
}

inline std::string format_house(const int64_t v[6]) {
  char s[160];
  std::snprintf(s, sizeof s, "%lld %lld %lld %lld %lld %lld\n", (long long)v[0], (long long)v[1],
                (long long)v[2], (long long)v[3], (long long)v[4], (long long)v[5]);
  return s;
}

}  // namespace d
