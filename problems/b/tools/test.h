// Problem B tests: reading with a strict check of the format, writing back byte for byte, and the
// exhaustive question whether any valid row exists.
// A test is n (0 <= n <= 32, a decimal token followed by whitespace or the end), then n people. A
// person is a membership token (one of the six, after any whitespace, blank lines included), then
// blanks that hold no line feed, then the text: from its first non-blank character up to and
// including the line feed, or to the end of the input for the last person; at most 255 characters
// and no NUL byte. Only whitespace may follow the last person.
#pragma once
#include "contract.h"
#include "facts.h"
#include "reader.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The contracts: the problem's (facts::PROBLEM) and each program's capacities (max_n, max_text),
// from the manifest.
using Contract = facts::Program;
const int MAX_PEOPLE = int(facts::PROBLEM.max_n);
const int MAX_TEXT = int(facts::PROBLEM.max_text);  // line feed included
const char* const MEMBERSHIPS[6] = {"A", "AB", "ABC", "B", "BC", "C"};
const char GROUP_NAMES[3] = {'A', 'B', 'C'};
// Bit g set: membership index k belongs to group GROUP_NAMES[g].
const int GROUPS_OF[6] = {1, 1 | 2, 1 | 2 | 4, 2, 2 | 4, 4};

// The problem's own contract for an empty name, else the named program's; nullptr for an unknown name.
inline const Contract* contract_of(const std::string& name) {
  return name.empty() ? &facts::PROBLEM : tools::contract_named(facts::PROGRAMS, name);
}

using Counts = std::array<int, 6>;  // people per membership index

// One person with the whitespace around it kept, so that a test is written back exactly as read.
struct Person {
  std::string pre;    // whitespace before the token
  int membership = 0;
  std::string sep;    // blanks between the token and the text, never a line feed
  std::string text;   // first non-blank character through the line feed (none at the end of input)
  int line = 0;       // 1-based line of the token
};

struct Test {
  std::string head;   // whitespace before n, and n's digits
  std::vector<Person> people;
  std::string tail;   // whitespace after the last person's text (or after n)
};

inline int membership_of(const std::string& token) {
  for (int k = 0; k < 6; k++)
    if (token == MEMBERSHIPS[k]) return k;
  return -1;
}

// The format's own scanning: whitespace is what formatted scanning skips in the C locale (vertical
// tab and form feed too, unlike tools::Reader), the text is raw, and every byte read is handed back
// so that the layout can be written again.
struct Scan {
  const std::string& s;
  size_t pos = 0;
  int line = 1;

  static bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  }
  bool at_end() const { return pos == s.size(); }
  std::string blanks(bool stop_at_line_feed) {
    size_t from = pos;
    while (pos < s.size() && blank(s[pos]) && !(stop_at_line_feed && s[pos] == '\n'))
      line += s[pos++] == '\n';
    return s.substr(from, pos - from);
  }
  std::string word() {
    size_t from = pos;
    while (pos < s.size() && !blank(s[pos])) pos++;
    return s.substr(from, pos - from);
  }
  // Through the next line feed, or to the end of the input.
  std::string rest_of_line() {
    size_t end = s.find('\n', pos);
    end = end == std::string::npos ? s.size() : end + 1;
    std::string r = s.substr(pos, end - pos);
    line += r.back() == '\n';
    pos = end;
    return r;
  }
  // The line of the last byte, where a missing field is reported.
  int end_line() const {
    int lines = 1;
    for (char c : s) lines += c == '\n';
    return lines - (!s.empty() && s.back() == '\n' && lines > 1);
  }
};

// Reads a whole test into t; throws a tools::Violation naming the first violation.
inline void parse(const std::string& s, Test& t) {
  using tools::violation, tools::shown;
  const std::string END = "the end of the file";
  Scan in{s};
  t = Test();
  t.head = in.blanks(false);
  const int n_line = in.line;
  const std::string count = in.word();
  t.head += count;
  if (count.empty()) violation(in.end_line(), "n", "missing", END);
  const bool negative = count.size() > 1 && count[0] == '-';
  if (count.find_first_not_of("0123456789", negative) != std::string::npos ||
      (count.size() > 1 && count[0] == '0'))
    violation(n_line, "n", "must be a decimal integer without sign or leading zeros", shown(count));
  if (negative || count.size() > 2 || std::stoi(count) > MAX_PEOPLE)
    violation(n_line, "n", "must be from 0 to " + std::to_string(MAX_PEOPLE), count);
  const int n = std::stoi(count);
  std::string last_field = "n";
  for (int i = 0; i < n; i++) {
    Person p;
    const std::string who = " of person " + std::to_string(i + 1);
    p.pre = in.blanks(false);
    p.line = in.line;
    if (in.at_end()) violation(in.end_line(), "membership" + who, "missing", END);
    const std::string token = in.word();
    p.membership = membership_of(token);
    if (p.membership < 0)
      violation(p.line, "membership" + who, "must be one of A, AB, ABC, B, BC, C", shown(token));
    p.sep = in.blanks(true);
    if (in.at_end() || s[in.pos] == '\n')
      violation(p.line, "text" + who, "must follow the token on its line",
                in.at_end() ? END : "the line end");
    p.text = in.rest_of_line();
    if (p.text.size() > size_t(MAX_TEXT))
      violation(p.line, "text" + who,
                "must be at most " + std::to_string(MAX_TEXT) + " characters, its line feed included",
                std::to_string(p.text.size()));
    if (p.text.find('\0') != std::string::npos)
      violation(p.line, "text" + who, "must hold no NUL byte",
                "one at character " + std::to_string(p.text.find('\0') + 1));
    t.people.push_back(p);
    last_field = "text" + who;
  }
  t.tail = in.blanks(false);
  if (!in.at_end()) violation(in.line, last_field, "must be the last field", shown(in.word()));
}

// The first violation of s, or "" when it is a test (read into t).
inline std::string violation_of(const std::string& s, Test& t) {
  return tools::violation_of([&] { parse(s, t); });
}

inline std::string format_test(const Test& t) {
  std::string s = t.head;
  for (const Person& p : t.people) s += p.pre + MEMBERSHIPS[p.membership] + p.sep + p.text;
  return s + t.tail;
}

inline Counts counts_of(const Test& t) {
  Counts c{};
  for (const Person& p : t.people) c[p.membership]++;
  return c;
}

// One person of membership k joins the row: each group's run goes from not begun (0) to open (1, the
// last person placed is a member) to over (2); a member after the run is over breaks the group (-1).
// `groups` holds the three states in base 3, group A lowest.
inline int group_step(int groups, int k) {
  int next = 0;
  for (int g = 0, unit = 1; g < 3; g++, unit *= 3) {
    int st = groups / unit % 3;
    bool member = GROUPS_OF[k] >> g & 1;
    if (member && st == 2) return -1;
    next += (member ? 1 : st == 1 ? 2 : st) * unit;
  }
  return next;
}

// Whether some order of the memberships keeps every group one unbroken run; on success `row` holds
// one such order of membership indices. People of one membership are interchangeable here, so an
// exhaustive search over the states (people left of each membership, the three group states) decides
// it; states found to lead nowhere are remembered.
inline bool find_row(const Counts& c, std::vector<int>& row) {
  std::array<size_t, 6> radix{};
  size_t states = 27;
  for (int k = 5; k >= 0; k--) radix[k] = states, states *= size_t(c[k] + 1);
  std::vector<char> dead(states, 0);
  Counts left = c;
  int total = 0;
  for (int k = 0; k < 6; k++) total += c[k];
  row.assign(size_t(total), -1);
  std::vector<int> groups(size_t(total) + 1, 0);  // group states after the first d people
  auto state = [&](int d) {
    size_t r = size_t(groups[size_t(d)]);
    for (int k = 0; k < 6; k++) r += radix[k] * size_t(left[k]);
    return r;
  };
  // Iterative depth-first search; row[d] is the membership tried at depth d.
  int d = 0;
  while (d < total) {
    int k = row[size_t(d)] + 1;
    if (k > 0) left[size_t(k - 1)]++;  // take back the previous choice at this depth
    for (; k < 6; k++) {
      int next = left[size_t(k)] > 0 ? group_step(groups[size_t(d)], k) : -1;
      if (next < 0) continue;
      left[size_t(k)]--;
      groups[size_t(d) + 1] = next;
      if (!dead[state(d + 1)]) break;
      left[size_t(k)]++;
    }
    if (k < 6) {
      row[size_t(d)] = k;
      if (++d < total) row[size_t(d)] = -1;
      continue;
    }
    dead[state(d)] = 1;
    row[size_t(d)] = -1;
    if (d-- == 0) return false;
  }
  return true;
}
