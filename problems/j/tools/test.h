// Problem J tests for the stress tools: the format and contract read field by field (the first
// violation named by line, field and rule), the writer, and each program's capacities.
//
// A test is n; n - 1 edges "a b"; src_cnt; src_cnt sources "v src_color"; fixed_color_cnt;
// fixed_color_cnt targets "v final_color", in any layout. Tokens are decimal integers (an optional
// minus sign and digits, no leading zeros, no -0) separated by blanks, tabs and line ends; nothing
// but those may follow the last target. Rules: 1 <= n; vertices 1..n; the edges form a tree (no
// loop, no repeated edge, no cycle); each vertex is a source at most once and a target at most
// once (a vertex may be both); colours 1..n; every final colour has a source.
#pragma once
#include "contract.h"
#include "facts.h"
#include "reader.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace j {

// The contracts: the problem's (facts::PROBLEM) and each program's capacities (max_n, max_colour,
// max_targets), from the manifest.
using Contract = facts::Program;

// The problem's own contract for an empty name, else the named program's; nullptr for an unknown name.
inline const Contract* contract_of(const std::string& name) {
  return name.empty() ? &facts::PROBLEM : tools::contract_named(facts::PROGRAMS, name);
}

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

struct Test {
  int32_t n = 0;
  Pairs edges;    // a, b; vertices from 1, input order
  Pairs sources;  // v, src_color
  Pairs targets;  // v, final_color
};

// One number of the format, from lo to hi; `whose` ends the rule when hi is a program's capacity.
inline int32_t number(tools::Reader& r, const std::string& field, int64_t lo, int64_t hi,
                      const std::string& whose = "") {
  using tools::violation;
  const std::string& token = r.word(field);
  int64_t v = 0;
  if (!tools::Reader::to_int(token, v)) violation(r.line(), field, "must be a decimal integer", tools::shown(token));
  const size_t sign = token[0] == '-';
  if (token[sign] == '0' && (sign || token.size() > 1))
    violation(r.line(), field, "must be written without leading zeros or a minus zero", tools::shown(token));
  if (v < lo || v > hi)
    violation(r.line(), field, "must be from " + std::to_string(lo) + " to " + std::to_string(hi) + whose,
              std::to_string(v));
  return int32_t(v);
}

// Reads text into t when it is a test within c's contract; else throws the first violation.
inline void parse(const std::string& text, const Contract& c, Test& t) {
  using tools::violation, std::to_string;
  t = Test{};
  tools::Reader r{text};
  const std::string who = c.name.empty() ? "" : " for " + std::string(c.name);
  const int32_t n = t.n = number(r, "n", 1, c.max_n, who);
  const int32_t max_colour = int32_t(std::min(int64_t(n), c.max_colour));
  const std::string colour_limit = max_colour < n ? who : "";  // else the limit is n

  std::vector<int32_t> root(size_t(n) + 1);
  std::iota(root.begin(), root.end(), 0);
  auto find = [&](int32_t v) {
    while (root[v] != v) v = root[v] = root[root[v]];
    return v;
  };
  for (int32_t i = 1; i < n; ++i) {
    const std::string edge = " of edge " + to_string(i);
    const int32_t a = number(r, "a" + edge, 1, n), b = number(r, "b" + edge, 1, n);
    if (a == b) violation(r.line(), "b" + edge, "must differ from a", to_string(b));
    if (find(a) == find(b))
      violation(r.line(), "b" + edge, "the edges must form a tree",
                to_string(a) + " and " + to_string(b) + " already connected");
    root[find(a)] = find(b);
    t.edges.push_back({a, b});
  }

  // One role list: its count, then pairs "v colour"; line_of[v] is where v took the role.
  std::vector<char> has_source(size_t(n) + 1, 0);
  auto roles = [&](const std::string& count, const std::string& item, const std::string& colour_field,
                   bool targets, Pairs& list) {
    std::vector<int32_t> line_of(size_t(n) + 1, 0);
    const int32_t k = number(r, count, 0, n);
    for (int32_t i = 1; i <= k; ++i) {
      const std::string of = " of " + item + " " + to_string(i);
      const int32_t v = number(r, "v" + of, 1, n);
      if (line_of[v])
        violation(r.line(), "v" + of, "each vertex is a " + item + " at most once",
                  to_string(v) + ", already a " + item + " on line " + to_string(line_of[v]));
      line_of[v] = r.line();
      const int32_t colour = number(r, colour_field + of, 1, max_colour, colour_limit);
      if (targets && !has_source[colour])
        violation(r.line(), colour_field + of, "every final colour must have a source", to_string(colour));
      if (!targets) has_source[colour] = 1;
      list.push_back({v, colour});
    }
    return k;
  };
  roles("src_cnt", "source", "src_color", false, t.sources);
  const int32_t k = roles("fixed_color_cnt", "target", "final_color", true, t.targets);
  r.end_of_file(k > 0 ? "final_color of target " + to_string(k) : "fixed_color_cnt");
}

// The first violation of text against c, or "" when it is a test within c (read into t).
inline std::string violation_of(const std::string& text, const Contract& c, Test& t) {
  return tools::violation_of([&] { parse(text, c, t); });
}

// n, one line per edge, src_cnt, one line per source, fixed_color_cnt, one line per target.
inline std::string format_test(const Test& t) {
  std::string s = std::to_string(t.n) + "\n";
  auto pairs = [&](const Pairs& list) {
    for (auto [x, y] : list) s += std::to_string(x) + " " + std::to_string(y) + "\n";
  };
  pairs(t.edges);
  s += std::to_string(t.sources.size()) + "\n";
  pairs(t.sources);
  s += std::to_string(t.targets.size()) + "\n";
  pairs(t.targets);
  return s;
}

}  // namespace j
