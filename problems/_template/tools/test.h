// Problem T tests for the stress tools: the format and contract read field by field (the first
// violation named by line, field and rule), the writer, and each program's own contract.
//
// The format: n, then the n values, in any layout: decimal integers (an optional minus sign and
// digits) separated by blanks, tabs and line ends (LF or CR LF), nothing after the last value. The
// contract: 1 <= n <= max_n, |a_i| <= 1,000,000,000.
#pragma once

#include "contract.h"
#include "facts.h"
#include "reader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace t {

// The contracts: the problem's (facts::PROBLEM) and each program's capacities (max_n), from the
// manifest.
using Contract = facts::Program;
const int64_t VALUE_BOUND = 1000000000;

// The problem's own contract for an empty name, else the named program's; nullptr for an unknown name.
inline const Contract* contract_of(const std::string& name) {
  return name.empty() ? &facts::PROBLEM : tools::contract_named(facts::PROGRAMS, name);
}

struct Test {
  std::vector<int64_t> a;
};

// Reads text into test when it is a test within the contract; else throws the first violation.
// A program's contract is the problem's, narrowed where its capacity is smaller.
inline void parse(const std::string& text, const Contract& contract, Test& test) {
  test = Test{};
  tools::Reader r{text};
  const int64_t max_n = contract.max_n < facts::PROBLEM.max_n ? contract.max_n : facts::PROBLEM.max_n;
  const int64_t n = r.read_int(1, max_n, "n");
  for (int64_t i = 1; i <= n; i++)
    test.a.push_back(r.read_int(-VALUE_BOUND, VALUE_BOUND, "value " + std::to_string(i)));
  r.end_of_file("value " + std::to_string(n));
}

// The first violation of text against the contract, or "" when it is a test within it (read into test).
inline std::string violation_of(const std::string& text, const Contract& contract, Test& test) {
  return tools::violation_of([&] { parse(text, contract, test); });
}

// n alone on the first line, the values on the second.
inline std::string write(const Test& test) {
  std::string s = std::to_string(test.a.size()) + "\n";
  for (size_t i = 0; i < test.a.size(); i++) s += (i ? " " : "") + std::to_string(test.a[i]);
  return s + "\n";
}

}  // namespace t
