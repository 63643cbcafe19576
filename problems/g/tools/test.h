// Problem g tests for the stress tools: "n k s", a text s of n letters over the first k lower-case
// letters. The format and each program's contract read field by field (the first violation named
// by line, field and rule), the writer, and the counts of distinct windows per length that the
// contract, the checker and the generator share.
//
// The format: n and k decimal integers without a leading zero, 0 <= n <= 1,000,009, 1 <= k <= 26;
// then, when n > 0, s as one token of exactly n letters among the first k; nothing after it.
#pragma once

#include "contract.h"
#include "facts.h"
#include "reader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace g {

// The contracts: the problem's (facts::PROBLEM) and each program's (text_limit, alphabet_limit,
// needs_text: n = 0 with k >= 2 is not answered, flat_table: the trie must fit table_slots), from
// the manifest.
using Contract = facts::Program;
const int64_t TEXT_LIMIT = facts::PROBLEM.text_limit;  // the problem's: 0 <= n <= TEXT_LIMIT
const int64_t ALPHABET_LIMIT = facts::PROBLEM.alphabet_limit;  // 1 <= k <= ALPHABET_LIMIT

// The problem's own contract for an empty name, else the named program's; nullptr for an unknown name.
inline const Contract* contract_of(const std::string& name) {
  return name.empty() ? &facts::PROBLEM : tools::contract_named(facts::PROGRAMS, name);
}

struct Test {
  int64_t n = 0, k = 0;
  std::string s;
  int line_n = 1, line_s = 1;  // where n and s stand
};

inline std::string write(const std::string& s, int64_t k) {
  if (s.empty()) return "0 " + std::to_string(k) + "\n";
  return std::to_string(s.size()) + " " + std::to_string(k) + "\n" + s + "\n";
}

// The windows of length l of s as numbers in base k; code holds those of length l - 1 on entry
// (nothing for l = 1). Requires 1 <= l <= |s|.
inline void extend_codes(const std::string& s, int64_t k, size_t l, std::vector<int64_t>& code) {
  if (l == 1) code.assign(s.size(), 0);
  size_t windows = s.size() + 1 - l;
  code.resize(windows);
  for (size_t j = 0; j < windows; j++) code[j] = code[j] * k + (s[j + l - 1] - 'a');
}

// Words of one length: how many occur, and the smallest absent one as a number (-1 when none).
struct Level {
  int64_t distinct = 0, first_absent = -1;
};

// power = k^l, at most k times the number of windows of length l - 1.
inline Level count_level(const std::vector<int64_t>& code, int64_t power) {
  std::vector<bool> present(size_t(power), false);
  Level level;
  for (int64_t c : code)
    if (!present[size_t(c)]) present[size_t(c)] = true, level.distinct++;
  for (int64_t c = 0; c < power && level.first_absent < 0; c++)
    if (!present[size_t(c)]) level.first_absent = c;
  return level;
}

inline std::string word_of(int64_t code, int64_t k, int64_t length) {
  std::string w(size_t(length), 'a');
  for (int64_t i = length - 1; i >= 0; i--, code /= k) w[size_t(i)] = char('a' + code % k);
  return w;
}

// Least L >= 1 with k^L > n + 1 - L: no absent word is longer (k >= 2).
inline int64_t depth_bound(int64_t n, int64_t k) {
  int64_t power = 1, length = 1;
  for (;; length++) {
    power *= k;
    if (power > n + 1 - length) return length;
  }
}

// Trie nodes of the bounded-depth solver: the root and every distinct substring of length at most
// the depth bound, exactly (k >= 2).
inline int64_t trie_nodes(const std::string& s, int64_t k) {
  int64_t n = int64_t(s.size()), bound = depth_bound(n, k), nodes = 1, power = 1;
  std::vector<int64_t> code;
  for (int64_t l = 1; l <= bound && l <= n; l++) {
    power *= k;
    extend_codes(s, k, size_t(l), code);
    nodes += count_level(code, power).distinct;
  }
  return nodes;
}

// An upper bound on the same count from n and k alone: at most min(k^l, n - l + 1) words of length l.
inline int64_t trie_node_bound(int64_t n, int64_t k) {
  int64_t bound = depth_bound(n, k), nodes = 1, power = 1;
  for (int64_t l = 1; l <= bound && l <= n; l++) {
    power = power * k;
    nodes += std::min(power, n - l + 1);
  }
  return nodes;
}

// A count as the format writes it: the reader's decimal integer from lo to hi, without a leading zero.
inline int64_t read_count(tools::Reader& r, int64_t lo, int64_t hi, const std::string& field) {
  tools::Reader ahead = r;
  const std::string& t = ahead.word(field);
  const size_t sign = t[0] == '-';
  int64_t v;
  if (tools::Reader::to_int(t, v) && t[sign] == '0' && t.size() > sign + 1)
    tools::violation(ahead.line(), field, "must be a decimal integer without a leading zero", tools::shown(t));
  return r.read_int(lo, hi, field);
}

// Reads text into t when it is a test within c's contract; else throws the first violation (the
// problem's format first, then the program's own rules).
inline void parse(const std::string& text, const Contract& c, Test& t) {
  using tools::violation, std::to_string;
  t = Test{};
  tools::Reader r{text};
  t.n = read_count(r, 0, TEXT_LIMIT, "n");
  t.line_n = r.line();
  t.k = read_count(r, 1, ALPHABET_LIMIT, "k");
  if (t.n == 0) {
    r.end_of_file("k");
  } else {
    t.s = r.word("s");
    t.line_s = r.line();
    if (int64_t(t.s.size()) != t.n)
      violation(t.line_s, "s", "must have n = " + to_string(t.n) + " letters", to_string(t.s.size()) + " letters");
    for (size_t i = 0; i < t.s.size(); i++)
      if (t.s[i] < 'a' || t.s[i] >= 'a' + t.k)
        violation(t.line_s, "letter " + to_string(i + 1) + " of s",
                  "must be one of the first k = " + to_string(t.k) + " letters 'a'..'" + char('a' + t.k - 1) + "'",
                  tools::shown(t.s.substr(i, 1)));
    r.end_of_file("s");
  }

  const std::string who = " for " + std::string(c.name);
  if (t.n > c.text_limit)
    violation(t.line_n, "n", "must be from 0 to " + to_string(c.text_limit) + who, to_string(t.n));
  if (c.needs_text && t.n == 0 && t.k >= 2)
    violation(t.line_n, "n", "must be at least 1" + who + " when k >= 2", "0 with k = " + to_string(t.k));
  if (c.flat_table && t.k >= 2 && trie_node_bound(t.n, t.k) * t.k > c.table_slots) {
    const int64_t nodes = trie_nodes(t.s, t.k);
    if (nodes * t.k > c.table_slots)
      violation(t.line_s, "s", "the trie's nodes x k must fit " + to_string(c.table_slots) + " slots" + who,
                to_string(nodes) + " nodes of substrings up to length " + to_string(depth_bound(t.n, t.k)) +
                    ", x " + to_string(t.k) + " = " + to_string(nodes * t.k));
  }
}

// The first violation of text against c, or "" when it is a test within c (read into t).
inline std::string violation_of(const std::string& text, const Contract& c, Test& t) {
  return tools::violation_of([&] { parse(text, c, t); });
}

}  // namespace g
