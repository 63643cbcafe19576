// A small JSON writer for the judge's report files: objects, arrays, strings, numbers, booleans,
// written in order into one string. Bytes that are not printable ASCII are written as \u00XX (a
// program's output shown in a verdict may be any bytes; the file stays valid JSON either way).
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace report {

inline std::string quoted(std::string_view s) {
  std::string r = "\"";
  for (unsigned char c : s) {
    if (c == '"') r += "\\\"";
    else if (c == '\\') r += "\\\\";
    else if (c == '\n') r += "\\n";
    else if (c == '\t') r += "\\t";
    else if (c < 32 || c >= 127) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      r += buf;
    } else r += char(c);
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
