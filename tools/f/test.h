// Problem F tests: reading, strict checking and writing of a grid test.
// A test is R and C (decimal, signed 32-bit, both >= 0, each a whole whitespace-separated token)
// followed by exactly R*C cell characters, each a printable non-blank ASCII character, split over
// lines in any way; only whitespace may follow the last cell. "#" is filled, "." is empty, any
// other character is an obstacle that is never counted or filled.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct Grid {
  int32_t R = 0, C = 0;
  std::vector<char> cells;  // row-major, R*C of them
  char at(int64_t i, int64_t j) const { return cells[i * C + j]; }
};

// The project's only deliverable of this problem; it reads the problem's whole input format.
inline bool known_deliverable(const std::string& name) { return name == "f_window_queue"; }

inline bool read_file(const char* path, std::string& bytes) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  char buf[1 << 16];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
  std::fclose(f);
  return true;
}

// Whitespace as formatted extraction skips it in the C locale.
inline bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline bool is_decimal(const std::string& t) {
  size_t k = t[0] == '-';
  if (k == t.size()) return false;
  for (size_t p = k; p < t.size(); ++p)
    if (t[p] < '0' || t[p] > '9') return false;
  return t[k] != '0' || t.size() == k + 1;  // no leading zeros, and no "-0"
}

// Scans a test; on the first violation fills `error` ("line L, <field>: <rule> (<found>)").
struct TestReader {
  explicit TestReader(const std::string& s) : s_(s) {}

  bool read(Grid& g, std::string& error) {
    if (!size_field("R", g.R, error) || !size_field("C", g.C, error)) return false;
    const int64_t total = int64_t(g.R) * g.C;
    g.cells.clear();
    g.cells.reserve(size_t(std::min<int64_t>(total, int64_t(s_.size()))));
    for (int64_t k = 0; k < total; ++k) {
      skip_blanks();
      const std::string cell = "cell (" + std::to_string(k / g.C) + ", " + std::to_string(k % g.C) + ")";
      if (pos_ == s_.size()) {
        error = where() + cell + ": a cell character is required, the input ends after " +
                std::to_string(k) + " of R*C = " + std::to_string(total) + " cells";
        return false;
      }
      const unsigned char c = s_[pos_];
      if (c < 33 || c > 126) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02x", c);
        error = where() + cell + ": a printable ASCII character is required (byte " + hex + ")";
        return false;
      }
      g.cells.push_back(char(c));
      advance();
    }
    skip_blanks();
    if (pos_ != s_.size()) {
      error = where() + "after the cells: only whitespace may follow the R*C = " +
              std::to_string(total) + " cells (found '" + std::string(1, s_[pos_]) + "')";
      return false;
    }
    return true;
  }

  const std::string& s_;
  size_t pos_ = 0;
  int64_t line_ = 1;

  void advance() { line_ += s_[pos_++] == '\n'; }
  void skip_blanks() {
    while (pos_ < s_.size() && is_blank(s_[pos_])) advance();
  }
  std::string where() const { return "line " + std::to_string(line_) + ", "; }

  bool size_field(const char* name, int32_t& value, std::string& error) {
    skip_blanks();
    const std::string field = where() + "field " + name + ": ";
    if (pos_ == s_.size()) {
      error = field + "a decimal integer is required (the input ends)";
      return false;
    }
    size_t end = pos_;
    while (end < s_.size() && !is_blank(s_[end])) ++end;
    const std::string token = s_.substr(pos_, end - pos_);
    if (!is_decimal(token)) {
      error = field + "a decimal integer (no '+', no leading zeros) is required as a token of its own (found \"" +
              token.substr(0, 20) + "\")";
      return false;
    }
    const bool negative = token[0] == '-';
    if (token.size() > 11 || std::stoll(token) > INT32_MAX || std::stoll(token) < INT32_MIN) {
      error = field + "a signed 32-bit integer is required (" + name + " = " + token.substr(0, 20) + ")";
      return false;
    }
    if (negative) {
      error = field + name + " >= 0 is required (" + name + " = " + token + ")";
      return false;
    }
    value = int32_t(std::stoll(token));
    while (pos_ < end) advance();
    return true;
  }
};

inline bool parse_test(const std::string& bytes, Grid& g, std::string& error) {
  return TestReader(bytes).read(g, error);
}

// One line "R C", then one line per row.
inline std::string format_test(const Grid& g) {
  std::string s = std::to_string(g.R) + " " + std::to_string(g.C) + "\n";
  if (g.C > 0)
    for (int64_t i = 0; i < g.R; ++i) {
      s.append(g.cells.begin() + i * g.C, g.cells.begin() + (i + 1) * g.C);
      s += '\n';
    }
  return s;
}
