// A problem's contracts are its manifest's: the problem's own rules (facts::PROBLEM) and, per
// program, the capacities its method takes (facts::PROGRAMS, a row for every program the manifest
// declares, so no program can be stress-tested against nothing). This finds a program's row.
#pragma once
#include <cstddef>
#include <string_view>

namespace tools {

// The row of the named program; nullptr for a name that has none.
template <class Contract, size_t N>
const Contract* contract_named(const Contract (&rows)[N], std::string_view name) {
  for (const auto& r : rows)
    if (name == r.name) return &r;
  return nullptr;
}

}  // namespace tools
