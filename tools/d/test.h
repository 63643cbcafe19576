// Problem D tests: the apex (x1, y1) and the two eave points (x2, y2), (x3, y3) of a house standing on
// y = 0, six decimal integers separated by whitespace. Reading, the input contract and writing, shared
// by the generator, validator, checker and shrinker of the stress runs.
//
// The contract every problem-D program relies on: six 32-bit integers; the eaves not below the
// ground (y2, y3 >= 0); the apex above both eaves (y1 > y2, y1 > y3) and horizontally between the
// walls (min(x2, x3) <= x1 <= max(x2, x3)); the wall distance |x2 - x1| + |x3 - x1| a 32-bit integer,
// as the integer readers form it. Tighter contracts of single programs:
//   sampling searches  the slope through the left eave and the apex is not vertical: they divide by
//                      x1 minus the left eave's x (after d_sample_search_coarse's input order)
//   d_sample_search_coarse  x2 < x3: it keeps the eaves in input order
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

struct House {
  int64_t v[6];  // x1 y1 x2 y2 x3 y3, each within 32 bits once read
  int line[6];   // the input line of each number
};

const char* const FIELD[6] = {"x1", "y1", "x2", "y2", "x3", "y3"};
enum { X1, Y1, X2, Y2, X3, Y3 };

const int64_t INT32_LO = -2147483648LL, INT32_HI = 2147483647LL;

const char* const DELIVERABLES[5] = {"d_three_shapes", "d_roof_formula", "d_sample_search",
                                     "d_sample_search_coarse", "d_sample_search_level"};

inline bool known_deliverable(const std::string& name) {
  if (name.empty()) return true;
  for (const char* d : DELIVERABLES)
    if (name == d) return true;
  return false;
}
inline bool is_sampler(const std::string& name) { return name.rfind("d_sample_search", 0) == 0; }

inline bool read_file(const char* path, std::string& text) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  char buf[1 << 16];
  size_t n;
  text.clear();
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  return true;
}

// A token as shown in a message: at most 20 characters, non-printable bytes as '?'.
inline std::string shown(const std::string& token) {
  std::string s;
  for (size_t i = 0; i < token.size() && i < 20; i++)
    s += std::isprint((unsigned char)token[i]) ? token[i] : '?';
  if (token.size() > 20) s += "...";
  return "\"" + s + "\"";
}

inline std::string num(int64_t v) { return std::to_string(v); }

// Reads the six numbers strictly: canonical decimal integers (no sign but a minus, no leading zeros,
// no "-0"), whitespace only around them. "" on success, else the first violation.
inline std::string parse_house(const std::string& text, House& h) {
  size_t i = 0, n = text.size();
  int line = 1, count = 0;
  for (;;) {
    while (i < n && std::isspace((unsigned char)text[i])) line += text[i++] == '\n';
    if (i == n) break;
    size_t start = i;
    while (i < n && !std::isspace((unsigned char)text[i])) i++;
    std::string token = text.substr(start, i - start);
    std::string where = "line " + num(line);
    if (count == 6) return where + ": unexpected " + shown(token) + " after the six numbers";
    where += ", field " + std::string(FIELD[count]);
    size_t d = token[0] == '-';
    bool ok = d < token.size();
    for (size_t k = d; k < token.size(); k++) ok = ok && std::isdigit((unsigned char)token[k]);
    if (!ok) return where + ": an integer is expected, found " + shown(token);
    if (token[d] == '0' && token.size() > d + 1)
      return where + ": an integer without leading zeros is expected, found " + shown(token);
    if (token == "-0") return where + ": 0 is written without a sign, found \"-0\"";
    if (token.size() - d > 10) return where + ": " + shown(token) + " is outside the 32-bit range";
    int64_t v = std::stoll(token);
    if (v < INT32_LO || v > INT32_HI)
      return where + ": " + num(v) + " is outside the 32-bit range [-2147483648, 2147483647]";
    h.v[count] = v;
    h.line[count++] = line;
  }
  if (count < 6)
    return "line " + num(count ? h.line[count - 1] : 1) + ", field " + FIELD[count] + ": missing, the test ends after " +
           num(count) + (count == 1 ? " number" : " numbers");
  return "";
}

// The first rule of the contract (of the problem, and of the named program when one is given) that
// the house breaks; "" when it breaks none.
inline std::string contract_violation(const House& h, const std::string& deliverable) {
  const int64_t* v = h.v;
  auto at = [&](int f) { return "line " + num(h.line[f]) + ", field " + FIELD[f] + ": "; };
  for (int f : {Y2, Y3})
    if (v[f] < 0)
      return at(f) + FIELD[f] + " >= 0 is required, the eave may not be below the ground (" + FIELD[f] +
             " = " + num(v[f]) + ")";
  for (int f : {Y2, Y3})
    if (!(v[Y1] > v[f]))
      return at(Y1) + "y1 > " + FIELD[f] + " is required, the apex lies above both eaves (y1 = " +
             num(v[Y1]) + ", " + FIELD[f] + " = " + num(v[f]) + ")";
  int64_t lo = std::min(v[X2], v[X3]), hi = std::max(v[X2], v[X3]);
  if (v[X1] < lo || v[X1] > hi)
    return at(X1) + "min(x2, x3) <= x1 <= max(x2, x3) is required, the apex lies between the walls (x1 = " +
           num(v[X1]) + ", x2 = " + num(v[X2]) + ", x3 = " + num(v[X3]) + ")";
  if (hi - lo > INT32_HI)
    return at(v[X2] > v[X3] ? X2 : X3) +
           "|x2 - x1| + |x3 - x1| <= 2147483647 is required, the wall distance is a 32-bit integer (x1 = " +
           num(v[X1]) + ", x2 = " + num(v[X2]) + ", x3 = " + num(v[X3]) + ")";
  if (deliverable == "d_sample_search_coarse" && !(v[X2] < v[X3]))
    return at(X3) + "x2 < x3 is required by d_sample_search_coarse, which keeps the eaves in input order (x2 = " +
           num(v[X2]) + ", x3 = " + num(v[X3]) + ")";
  if (is_sampler(deliverable)) {
    int left = deliverable == "d_sample_search_coarse" || v[X2] <= v[X3] ? X2 : X3;
    if (v[left] == v[X1])
      return at(left) + FIELD[left] + " != x1 is required by " + deliverable +
             ", which divides by the left slope's width (x1 = " + num(v[X1]) + ", " + FIELD[left] +
             " = " + num(v[left]) + ")";
  }
  return "";
}

inline std::string format_house(const int64_t v[6]) {
  char s[160];
  std::snprintf(s, sizeof s, "%lld %lld %lld %lld %lld %lld\n", (long long)v[0], (long long)v[1],
                (long long)v[2], (long long)v[3], (long long)v[4], (long long)v[5]);
  return s;
}
