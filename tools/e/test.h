// Problem E tests for the stress tools: the strict reader that names the first violation of the
// format or the contract, the writer, and each program's own contract (capacity, value range).
//
// The format: n alone on the first line; the n values in any layout; q, with nothing after it on
// its line; the q query values d in any layout. Tokens are decimal integers (an optional minus
// sign and digits) separated by blanks, tabs and line ends (LF or CR LF). The contract: 1 <= n <=
// 600,000, q >= 0, d >= 0, and the amplitude of the whole sequence fits in a signed 32-bit integer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace e {

const int32_t MAX_N = 600000;  // the reference's capacity, the smallest of all
const int64_t NO_BOUND = int64_t(1) << 31;

struct Contract {
  const char* name;
  int32_t max_n;
  int64_t value_bound;  // |a_i| <= value_bound
};

// Two programs start their empty minimum and maximum from +-1,000,000,000, so values beyond that
// range are outside what their method relies on.
inline constexpr Contract CONTRACTS[] = {
    {"amplitude", 600000, NO_BOUND},        {"e_minmax_queue", 600010, 1000000000},
    {"e_index_heaps", 600008, NO_BOUND},    {"e_tree_rescan", 600000, NO_BOUND},
    {"e_tree_extend", 600000, NO_BOUND},    {"e_op_tree", 600000, 1000000000},
    {"e_brute_force", 600000, NO_BOUND},
};

// The problem's own contract, or the named program's on top of it; nullptr for an unknown name.
inline const Contract* contract_of(const char* name) {
  static const Contract problem{"", MAX_N, NO_BOUND};
  if (name == nullptr) return &problem;
  for (const Contract& c : CONTRACTS)
    if (std::string(c.name) == name) return &c;
  return nullptr;
}

struct Test {
  std::vector<int32_t> a, d;
  bool crlf = false;  // written with CR LF line ends
};

inline bool read_file(const char* path, std::string& text) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  char buf[1 << 16];
  size_t got;
  while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, got);
  std::fclose(f);
  return true;
}

// A token as the message shows it: at most 24 bytes, control bytes escaped.
inline std::string shown(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size() && i < 24; i++) {
    unsigned char c = s[i];
    if (c >= 32 && c < 127) r += char(c);
    else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      r += hex;
    }
  }
  if (s.size() > 24) r += "...";
  return "\"" + r + "\"";
}

// -?[0-9]+ within the signed 32-bit range.
inline bool to_int32(const std::string& s, int32_t& v) {
  size_t i = s.size() > 0 && s[0] == '-';
  if (i == s.size()) return false;
  int64_t x = 0;
  for (; i < s.size(); i++) {
    if (s[i] < '0' || s[i] > '9') return false;
    x = x * 10 + (s[i] - '0');
    if (x > int64_t(1) << 31) return false;
  }
  if (s[0] == '-') x = -x;
  if (x > INT32_MAX) return false;
  v = int32_t(x);
  return true;
}

struct Tokens {
  const std::string& text;
  size_t p = 0;
  int line = 1;
  std::string tok;
  int tok_line = 0;

  explicit Tokens(const std::string& s) : text(s) {}
  static bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  bool next() {
    while (p < text.size() && blank(text[p])) line += text[p++] == '\n';
    if (p == text.size()) return false;
    size_t s = p;
    while (p < text.size() && !blank(text[p])) p++;
    tok.assign(text, s, p - s), tok_line = line;
    return true;
  }
  // The line of the last byte, where a missing token is reported.
  int end_line() const { return line - (!text.empty() && text.back() == '\n' && line > 1); }
};

inline std::string at(int line, const std::string& where) {
  return "line " + std::to_string(line) + ", " + where + ": ";
}

// Reads text into t; returns "" when it is a test within c's contract, else the first violation.
inline std::string parse(const std::string& text, const Contract& c, Test& t) {
  t = Test{};
  t.crlf = text.find("\r\n") != std::string::npos;
  Tokens k{text};
  const std::string who = c.name[0] ? std::string(" for ") + c.name : "";
  int32_t n = 0, q = 0;
  if (!k.next()) return "line 1, field n: missing (the file is empty)";
  if (k.tok_line != 1) return at(k.tok_line, "field n") + "n must be on the first line";
  if (!to_int32(k.tok, n))
    return at(1, "field n") + shown(k.tok) + " is not a signed 32-bit decimal integer";
  const int32_t max_n = c.max_n < MAX_N ? c.max_n : MAX_N;
  if (n < 1 || n > max_n)
    return at(1, "field n") + "1 <= n <= " + std::to_string(max_n) + " is required" +
           (max_n < MAX_N ? who : "") + " (n = " + std::to_string(n) + ")";
  int64_t lo = 0, hi = 0;
  for (int32_t i = 1; i <= n; i++) {
    std::string where = "value " + std::to_string(i);
    if (!k.next())
      return at(k.end_line(), where) + "missing (the file ends after " + std::to_string(i - 1) + " of " +
             std::to_string(n) + " values)";
    if (k.tok_line == 1) return at(1, "field n") + "n must be alone on its line (found " + shown(k.tok) + ")";
    int32_t v;
    if (!to_int32(k.tok, v))
      return at(k.tok_line, where) + shown(k.tok) + " is not a signed 32-bit decimal integer";
    if (v > c.value_bound || v < -c.value_bound)
      return at(k.tok_line, where) + "|a| <= " + std::to_string(c.value_bound) + " is required" +
             who + " (a = " + std::to_string(v) + ")";
    if (i == 1 || v < lo) lo = v;
    if (i == 1 || v > hi) hi = v;
    if (hi - lo > INT32_MAX)
      return at(k.tok_line, where) + "every amplitude must fit in 32 bits (largest " +
             std::to_string(hi) + " - smallest " + std::to_string(lo) + " = " +
             std::to_string(hi - lo) + " > 2147483647)";
    t.a.push_back(v);
  }
  if (!k.next()) return at(k.end_line(), "field q") + "missing (the file ends after the values)";
  if (!to_int32(k.tok, q))
    return at(k.tok_line, "field q") + shown(k.tok) + " is not a signed 32-bit decimal integer";
  if (q < 0) return at(k.tok_line, "field q") + "q >= 0 is required (q = " + std::to_string(q) + ")";
  int q_line = k.tok_line;
  for (int32_t j = 1; j <= q; j++) {
    std::string where = "query " + std::to_string(j) + ", field d";
    if (!k.next())
      return at(k.end_line(), where) + "missing (the file ends after " + std::to_string(j - 1) + " of " +
             std::to_string(q) + " queries)";
    if (k.tok_line == q_line)
      return at(q_line, where) + "the first query must begin on a line after q (found " +
             shown(k.tok) + ")";
    int32_t d;
    if (!to_int32(k.tok, d))
      return at(k.tok_line, where) + shown(k.tok) + " is not a signed 32-bit decimal integer";
    if (d < 0) return at(k.tok_line, where) + "d >= 0 is required (d = " + std::to_string(d) + ")";
    t.d.push_back(d);
  }
  if (k.next())
    return "line " + std::to_string(k.tok_line) + ": unexpected " + shown(k.tok) +
           " after the last query";
  return "";
}

// n alone on the first line, the values on one line, q on its own line, one query per line.
inline std::string write(const Test& t) {
  const char* eol = t.crlf ? "\r\n" : "\n";
  std::string s = std::to_string(t.a.size()) + eol;
  for (size_t i = 0; i < t.a.size(); i++) s += (i ? " " : "") + std::to_string(t.a[i]);
  s += eol + std::to_string(t.d.size()) + eol;
  for (int32_t d : t.d) s += std::to_string(d) + eol;
  return s;
}

}  // namespace e
