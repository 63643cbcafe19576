// Problem B tests: reading with a strict check of the format, writing back byte for byte, and the
// exhaustive question whether any valid row exists.
// A test is n (0 <= n <= 32, a decimal token followed by whitespace or the end), then n people. A
// person is a membership token (one of the six, after any whitespace, blank lines included), then
// blanks that hold no line feed, then the text: from its first non-blank character up to and
// including the line feed, or to the end of the input for the last person; at most 255 characters
// and no NUL byte. Only whitespace may follow the last person.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

const int MAX_PEOPLE = 32;
const int MAX_TEXT = 255;  // line feed included
const char* const MEMBERSHIPS[6] = {"A", "AB", "ABC", "B", "BC", "C"};
const char GROUP_NAMES[3] = {'A', 'B', 'C'};
// Bit g set: membership index k belongs to group GROUP_NAMES[g].
const int GROUPS_OF[6] = {1, 1 | 2, 1 | 2 | 4, 2, 2 | 4, 4};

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

inline bool known_deliverable(const std::string& name) { return name == "b_shuffle"; }

inline bool read_file(const char* path, std::string& bytes) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  char buf[1 << 16];
  for (size_t k; (k = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, k);
  std::fclose(f);
  return true;
}

// Whitespace as formatted scanning skips it in the C locale.
inline bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline int membership_of(const std::string& token) {
  for (int k = 0; k < 6; k++)
    if (token == MEMBERSHIPS[k]) return k;
  return -1;
}

inline std::string quoted(const std::string& s, size_t limit = 24) {
  std::string r = "\"";
  for (size_t i = 0; i < s.size() && i < limit; i++) {
    unsigned char c = s[i];
    if (c == '\n') r += "\\n";
    else if (c == '\r') r += "\\r";
    else if (c == '\t') r += "\\t";
    else if (c < 32 || c == 127) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      r += hex;
    } else r += char(c);
  }
  if (s.size() > limit) r += "...";
  return r + "\"";
}

// Reads a whole test; on the first violation fills `error` ("line L, person i, field F: rule (found)").
inline bool parse_test(const std::string& s, Test& t, std::string& error) {
  size_t pos = 0;
  int line = 1;
  auto blanks = [&](bool stop_at_line_feed) {
    size_t from = pos;
    while (pos < s.size() && is_blank(s[pos]) && !(stop_at_line_feed && s[pos] == '\n'))
      line += s[pos++] == '\n';
    return s.substr(from, pos - from);
  };
  auto word = [&] {
    size_t from = pos;
    while (pos < s.size() && !is_blank(s[pos])) pos++;
    return s.substr(from, pos - from);
  };
  t = Test();
  t.head = blanks(false);
  const std::string where_n = "line " + std::to_string(line) + ", field n: ";
  const std::string count = word();
  t.head += count;
  bool decimal = !count.empty() && count.size() <= 10 && (count[0] != '0' || count.size() == 1);
  for (char c : count) decimal = decimal && c >= '0' && c <= '9';
  if (!decimal) {
    bool negative = count.size() > 1 && count[0] == '-' &&
                    count.find_first_not_of("0123456789", 1) == std::string::npos;
    if (negative) error = where_n + "0 <= n <= 32 is required (n = " + count + ")";
    else error = where_n + "a decimal integer without sign or leading zeros is required (found " +
                 (count.empty() ? std::string("the end of the input") : quoted(count)) + ")";
    return false;
  }
  const long long n = std::stoll(count);
  if (n > MAX_PEOPLE) {
    error = where_n + "0 <= n <= 32 is required (n = " + count + ")";
    return false;
  }
  for (int i = 0; i < n; i++) {
    Person p;
    p.pre = blanks(false);
    p.line = line;
    const std::string where = "line " + std::to_string(line) + ", person " + std::to_string(i + 1);
    if (pos == s.size()) {
      error = where + ": a person is required, the input ends after " + std::to_string(i) + " of n = " +
              std::to_string(n) + " people";
      return false;
    }
    const std::string token = word();
    p.membership = membership_of(token);
    if (p.membership < 0) {
      error = where + ", field membership: one of A, AB, ABC, B, BC, C is required (found " +
              quoted(token) + ")";
      return false;
    }
    p.sep = blanks(true);
    if (pos == s.size() || s[pos] == '\n') {
      error = where + ", field text: the text must follow the token on its own line (found " +
              std::string(pos == s.size() ? "the end of the input" : "the line end") + ")";
      return false;
    }
    size_t end = s.find('\n', pos);
    end = end == std::string::npos ? s.size() : end + 1;
    p.text = s.substr(pos, end - pos);
    pos = end;
    line++;
    if (p.text.size() > size_t(MAX_TEXT)) {
      error = where + ", field text: at most 255 characters, line feed included, are allowed (found " +
              std::to_string(p.text.size()) + ")";
      return false;
    }
    if (p.text.find('\0') != std::string::npos) {
      error = where + ", field text: a NUL byte is not allowed (at character " +
              std::to_string(p.text.find('\0') + 1) + ")";
      return false;
    }
    t.people.push_back(p);
  }
  t.tail = blanks(false);
  if (pos != s.size()) {
    error = "line " + std::to_string(line) + ": only whitespace may follow the last of n = " +
            std::to_string(n) + " people (found " + quoted(s.substr(pos)) + ")";
    return false;
  }
  return true;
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
