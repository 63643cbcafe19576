// Each problem's tools keep a table of contracts keyed by deliverable name: the problem's own rules
// plus what one program's method needs on top (a smaller capacity, a narrower value range). The
// build fails when a deliverable of the problem has no row, so a new program cannot be stress-tested
// against nothing: static_assert(tools::covers_every_deliverable('e', CONTRACTS), "...").
#pragma once
#include "registry.h"

#include <cstddef>
#include <string_view>

namespace tools {

template <class Contract, size_t N>
constexpr bool covers_every_deliverable(char problem, const Contract (&rows)[N]) {
  for (const auto& d : DELIVERABLES) {
    if (d.problem != problem) continue;
    bool found = false;
    for (const auto& r : rows) found = found || std::string_view(r.name) == d.name;
    if (!found) return false;
  }
  for (const auto& r : rows) {  // and no row names a program that does not exist
    bool known = false;
    for (const auto& d : DELIVERABLES) known = known || (d.problem == problem && std::string_view(r.name) == d.name);
    if (!known) return false;
  }
  return true;
}

// The row of the named program; nullptr for a name that has none.
template <class Contract, size_t N>
const Contract* contract_named(const Contract (&rows)[N], std::string_view name) {
  for (const auto& r : rows)
    if (name == r.name) return &r;
  return nullptr;
}

}  // namespace tools
