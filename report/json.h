// A small JSON writer for the judge's report files: objects, arrays, strings, numbers, booleans,
// written in order into one string. A string is written as UTF-8: its well-formed UTF-8 sequences
// as they are, `"` and `\` escaped, control bytes (below 0x20, and 0x7f) as \n, \t or \u00XX, so
// that a reader decodes the very characters. A byte that is no part of a well-formed sequence (a
// program's output shown in a verdict may be any bytes) is written as the four characters \xNN,
// as the JUnit file writes it: valid JSON either way, and the byte's value stays readable.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace report {

// The length of the well-formed UTF-8 sequence that starts at s[i] (a byte >= 0x80), and the code
// point it encodes; 0 for a byte that starts none: a stray continuation byte, a lead byte not
// followed by its continuation bytes, an overlong form, a surrogate, a value beyond U+10FFFF.
inline size_t utf8_sequence(std::string_view s, size_t i, uint32_t& cp) {
  const unsigned char lead = s[i];
  size_t n;
  if (lead < 0xC2) return 0;  // a continuation byte, or the lead of an overlong two-byte form
  if (lead < 0xE0) n = 2, cp = lead & 0x1F;
  else if (lead < 0xF0) n = 3, cp = lead & 0x0F;
  else if (lead < 0xF5) n = 4, cp = lead & 0x07;
  else return 0;
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const unsigned char c = s[i + k];
    if ((c & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (c & 0x3F);
  }
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
  if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
  return n;
}

inline std::string quoted(std::string_view s) {
  std::string r = "\"";
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = s[i];
    uint32_t cp;
    if (c >= 0x80) {
      if (size_t n = utf8_sequence(s, i, cp)) {
        r.append(s.substr(i, n));
        i += n;
        continue;
      }
    }
    char buf[8];
    if (c == '"') r += "\\\"";
    else if (c == '\\') r += "\\\\";
    else if (c == '\n') r += "\\n";
    else if (c == '\t') r += "\\t";
    else if (c < 0x20 || c == 0x7f) {
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      r += buf;
    } else if (c >= 0x80) {
      std::snprintf(buf, sizeof buf, "\\\\x%02x", c);  // the text \xNN, its backslash escaped
      r += buf;
    } else r += char(c);
    ++i;
  }
  return r + "\"";
}

// Shortest round-trip form is not needed: six significant digits for measurements; null where the
// number is not finite.
inline std::string number(double x) {
  if (!std::isfinite(x)) return "null";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", x);
  return buf;
}

class Json {
 public:
  Json& begin_object() { return open('{'); }
  Json& end_object() { return close('}'); }
  Json& begin_array() { return open('['); }
  Json& end_array() { return close(']'); }
  Json& key(std::string_view k) {
    separate();
    out_ += report::quoted(k) + ":";
    after_key_ = true;
    return *this;
  }
  Json& value(std::string_view s) { return raw(report::quoted(s)); }
  Json& value(const char* s) { return raw(report::quoted(s)); }
  Json& value(const std::string& s) { return raw(report::quoted(s)); }
  Json& value(double x) { return raw(number(x)); }
  Json& value(int x) { return raw(std::to_string(x)); }
  Json& value(long x) { return raw(std::to_string(x)); }
  Json& value(long long x) { return raw(std::to_string(x)); }
  Json& value(uint64_t x) { return raw(std::to_string(x)); }
  Json& value(bool b) { return raw(b ? "true" : "false"); }
  Json& null() { return raw("null"); }
  // key and value at once
  template <class T>
  Json& field(std::string_view k, const T& v) {
    key(k);
    return value(v);
  }
  const std::string& text() const { return out_; }

 private:
  Json& raw(const std::string& s) {
    separate();
    out_ += s;
    return *this;
  }
  void separate() {
    if (after_key_) {
      after_key_ = false;
      return;
    }
    if (!first_.empty()) {
      if (!first_.back()) out_ += ",";
      first_.back() = false;
    }
  }
  Json& open(char c) {
    separate();
    out_ += c;
    first_.push_back(true);
    return *this;
  }
  Json& close(char c) {
    first_.pop_back();
    out_ += c;
    if (first_.empty()) out_ += "\n";
    return *this;
  }
  std::string out_;
  std::vector<bool> first_;  // per open container: nothing written in it yet
  bool after_key_ = false;
};

}  // namespace report
