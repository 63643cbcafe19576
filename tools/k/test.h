// Problem K tests: one decimal integer n, the number of files, 1 <= n <= 100000.
// Shared by the generator, validator, checker and shrinker of problem K.
#pragma once
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ktest {

const int64_t MIN_N = 1, MAX_N = 100000;

// Each program's own upper bound on n; every one of them reaches the problem's bound.
struct Contract {
  const char* name;
  int64_t max_n;
};
inline constexpr Contract CONTRACTS[] = {
    {"k_fibonacci_prune", 2796202}, {"k_doubling_prune", 1973790}, {"k_level_formula", 121393},
    {"k_cost_dp", 100099},          {"k_golden_split", MAX_N},      {"k_folder_merge", MAX_N},
};

// The largest n the named program accepts within the problem's bound; -1 for an unknown name.
inline int64_t max_n_for(const std::string& name) {
  if (name.empty()) return MAX_N;
  for (const Contract& c : CONTRACTS)
    if (name == c.name) return c.max_n < MAX_N ? c.max_n : MAX_N;
  return -1;
}

inline bool read_file(const char* path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

inline bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A decimal integer without sign or leading zeros, of at most 18 digits.
inline bool plain_number(const std::string& s, int64_t& value) {
  if (s.empty() || s.size() > 18 || (s[0] == '0' && s.size() > 1)) return false;
  value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// Reads the test strictly: whitespace, n, whitespace. Returns "" and n, or the first violation
// checked against 1 <= n <= max_n.
inline std::string parse(const std::string& text, int64_t max_n, int64_t& n) {
  size_t i = 0;
  int line = 1;
  for (; i < text.size() && is_space(text[i]); i++) line += text[i] == '\n';
  std::string where = "line " + std::to_string(line) + ", field n: ";
  if (i == text.size()) return where + "a decimal integer is required (found the end of the file)";
  size_t start = i;
  while (i < text.size() && !is_space(text[i])) i++;
  std::string token = text.substr(start, i - start);
  bool negative = token[0] == '-';
  int64_t value = 0;
  if (!plain_number(negative ? token.substr(1) : token, value) || (negative && value == 0)) {
    bool digits = token.find_first_not_of("-0123456789") == std::string::npos && token.size() > 18;
    if (!digits)
      return where + "a decimal integer without \"+\" or leading zeros is required (found \"" +
             token.substr(0, 40) + "\")";
    value = MAX_N + 1;  // too many digits: out of range whatever they are
  }
  n = negative ? -value : value;
  if (n < MIN_N || n > max_n)
    return where + "1 <= n <= " + std::to_string(max_n) + " is required (n = " + token.substr(0, 40) + ")";
  for (; i < text.size(); i++) {
    line += text[i] == '\n';
    if (!is_space(text[i])) {
      size_t end = i;
      while (end < text.size() && !is_space(text[end])) end++;
      return "line " + std::to_string(line) + ": only whitespace may follow n (found \"" +
             text.substr(i, std::min<size_t>(end - i, 40)) + "\")";
    }
  }
  return "";
}

// F(1) = 1, F(2) = 2, F(t) = F(t-1) + F(t-2): the Fibonacci numbers up to limit (from F(1)).
inline std::vector<int64_t> fibonacci_up_to(int64_t limit) {
  std::vector<int64_t> f;
  for (int64_t a = 1, b = 2; a <= limit; b += a, a = b - a) f.push_back(a);
  return f;
}

// splitmix64, the tools' own seeded generator.
struct SplitMix64 {
  uint64_t state;
  explicit SplitMix64(uint64_t seed) : state(seed) {}
  uint64_t next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  int64_t between(int64_t lo, int64_t hi) { return lo + int64_t(next() % uint64_t(hi - lo + 1)); }
};

}  // namespace ktest
