// Problem g tests: "n k s", a text s of n letters over the first k lower-case letters. Strict reading
// of a test, the contract of each program, and the counts of distinct windows per length that the
// validator and the checker share.
#pragma once
#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

const int64_t TEXT_LIMIT = 1000009;        // the trie solvers' text buffer
const int64_t LEVEL_TEXT_LIMIT = 1000000;  // the level solvers' text buffer
const int64_t ALPHABET_LIMIT = 26;
const int64_t TABLE_SLOTS = 33030144;  // g_trie_table: nodes·k may not exceed it

struct Test {
  int64_t n = 0, k = 0;
  std::string s;
  int line_n = 1, line_k = 1, line_s = 1;  // where each field stands (line_s: where it would)
};

// What a program relies on beyond the problem's format.
struct Contract {
  int64_t text_limit = TEXT_LIMIT;
  bool needs_text = false;  // n = 0 with k >= 2 is not answered (empty output or a failed check)
  bool flat_table = false;  // the trie must fit the child table
};

// Empty name: the problem's own contract. nullopt: not a program of problem g.
inline std::optional<Contract> contract_of(const std::string& name) {
  if (name.empty() || name == "g_trie_nodes") return Contract{};
  if (name == "g_trie_table") return Contract{TEXT_LIMIT, false, true};
  if (name == "g_occurrence_levels" || name == "g_window_levels")
    return Contract{LEVEL_TEXT_LIMIT, true, false};
  if (name == "g_subtree_counts") return Contract{TEXT_LIMIT, true, false};
  return std::nullopt;
}

inline std::optional<std::string> read_file(const char* path) {
  FILE* f = fopen(path, "rb");
  if (!f) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  for (size_t got; (got = fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, got);
  fclose(f);
  return bytes;
}

inline bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

struct Token {
  std::string text;
  int line = 0;  // 0: no token (end of file)
};

// Whitespace-separated tokens with the line each begins on.
struct Tokens {
  const std::string& bytes;
  size_t at = 0;
  int line = 1;
  Token next() {
    while (at < bytes.size() && is_space(bytes[at])) line += bytes[at++] == '\n';
    Token t;
    if (at == bytes.size()) return t;
    t.line = line;
    size_t start = at;
    while (at < bytes.size() && !is_space(bytes[at])) at++;
    t.text = bytes.substr(start, at - start);
    return t;
  }
};

inline std::string shown(const std::string& token) {
  std::string r;
  for (unsigned char c : token.substr(0, 24))
    if (c >= 32 && c < 127)
      r += char(c);
    else {
      char hex[8];
      snprintf(hex, sizeof hex, "\\x%02x", c);
      r += hex;
    }
  return token.size() > 24 ? r + "..." : r;
}

inline std::string format(const char* f, ...) __attribute__((format(printf, 1, 2)));
inline std::string format(const char* f, ...) {
  char buffer[512];
  va_list args;
  va_start(args, f);
  vsnprintf(buffer, sizeof buffer, f, args);
  va_end(args);
  return buffer;
}

// A decimal integer without sign or leading zeros beyond a single "0"; a leading '-' is read so that
// the range rule can name a negative value.
inline bool parse_integer(const std::string& t, int64_t& value) {
  size_t i = t[0] == '-' ? 1 : 0;
  if (i == t.size() || t.size() - i > 18) return false;
  if (t[i] == '0' && t.size() - i > 1) return false;
  value = 0;
  for (size_t j = i; j < t.size(); j++) {
    if (t[j] < '0' || t[j] > '9') return false;
    value = value * 10 + (t[j] - '0');
  }
  if (i == 1) value = -value;
  return true;
}

// Reads a test under the problem's rules; the first violation comes back as one line.
inline std::optional<std::string> parse_test(const std::string& bytes, Test& test) {
  Tokens tokens{bytes};
  Token tn = tokens.next(), tk = tokens.next();
  if (!tn.line) return "line 1, field n: missing, a decimal integer is required";
  test.line_n = tn.line;
  if (!parse_integer(tn.text, test.n))
    return format("line %d, field n: a decimal integer is required (got '%s')", tn.line,
                  shown(tn.text).c_str());
  if (test.n < 0 || test.n > TEXT_LIMIT)
    return format("line %d, field n: 0 <= n <= %lld is required (n = %lld)", tn.line, (long long)TEXT_LIMIT,
                  (long long)test.n);
  if (!tk.line) return format("line %d, field k: missing, a decimal integer is required", tokens.line);
  test.line_k = tk.line;
  if (!parse_integer(tk.text, test.k))
    return format("line %d, field k: a decimal integer is required (got '%s')", tk.line,
                  shown(tk.text).c_str());
  if (test.k < 1 || test.k > ALPHABET_LIMIT)
    return format("line %d, field k: 1 <= k <= %lld is required (k = %lld)", tk.line,
                  (long long)ALPHABET_LIMIT, (long long)test.k);
  Token ts = tokens.next();
  test.line_s = ts.line ? ts.line : tokens.line;
  if (ts.line && test.n == 0)
    return format("line %d, field s: the text must have n = 0 letters, so no token may follow k (got '%s')",
                  ts.line, shown(ts.text).c_str());
  if (!ts.line && test.n > 0)
    return format("line %d, field s: missing, a text of n = %lld letters is required", tokens.line,
                  (long long)test.n);
  test.s = ts.text;
  if (int64_t(test.s.size()) != test.n)
    return format("line %d, field s: length n = %lld is required (s has %zu letters)", ts.line,
                  (long long)test.n, test.s.size());
  for (size_t i = 0; i < test.s.size(); i++) {
    unsigned char c = test.s[i];
    if (c < 'a' || c >= 'a' + test.k)
      return format(
          "line %d, field s, letter %zu: one of the first k = %lld letters 'a'..'%c' is required (got '%s')",
          ts.line, i + 1, (long long)test.k, char('a' + test.k - 1), shown(std::string(1, char(c))).c_str());
  }
  Token extra = tokens.next();
  if (extra.line)
    return format("line %d: nothing but whitespace may follow the text (got '%s')", extra.line,
                  shown(extra.text).c_str());
  return std::nullopt;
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

// The first rule of the program's contract that the (well-formed) test breaks.
inline std::optional<std::string> contract_violation(const Test& t, const Contract& c,
                                                     const std::string& name) {
  if (t.n > c.text_limit)
    return format("line %d, field n: n <= %lld is required for %s (n = %lld)", t.line_n,
                  (long long)c.text_limit, name.c_str(), (long long)t.n);
  if (c.needs_text && t.n == 0 && t.k >= 2)
    return format("line %d, field n: n >= 1 is required for %s when k >= 2 (n = 0, k = %lld)", t.line_n,
                  name.c_str(), (long long)t.k);
  if (c.flat_table && t.k >= 2 && trie_node_bound(t.n, t.k) * t.k > TABLE_SLOTS) {
    int64_t nodes = trie_nodes(t.s, t.k);
    if (nodes * t.k > TABLE_SLOTS)
      return format(
          "line %d, field s: nodes x k <= %lld is required for %s (the trie of substrings up to "
          "length %lld has %lld nodes, x %lld = %lld)",
          t.line_s, (long long)TABLE_SLOTS, name.c_str(), (long long)depth_bound(t.n, t.k), (long long)nodes,
          (long long)t.k, (long long)(nodes * t.k));
  }
  return std::nullopt;
}
