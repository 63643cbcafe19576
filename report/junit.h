// JUnit XML for CI systems: <testsuites> with the totals, one <testsuite> per suite, one <testcase>
// per run with its <failure>, <skipped/> and <system-out>. A case is skipped when `skipped` is set
// (its failure, if any, is then not written), failed when it has a failure type. Every text and
// attribute is escaped; a byte that XML 1.0 cannot hold (a control character other than tab, line
// feed and carriage return, or a byte of an invalid UTF-8 sequence) is written as the text \xNN, so
// the file parses whatever a program printed.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "json.h"  // utf8_sequence

namespace report {

struct TestCase {
  std::string classname, name;
  double seconds = 0;
  std::string failure_type;     // empty: passed; e.g. "WRONG", "TIME", "CRASH"
  std::string failure_message;  // one line
  std::string system_out;       // optional, longer detail
  bool skipped = false;
  std::string skipped_message;
};

struct TestSuite {
  std::string name;
  std::vector<TestCase> cases;
};

// Length of the UTF-8 sequence starting at s[i] (a byte >= 0x80) when it is well formed and encodes
// an XML character; 0 otherwise (not well formed, as utf8_sequence says, or U+FFFE, U+FFFF).
inline size_t xml_utf8_length(std::string_view s, size_t i) {
  uint32_t cp = 0;
  const size_t n = utf8_sequence(s, i, cp);
  return n == 0 || cp == 0xFFFE || cp == 0xFFFF ? 0 : n;
}

// s as XML character data; in an attribute, tab and line feed are written as references too, as a
// parser would otherwise turn them into spaces.
inline std::string xml_escaped(std::string_view s, bool attribute) {
  std::string r;
  r.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    if (c >= 0x80) {
      if (size_t n = xml_utf8_length(s, i)) {
        r.append(s.substr(i, n));
        i += n;
        continue;
      }
    }
    if (c == '&') r += "&amp;";
    else if (c == '<') r += "&lt;";
    else if (c == '>') r += "&gt;";
    else if (c == '"') r += "&quot;";
    else if (c == '\'') r += "&apos;";
    else if (c == '\r') r += "&#13;";
    else if (attribute && c == '\n') r += "&#10;";
    else if (attribute && c == '\t') r += "&#9;";
    else if ((c < 0x20 && c != '\n' && c != '\t') || c >= 0x80) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      r += buf;
    } else r += char(c);
    ++i;
  }
  return r;
}

inline std::string junit_seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", std::isfinite(s) && s > 0 ? s : 0.0);
  return buf;
}

inline bool junit_failed(const TestCase& c) { return !c.skipped && !c.failure_type.empty(); }

// The counts attributes of a <testsuites> or <testsuite> element over the given cases.
inline std::string junit_counts(const std::vector<const TestCase*>& cases) {
  size_t failures = 0, skipped = 0;
  double seconds = 0;
  for (const TestCase* c : cases) {
    failures += junit_failed(*c);
    skipped += c->skipped;
    if (std::isfinite(c->seconds) && c->seconds > 0) seconds += c->seconds;
  }
  return " tests=\"" + std::to_string(cases.size()) + "\" failures=\"" + std::to_string(failures) +
         "\" errors=\"0\" skipped=\"" + std::to_string(skipped) + "\" time=\"" + junit_seconds(seconds) +
         "\"";
}

inline std::string junit_text(const std::vector<TestSuite>& suites) {
  auto attr = [](std::string_view s) { return "\"" + xml_escaped(s, true) + "\""; };
  std::vector<const TestCase*> all;
  for (const TestSuite& suite : suites)
    for (const TestCase& c : suite.cases) all.push_back(&c);
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites" + junit_counts(all) + ">\n";
  for (const TestSuite& suite : suites) {
    std::vector<const TestCase*> cases;
    for (const TestCase& c : suite.cases) cases.push_back(&c);
    x += "  <testsuite name=" + attr(suite.name) + junit_counts(cases) + ">\n";
    for (const TestCase& c : suite.cases) {
      x += "    <testcase classname=" + attr(c.classname) + " name=" + attr(c.name) + " time=\"" +
           junit_seconds(c.seconds) + "\">\n";
      if (c.skipped)
        x += "      <skipped message=" + attr(c.skipped_message) + "/>\n";
      else if (junit_failed(c))
        x += "      <failure type=" + attr(c.failure_type) + " message=" + attr(c.failure_message) + ">" +
             xml_escaped(c.failure_message, false) + "</failure>\n";
      if (!c.system_out.empty())
        x += "      <system-out>" + xml_escaped(c.system_out, false) + "</system-out>\n";
      x += "    </testcase>\n";
    }
    x += "  </testsuite>\n";
  }
  return x + "</testsuites>\n";
}

// False when the file cannot be written.
inline bool write_junit(const std::filesystem::path& file, const std::vector<TestSuite>& suites) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << junit_text(suites);
  out.close();
  return bool(out);
}

}  // namespace report
