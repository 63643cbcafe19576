// Problem A tests: the format and contract read field by field (the first violation named by line,
// field and rule), the contract of each program, the exact geometry the tools share, and the
// canonical writer.
// A test is n, n segments x1 y1 x2 y2, m, m queries q: decimal integers separated by blanks, tabs and
// line ends, nothing else after the last query. The problem's contract: 0 <= n, m (signed 32-bit);
// values signed 64-bit; x1 < x2; no two segments cross or touch; and the exact sweep's height products
// (height at X times the segment's width, times the other segment's width) stay within 64 bits.
// Heights are compared as exact fractions in 128-bit integers, which the product bound keeps exact.
#pragma once
#include "contract.h"
#include "facts.h"
#include "reader.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using i128 = __int128;
using u128 = unsigned __int128;

struct Segment {
  int64_t x1, y1, x2, y2;
};

struct Test {
  std::vector<Segment> segments;
  std::vector<int64_t> queries;
  bool operator==(const Test& o) const {
    auto same = [](const Segment& a, const Segment& b) {
      return std::tie(a.x1, a.y1, a.x2, a.y2) == std::tie(b.x1, b.y1, b.x2, b.y2);
    };
    return queries == o.queries && segments.size() == o.segments.size() &&
           std::equal(segments.begin(), segments.end(), o.segments.begin(), same);
  }
};

// The contracts: the problem's (facts::PROBLEM) and each program's, from the manifest: every y within
// lo .. hi, every x1, x2 and q within x_lo .. x_hi, n <= n_cap, m <= m_cap.
using Contract = facts::Program;

const int64_t I64_MIN = INT64_MIN, I64_MAX = INT64_MAX, I32_MAX = INT32_MAX;

// The problem's own contract for an empty name, else the named program's; nullptr for an unknown name.
inline const Contract* contract_of(const std::string& name) {
  return name.empty() ? &facts::PROBLEM : tools::contract_named(facts::PROGRAMS, name);
}

inline std::string str(i128 v) {
  if (v == 0) return "0";
  bool neg = v < 0;
  u128 m = neg ? -(u128)v : (u128)v;
  std::string s;
  for (; m; m /= 10) s += char('0' + int(m % 10));
  if (neg) s += '-';
  return std::string(s.rbegin(), s.rend());
}

// ---- geometry -------------------------------------------------------------------------------------

inline i128 width(const Segment& s) { return (i128)s.x2 - s.x1; }

// Height of s at X times its width; exact for X within [x1, x2] once the product bound holds.
inline i128 key(const Segment& s, int64_t X) {
  return (i128)s.y1 * width(s) + ((i128)s.y2 - s.y1) * ((i128)X - s.x1);
}

// Sign of height(a, X) - height(b, X), both covering X.
inline int compare_at(const Segment& a, const Segment& b, int64_t X) {
  i128 l = key(a, X) * width(b), r = key(b, X) * width(a);
  return (l > r) - (l < r);
}

inline bool covers(const Segment& s, int64_t X) { return s.x1 <= X && X <= s.x2; }

// Two segments with a common point: the height difference changes sign or vanishes on the shared x range.
inline bool touch(const Segment& a, const Segment& b) {
  int64_t L = std::max(a.x1, b.x1), R = std::min(a.x2, b.x2);
  if (L > R) return false;
  int l = compare_at(a, b, L), r = compare_at(a, b, R);
  return l == 0 || r == 0 || l != r;
}

inline bool exits_right(const Segment& s) { return s.y1 >= s.y2; }
inline int64_t exit_x(const Segment& s) { return exits_right(s) ? s.x2 : s.x1; }

inline u128 magnitude(i128 v) { return v < 0 ? -(u128)v : (u128)v; }
const u128 LIMIT = (u128)I64_MAX;

// The exact sweep forms y1 * w, (y2 - y1) * (X - x1), their sum, and compares sum * w' for segments
// that share an X, the segment itself at its right end (y2 * w * w). Returns false when one of these,
// bounded at the ends of the shared x range, can leave the 64-bit range. Widths are below 2^65 and
// every factor is checked before the next product, so the unsigned 128-bit products never wrap.
inline bool own_products_fit(const Segment& s) {
  u128 w = magnitude(width(s));
  if (w > LIMIT) return false;
  if (magnitude(s.y1) * w > LIMIT || magnitude((i128)s.y2 - s.y1) * w > LIMIT) return false;
  u128 right = magnitude(s.y2) * w;  // at most 2^63 * 2^63
  return right <= LIMIT && right * w <= LIMIT;
}

inline bool pair_products_fit(const Segment& a, const Segment& b) {
  int64_t L = std::max(a.x1, b.x1), R = std::min(a.x2, b.x2);
  if (L > R) return true;
  for (int64_t X : {L, R}) {
    if (magnitude(key(a, X)) * magnitude(width(b)) > LIMIT) return false;
    if (magnitude(key(b, X)) * magnitude(width(a)) > LIMIT) return false;
  }
  return true;
}

// First (j, i) in input order, i <= j, whose products overflow (i == j: the segment's own); {-1, -1}
// when none. Cheap when every height times every pair of widths fits, as in every generated test;
// pairwise otherwise.
inline std::pair<int, int> products_overflow(const std::vector<Segment>& s) {
  bool own = true;
  u128 top = 0, widest = 0;
  for (const Segment& g : s) {
    own = own && own_products_fit(g);
    u128 w = magnitude(width(g));
    top = std::max(top, std::max(magnitude(g.y1), magnitude(g.y2)) * w);
    widest = std::max(widest, w);
  }
  if (own && top <= LIMIT && widest <= LIMIT && top * widest <= LIMIT) return {-1, -1};
  for (int j = 0; j < int(s.size()); ++j) {
    if (!own_products_fit(s[j])) return {j, j};
    for (int i = 0; i < j; ++i)
      if (!pair_products_fit(s[i], s[j])) return {j, i};
  }
  return {-1, -1};
}

// Some pair of segments with a common point, or {-1, -1}: a sweep that inserts every segment starting
// at an x before it removes those ending there, tests every pair that becomes adjacent in the height
// order, and reports a segment starting at the height of a member. O(n log n).
inline std::pair<int, int> find_touching(const std::vector<Segment>& s) {
  struct Ev {
    int64_t x;
    int kind, i;  // kind 0 insert, 1 remove
  };
  std::vector<Ev> ev;
  for (int i = 0; i < int(s.size()); ++i) ev.push_back({s[i].x1, 0, i}), ev.push_back({s[i].x2, 1, i});
  std::sort(ev.begin(), ev.end(), [](const Ev& a, const Ev& b) { return std::tie(a.x, a.kind, a.i) < std::tie(b.x, b.kind, b.i); });
  int64_t X = 0;
  auto lower = [&](int a, int b) { return compare_at(s[a], s[b], X) < 0; };
  std::set<int, decltype(lower)> active(lower);
  std::vector<std::set<int, decltype(lower)>::iterator> at(s.size());
  for (const Ev& e : ev) {
    X = e.x;
    if (e.kind == 0) {
      auto it = active.lower_bound(e.i);
      if (it != active.end() && touch(s[*it], s[e.i])) return {*it, e.i};
      if (it != active.begin() && touch(s[*std::prev(it)], s[e.i])) return {*std::prev(it), e.i};
      at[e.i] = active.insert(it, e.i);
    } else {
      auto it = at[e.i], next = std::next(it);
      if (it != active.begin() && next != active.end() && touch(s[*std::prev(it)], s[*next]))
        return {*std::prev(it), *next};
      active.erase(it);
    }
  }
  return {-1, -1};
}

// ---- reading --------------------------------------------------------------------------------------

// Reads text into t when it is a test within c's contract; else throws the first violation. With
// whole = false only the fields are read (every rule but the products and the common points).
inline void parse(const std::string& text, const Contract& c, Test& t, bool whole = true) {
  using tools::violation;
  t = Test{};
  tools::Reader r{text};
  const std::string who = c.name.empty() ? "" : " for " + std::string(c.name);
  auto count = [&](const std::string& field, int64_t cap) {
    const int64_t v = r.read_int(0, I32_MAX, field);
    if (v > cap) violation(r.line(), field, "must be from 0 to " + str(cap) + who, str(v));
    return v;
  };
  auto value = [&](const std::string& field, int64_t lo, int64_t hi) {
    const std::string& token = r.word(field);
    int64_t v;
    if (!tools::Reader::to_int(token, v)) violation(r.line(), field, "must be a decimal integer", tools::shown(token));
    if (v < lo || v > hi) violation(r.line(), field, "must be from " + str(lo) + " to " + str(hi) + who, str(v));
    return v;
  };

  const int64_t n = count("n", c.n_cap);
  std::vector<int> x1_line;  // where each segment begins, the line its whole-test violations name
  for (int64_t i = 1; i <= n; ++i) {
    const std::string of = " of segment " + std::to_string(i);
    Segment g;
    g.x1 = value("x1" + of, c.x_lo, c.x_hi);
    x1_line.push_back(r.line());
    g.y1 = value("y1" + of, c.lo, c.hi);
    g.x2 = value("x2" + of, c.x_lo, c.x_hi);
    const int x2_line = r.line();
    g.y2 = value("y2" + of, c.lo, c.hi);
    if (g.x1 >= g.x2) violation(x2_line, "x2" + of, "must be greater than x1", "x1 = " + str(g.x1) + ", x2 = " + str(g.x2));
    t.segments.push_back(g);
  }
  const int64_t m = count("m", c.m_cap);
  for (int64_t j = 1; j <= m; ++j) t.queries.push_back(value("q of query " + std::to_string(j), c.x_lo, c.x_hi));
  r.end_of_file(m > 0 ? "q of query " + std::to_string(m) : "m");
  if (!whole) return;

  auto [j, i] = products_overflow(t.segments);
  if (j >= 0)
    violation(x1_line[j], "segment " + std::to_string(j + 1), "every height * width * width must fit in 64 bits",
              (i == j ? std::string("its own") : "with segment " + std::to_string(i + 1)) + " beyond 2^63 - 1");
  auto [a, b] = find_touching(t.segments);
  if (a >= 0) {
    // name the first pair in input order where that is cheap
    if (t.segments.size() <= 4000)
      for (int y = 0, done = 0; y < int(t.segments.size()) && !done; ++y)
        for (int x = 0; x < y; ++x)
          if (touch(t.segments[x], t.segments[y])) {
            a = x, b = y, done = 1;
            break;
          }
    if (a > b) std::swap(a, b);
    violation(x1_line[b], "segment " + std::to_string(b + 1), "must share no point with another segment",
              "segments " + std::to_string(a + 1) + " and " + std::to_string(b + 1) + " cross or touch");
  }
}

// The first violation of text against c, or "" when it is a test within c (read into t).
inline std::string violation_of(const std::string& text, const Contract& c, Test& t, bool whole = true) {
  return tools::violation_of([&] { parse(text, c, t, whole); });
}

// ---- writing --------------------------------------------------------------------------------------

inline std::string write_test(const Test& t) {
  std::string s = std::to_string(t.segments.size()) + "\n";
  for (const Segment& g : t.segments)
    s += str(g.x1) + " " + str(g.y1) + " " + str(g.x2) + " " + str(g.y2) + "\n";
  s += std::to_string(t.queries.size()) + "\n";
  for (size_t j = 0; j < t.queries.size(); ++j) s += (j ? " " : "") + str(t.queries[j]);
  if (!t.queries.empty()) s += "\n";
  return s;
}
