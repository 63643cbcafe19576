// The validators' strict reader. Tokens are runs of bytes other than blank, tab, CR and LF; lines are
// counted by LF. Every violation is one message of one form, "line L, field F: rule (found X)",
// thrown as a Violation so that a format reads as a straight sequence of fields.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace tools {

struct Violation {
  std::string message;
};

// A token as a message shows it: quoted, at most 24 bytes, control bytes escaped.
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
  return "\"" + r + (s.size() > 24 ? "..." : "") + "\"";
}

// The first violation a parse throws, or "" when the text is a test within its contract.
inline std::string violation_of(const std::function<void()>& parse) {
  try {
    parse();
  } catch (const Violation& v) {
    return v.message;
  }
  return "";
}

[[noreturn]] inline void violation(int line, const std::string& field, const std::string& rule,
                                   const std::string& found) {
  throw Violation{"line " + std::to_string(line) + ", field " + field + ": " + rule + " (found " + found + ")"};
}

class Reader {
 public:
  explicit Reader(const std::string& text) : text_(text) {}

  static bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

  // The next token, or a violation naming the field that is missing.
  const std::string& word(const std::string& field) {
    if (!advance()) violation(end_line(), field, "missing", "the end of the file");
    return token_;
  }
  // The next token as a decimal integer (an optional minus sign, then digits) from lo to hi.
  int64_t read_int(int64_t lo, int64_t hi, const std::string& field) {
    const std::string& t = word(field);
    int64_t v = 0;
    if (!to_int(t, v)) violation(line_, field, "must be a decimal integer", shown(t));
    if (v < lo || v > hi)
      violation(line_, field, "must be from " + std::to_string(lo) + " to " + std::to_string(hi), std::to_string(v));
    return v;
  }
  // Nothing but blanks after the last token on its line.
  void end_of_line(const std::string& field) {
    size_t p = pos_;
    while (p < text_.size() && text_[p] != '\n' && blank(text_[p])) ++p;
    if (p < text_.size() && text_[p] != '\n') {
      size_t e = p;
      while (e < text_.size() && !blank(text_[e])) ++e;
      violation(line_, field, "must end its line", shown(text_.substr(p, e - p)));
    }
  }
  // Nothing but blanks after the last field.
  void end_of_file(const std::string& last_field) {
    if (advance()) violation(line_, last_field, "must be the last field", shown(token_));
  }
  // The rest of the current line, raw, its LF included when there is one (for free text fields).
  std::string rest_of_line() {
    size_t e = text_.find('\n', pos_);
    e = e == std::string::npos ? text_.size() : e + 1;
    std::string r = text_.substr(pos_, e - pos_);
    if (e > pos_ && text_[e - 1] == '\n') ++line_at_pos_;
    pos_ = e;
    line_ = line_at_pos_;
    return r;
  }
  int line() const { return line_; }  // the line of the last token read
  bool at_end() {
    size_t p = pos_;
    while (p < text_.size() && blank(text_[p])) ++p;
    return p == text_.size();
  }

  // -?[0-9]+ within 64 bits.
  static bool to_int(const std::string& s, int64_t& v) {
    size_t i = !s.empty() && s[0] == '-';
    if (i == s.size() || s.size() - i > 19) return false;
    uint64_t x = 0;
    for (; i < s.size(); i++) {
      if (s[i] < '0' || s[i] > '9') return false;
      x = x * 10 + uint64_t(s[i] - '0');
    }
    if (x > uint64_t(INT64_MAX) + (s[0] == '-')) return false;  // -2^63 is a 64-bit value
    v = s[0] == '-' ? int64_t(0 - x) : int64_t(x);
    return true;
  }

 private:
  bool advance() {
    while (pos_ < text_.size() && blank(text_[pos_])) line_at_pos_ += text_[pos_++] == '\n';
    if (pos_ == text_.size()) return false;
    size_t s = pos_;
    while (pos_ < text_.size() && !blank(text_[pos_])) ++pos_;
    token_.assign(text_, s, pos_ - s);
    line_ = line_at_pos_;
    return true;
  }
  // The line of the last byte, where a missing field is reported.
  int end_line() const {
    int lines = 1;
    for (char c : text_) lines += c == '\n';
    return lines - (!text_.empty() && text_.back() == '\n' && lines > 1);
  }

  const std::string& text_;
  size_t pos_ = 0;
  int line_ = 1, line_at_pos_ = 1;
  std::string token_;
};

}  // namespace tools
