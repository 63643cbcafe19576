// Problem K tests for the stress tools: one decimal integer n, the number of files, read field by
// field (the first violation named by line, field and rule), and each program's own contract.
//
// The format: n, a decimal integer (an optional minus sign, then digits, no leading zeros), alone in
// the file apart from blanks, tabs and line ends around it; 1 <= n <= 100,000.
#pragma once

#include "contract.h"
#include "facts.h"
#include "reader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ktest {

inline constexpr int64_t MIN_N = 1, MAX_N = facts::PROBLEM.max_n;

// The smallest access time T and the fewest folders K for a few n beyond the checker's exhaustive
// table, as the problem states them (the level formula and both tables agree): the checker decides
// these n by them, and problems/k/tests/tree_check.cpp holds every optimal program to them.
struct KnownOptimum {
  int64_t n, T, K;
};
inline constexpr KnownOptimum KNOWN_OPTIMA[] = {
    {10000, 20, 3234}, {50000, 24, 10762}, {75025, 24, 28656}, {100000, 25, 26815}};
inline const KnownOptimum* known_optimum(int64_t n) {
  for (const auto& k : KNOWN_OPTIMA)
    if (k.n == n) return &k;
  return nullptr;
}

// The contracts: the problem's (facts::PROBLEM) and each program's own upper bound on n (max_n),
// from the manifest; every one of them reaches the problem's bound.
using Contract = facts::Program;

// The problem's own contract for an empty name, else the named program's; nullptr for an unknown name.
inline const Contract* contract_of(const std::string& name) {
  return name.empty() ? &facts::PROBLEM : tools::contract_named(facts::PROGRAMS, name);
}

// The largest n a test for contract c may hold.
inline int64_t max_n_of(const Contract& c) { return c.max_n < MAX_N ? c.max_n : MAX_N; }

// n from text when 1 <= n <= max_n and nothing else is there; else throws the first violation.
inline int64_t read_n(const std::string& text, int64_t max_n, const std::string& who = "") {
  using tools::violation;
  tools::Reader r{text};
  const std::string t = r.word("n");
  const size_t digits = t[0] == '-';
  const bool all_digits = digits < t.size() && t.find_first_not_of("0123456789", digits) == std::string::npos;
  const std::string range = "must be from " + std::to_string(MIN_N) + " to " + std::to_string(max_n) + who;
  int64_t n = 0;
  if (!all_digits) violation(r.line(), "n", "must be a decimal integer", tools::shown(t));
  if (t[digits] == '0' && t.size() > digits + 1) violation(r.line(), "n", "must have no leading zeros", tools::shown(t));
  if (!tools::Reader::to_int(t, n)) violation(r.line(), "n", range, tools::shown(t));  // beyond 64 bits
  if (n < MIN_N || n > max_n) violation(r.line(), "n", range, std::to_string(n));
  r.end_of_file("n");
  return n;
}

// n of a test within c's contract; else throws the first violation.
inline int64_t parse(const std::string& text, const Contract& c) {
  return read_n(text, max_n_of(c), c.max_n < MAX_N ? " for " + std::string(c.name) : "");
}

// The first violation of text against c, or "" when it is a test within c (its n in n).
inline std::string violation_of(const std::string& text, const Contract& c, int64_t& n) {
  return tools::violation_of([&] { n = parse(text, c); });
}

// F(1) = 1, F(2) = 2, F(t) = F(t-1) + F(t-2): the Fibonacci numbers up to limit (from F(1)).
inline std::vector<int64_t> fibonacci_up_to(int64_t limit) {
  std::vector<int64_t> f;
  for (int64_t a = 1, b = 2; a <= limit; b += a, a = b - a) f.push_back(a);
  return f;
}

}  // namespace ktest
