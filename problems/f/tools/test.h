// Problem F tests for the stress tools: the format read field by field (the first violation named
// by line, field and rule), the programs' contracts and the writer.
//
// The format: R and C (decimal, signed 32-bit, both >= 0, each a whole token), then exactly R*C
// cell characters, each a printable non-blank ASCII character, split over lines and words in any
// way; only whitespace may follow the last cell. "#" is filled, "." is empty, any other character
// is an obstacle that is never counted or filled. Whitespace is what formatted extraction skips:
// blank, tab, LF, CR, vertical tab and form feed.
#pragma once

#include "contract.h"
#include "facts.h"
#include "reader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace f {

// The contracts: the problem's (facts::PROBLEM) and each program's, from the manifest. None states a
// capacity (f_window_queue's storage follows R*C), so every one is the problem's.
using Contract = facts::Program;

// The problem's own contract for an empty name, else the named program's; nullptr for an unknown name.
inline const Contract* contract_of(const std::string& name) {
  return name.empty() ? &facts::PROBLEM : tools::contract_named(facts::PROGRAMS, name);
}

struct Grid {
  int32_t R = 0, C = 0;
  std::vector<char> cells;  // row-major, R*C of them
  char at(int64_t i, int64_t j) const { return cells[i * C + j]; }
};

inline bool extraction_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads text into g when it is a test; else throws the first violation. Every contract is the
// problem's, so there is none to pass.
inline void parse(const std::string& text, Grid& g) {
  using tools::violation, tools::shown;
  // The Reader splits words at blank, tab, CR and LF; vertical tab and form feed separate them too.
  std::string spaced = text;
  std::replace_if(spaced.begin(), spaced.end(), [](char c) { return c == '\v' || c == '\f'; }, ' ');
  tools::Reader r{spaced};
  g.R = int32_t(r.read_int(0, INT32_MAX, "R"));
  g.C = int32_t(r.read_int(0, INT32_MAX, "C"));
  const int64_t total = int64_t(g.R) * g.C;
  auto cell = [&](int64_t k) { return "cell (" + std::to_string(k / g.C) + ", " + std::to_string(k % g.C) + ")"; };
  g.cells.clear();
  g.cells.reserve(size_t(std::min<int64_t>(total, int64_t(text.size()))));
  // A word holds one or more cells, one per character.
  while (int64_t(g.cells.size()) < total) {
    const std::string& word = r.word(cell(int64_t(g.cells.size())));
    for (size_t p = 0; p < word.size(); ++p) {
      const int64_t k = int64_t(g.cells.size());
      if (k == total) violation(r.line(), cell(k - 1), "must be the last field", shown(word.substr(p)));
      const unsigned char c = word[p];
      if (c < 33 || c > 126) violation(r.line(), cell(k), "must be a printable ASCII character", shown(word.substr(p, 1)));
      g.cells.push_back(char(c));
    }
  }
  r.end_of_file(total > 0 ? cell(total - 1) : "C");
}

// The first violation of text, or "" when it is a test (read into g).
inline std::string violation_of(const std::string& text, Grid& g) {
  return tools::violation_of([&] { parse(text, g); });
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

}  // namespace f
