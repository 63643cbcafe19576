// Problem D tests: the apex (x1, y1) and the two eave points (x2, y2), (x3, y3) of a house standing on
// y = 0, six decimal integers separated by whitespace. The format and contract read field by field
// (the first violation named by line, field and rule), the writer, and each program's own contract.
//
// The contract every problem-D program relies on: six 32-bit integers, each written canonically (no
// sign but a minus, no leading zeros, no "-0"); the eaves not below the ground (y2, y3 >= 0); the apex
// above both eaves (y1 > y2, y1 > y3) and horizontally between the walls (min(x2, x3) <= x1 <=
// max(x2, x3)); the wall distance |x2 - x1| + |x3 - x1| a 32-bit integer, as the integer readers form
// it. Tighter contracts of single programs:
//   sampling searches       the slope through the left eave and the apex is not vertical: they divide
//                           by x1 minus the left eave's x (after d_sample_search_coarse's input order)
//   d_sample_search_coarse  x2 < x3: it keeps the eaves in input order
#pragma once

#include "contract.h"
#include "reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace d {

struct Contract {
  const char* name;
  bool divides_by_left_slope;  // x1 differs from the left eave's x
  bool eaves_in_input_order;   // x2 < x3: the left eave is point 2
};

inline constexpr Contract CONTRACTS[] = {
    {"d_three_shapes", false, false},        {"d_roof_formula", false, false},
    {"d_sample_search", true, false},        {"d_sample_search_coarse", true, true},
    {"d_sample_search_level", true, false},
};
static_assert(tools::covers_every_deliverable('d', CONTRACTS),
              "every problem D program needs its row in CONTRACTS, and every row a program");

// The problem's own contract for an empty name, else the named program's; nullptr for an unknown name.
inline const Contract* contract_of(const std::string& name) {
  static const Contract problem{"", false, false};
  return name.empty() ? &problem : tools::contract_named(CONTRACTS, name);
}

enum { X1, Y1, X2, Y2, X3, Y3 };
const char* const FIELD[6] = {"x1", "y1", "x2", "y2", "x3", "y3"};

struct House {
  int64_t v[6];  // x1 y1 x2 y2 x3 y3, each within 32 bits once read
  int line[6];   // the input line of each number
};

// Reads the six numbers into h; throws the first violation of the format.
inline void read_house(const std::string& text, House& h) {
  using tools::violation, tools::shown;
  tools::Reader r{text};
  for (int f = 0; f < 6; f++) {
    tools::Reader ahead = r;  // the token as written, for the canonical-form rules
    const std::string token = ahead.word(FIELD[f]);
    h.v[f] = r.read_int(INT32_MIN, INT32_MAX, FIELD[f]);
    h.line[f] = r.line();
    if (token == "-0") violation(r.line(), FIELD[f], "must be written 0, without a sign", shown(token));
    if (token != std::to_string(h.v[f])) violation(r.line(), FIELD[f], "must be written without leading zeros", shown(token));
  }
  r.end_of_file(FIELD[Y3]);
}

// Throws the first rule of the contract c (the problem's, and the named program's on top) that h breaks.
inline void check_contract(const House& h, const Contract& c) {
  using tools::violation;
  const int64_t* v = h.v;
  auto is = [&](int f) { return std::string(FIELD[f]) + " = " + std::to_string(v[f]); };
  const std::string who = c.name[0] ? std::string(" for ") + c.name : "";
  for (int f : {Y2, Y3})
    if (v[f] < 0)
      violation(h.line[f], FIELD[f], "must be 0 or more, as the eave may not be below the ground",
                std::to_string(v[f]));
  for (int f : {Y2, Y3})
    if (!(v[Y1] > v[f]))
      violation(h.line[Y1], FIELD[Y1], std::string("must be above ") + FIELD[f] + ", as the apex lies above both eaves",
                is(Y1) + ", " + is(f));
  const int64_t lo = std::min(v[X2], v[X3]), hi = std::max(v[X2], v[X3]);
  if (v[X1] < lo || v[X1] > hi)
    violation(h.line[X1], FIELD[X1], "must be from min(x2, x3) to max(x2, x3), as the apex lies between the walls",
              is(X1) + ", " + is(X2) + ", " + is(X3));
  if (hi - lo > INT32_MAX) {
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
  try {
    read_house(text, h);
    check_contract(h, c);
  } catch (const tools::Violation& v) {
    return v.message;
  }
  return "";
}

inline std::string format_house(const int64_t v[6]) {
  char s[160];
  std::snprintf(s, sizeof s, "%lld %lld %lld %lld %lld %lld\n", (long long)v[0], (long long)v[1],
                (long long)v[2], (long long)v[3], (long long)v[4], (long long)v[5]);
  return s;
}

}  // namespace d
