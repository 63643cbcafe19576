// Problem E tests for the stress tools: the format and contract read field by field (the first
// violation named by line, field and rule), the writer, and each program's own contract.
//
// The format: n alone on the first line; the n values in any layout; q, with nothing after it on
// its line; the q query values d in any layout. Tokens are decimal integers (an optional minus
// sign and digits) separated by blanks, tabs and line ends (LF or CR LF). The contract: 1 <= n <=
// 600,000, q >= 0, d >= 0, and the amplitude of the whole sequence fits in a signed 32-bit integer.
#pragma once

#include "contract.h"
#include "facts.h"
#include "reader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace e {

// The contracts: the problem's (facts::PROBLEM) and each program's capacities (max_n, value_bound),
// from the manifest.
using Contract = facts::Program;
const int32_t MAX_N = int32_t(facts::PROBLEM.max_n);  // the reference's capacity, the smallest of all

// The problem's own contract for an empty name, else the named program's; nullptr for an unknown name.
inline const Contract* contract_of(const std::string& name) {
  return name.empty() ? &facts::PROBLEM : tools::contract_named(facts::PROGRAMS, name);
}

struct Test {
  std::vector<int32_t> a, d;
  bool crlf = false;  // written with CR LF line ends
};

// Reads text into t when it is a test within c's contract; else throws the first violation.
inline void parse(const std::string& text, const Contract& c, Test& t) {
  using tools::violation, tools::shown;
  t = Test{};
  t.crlf = text.find("\r\n") != std::string::npos;
  tools::Reader r{text};
  const std::string who = c.name.empty() ? "" : " for " + std::string(c.name);
  const int32_t max_n = int32_t(c.max_n < MAX_N ? c.max_n : MAX_N);
  const int64_t n = r.read_int(1, max_n, "n");
  if (r.line() != 1) violation(r.line(), "n", "must be on the first line", std::to_string(n));
  r.end_of_line("n");
  int64_t lo = 0, hi = 0;
  for (int64_t i = 1; i <= n; i++) {
    const std::string field = "value " + std::to_string(i);
    const int64_t v = r.read_int(INT32_MIN, INT32_MAX, field);
    if (v > c.value_bound || v < -c.value_bound)
      violation(r.line(), field, "must be from " + std::to_string(-c.value_bound) + " to " +
                                     std::to_string(c.value_bound) + who, std::to_string(v));
    if (i == 1 || v < lo) lo = v;
    if (i == 1 || v > hi) hi = v;
    if (hi - lo > INT32_MAX)
      violation(r.line(), field, "every amplitude must fit in 32 bits",
                "largest " + std::to_string(hi) + " - smallest " + std::to_string(lo) + " = " +
                    std::to_string(hi - lo));
    t.a.push_back(int32_t(v));
  }
  const int64_t q = r.read_int(0, INT32_MAX, "q");
  r.end_of_line("q");
  for (int64_t j = 1; j <= q; j++) t.d.push_back(int32_t(r.read_int(0, INT32_MAX, "d of query " + std::to_string(j))));
  r.end_of_file(q > 0 ? "d of query " + std::to_string(q) : "q");
}

// The first violation of text against c, or "" when it is a test within c (read into t).
inline std::string violation_of(const std::string& text, const Contract& c, Test& t) {
  return tools::violation_of([&] { parse(text, c, t); });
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
