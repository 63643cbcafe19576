// Problem A tests: strict reading with line numbers, the contract of each program, the exact geometry
// the tools share, and the canonical writer.
// A test is n, n segments x1 y1 x2 y2, m, m queries q: decimal integers separated by any whitespace,
// nothing but whitespace after the last query. The problem's contract: 0 <= n, m (signed 32-bit);
// values signed 64-bit; x1 < x2; no two segments cross or touch; and the exact sweep's height products
// (height at X times the segment's width, times the other segment's width) stay within 64 bits.
// Heights are compared as exact fractions in 128-bit integers, which the product bound keeps exact.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using i128 = __int128;
using u128 = unsigned __int128;

struct Segment {
  int64_t x1, y1, x2, y2;
};

struct Test {
  std::vector<Segment> segments;
  std::vector<int64_t> queries;
  bool operator==(const Test& o) const {
    auto same = [](const Segment& a, const Segment& b) {
      return std::tie(a.x1, a.y1, a.x2, a.y2) == std::tie(b.x1, b.y1, b.x2, b.y2);
    };
    return queries == o.queries && segments.size() == o.segments.size() &&
           std::equal(segments.begin(), segments.end(), o.segments.begin(), same);
  }
};

// What a program relies on beyond the problem's own rules.
struct Contract {
  const char* name;      // "" for the problem itself
  int64_t lo, hi;        // every y
  int64_t x_lo, x_hi;    // every x1, x2 and q
  int64_t n_cap, m_cap;
};

const int64_t I64_MIN = INT64_MIN, I64_MAX = INT64_MAX, I32_MIN = INT32_MIN, I32_MAX = INT32_MAX;
const int64_t PAINT_LO = -(1 << 20), PAINT_HI = (1 << 20) - 1;

inline const Contract CONTRACTS[] = {
    {"", I64_MIN, I64_MAX, I64_MIN, I64_MAX, I32_MAX, I32_MAX},
    {"a_sweep", I64_MIN, I64_MAX, I64_MIN, I64_MAX, I32_MAX, I32_MAX},
    {"a_sweep_twin", I64_MIN, I64_MAX, I64_MIN, I64_MAX, I32_MAX, I32_MAX},
    {"a_sweep_console", I64_MIN, I64_MAX, I64_MIN, I64_MAX, I32_MAX, I32_MAX},
    {"a_sweep_coarse", I64_MIN, I64_MAX, I64_MIN, I64_MAX, I32_MAX, I32_MAX},
    {"a_paint_tree", I32_MIN, I32_MAX, PAINT_LO, PAINT_HI, 320000, I32_MAX},
    {"a_float_sweep", I32_MIN, I32_MAX, I32_MIN, I32_MAX, 300000, 300000},
    {"a_float_sweep_rev", I32_MIN, I32_MAX, I32_MIN, I32_MAX, 300000, 300000},
};

inline const Contract* find_contract(const std::string& name) {
  for (const Contract& c : CONTRACTS)
    if (name == c.name) return &c;
  return nullptr;
}

inline bool read_file(const char* path, std::string& bytes) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  char buf[1 << 16];
  for (size_t k; (k = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, k);
  std::fclose(f);
  return true;
}

inline bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A decimal integer: an optional minus sign and digits, within the signed 64-bit range.
inline bool parse_int64(const std::string& t, int64_t& v) {
  size_t k = t[0] == '-';
  if (k == t.size() || t.size() - k > 19) return false;
  u128 mag = 0;
  for (size_t p = k; p < t.size(); ++p) {
    if (t[p] < '0' || t[p] > '9') return false;
    mag = mag * 10 + unsigned(t[p] - '0');
  }
  if (mag > (u128)I64_MAX + (k ? 1 : 0)) return false;
  v = k ? int64_t(-(i128)mag) : int64_t(mag);
  return true;
}

inline std::string str(i128 v) {
  if (v == 0) return "0";
  bool neg = v < 0;
  u128 m = neg ? -(u128)v : (u128)v;
  std::string s;
  for (; m; m /= 10) s += char('0' + int(m % 10));
  if (neg) s += '-';
  return std::string(s.rbegin(), s.rend());
}

// ---- geometry -------------------------------------------------------------------------------------

inline i128 width(const Segment& s) { return (i128)s.x2 - s.x1; }

// Height of s at X times its width; exact for X within [x1, x2] once the product bound holds.
inline i128 key(const Segment& s, int64_t X) {
  return (i128)s.y1 * width(s) + ((i128)s.y2 - s.y1) * ((i128)X - s.x1);
}

// Sign of height(a, X) - height(b, X), both covering X.
inline int compare_at(const Segment& a, const Segment& b, int64_t X) {
  i128 l = key(a, X) * width(b), r = key(b, X) * width(a);
  return (l > r) - (l < r);
}

inline bool covers(const Segment& s, int64_t X) { return s.x1 <= X && X <= s.x2; }

// Two segments with a common point: the height difference changes sign or vanishes on the shared x range.
inline bool touch(const Segment& a, const Segment& b) {
  int64_t L = std::max(a.x1, b.x1), R = std::min(a.x2, b.x2);
  if (L > R) return false;
  int l = compare_at(a, b, L), r = compare_at(a, b, R);
  return l == 0 || r == 0 || l != r;
}

inline bool exits_right(const Segment& s) { return s.y1 >= s.y2; }
inline int64_t exit_x(const Segment& s) { return exits_right(s) ? s.x2 : s.x1; }

inline u128 magnitude(i128 v) { return v < 0 ? -(u128)v : (u128)v; }
const u128 LIMIT = (u128)I64_MAX;

// The exact sweep forms y1 * w, (y2 - y1) * (X - x1), their sum, and compares sum * w' for segments
// that share an X, the segment itself at its right end (y2 * w * w). Returns false when one of these,
// bounded at the ends of the shared x range, can leave the 64-bit range. Widths are below 2^65 and
// every factor is checked before the next product, so the unsigned 128-bit products never wrap.
inline bool own_products_fit(const Segment& s) {
  u128 w = magnitude(width(s));
  if (w > LIMIT) return false;
  if (magnitude(s.y1) * w > LIMIT || magnitude((i128)s.y2 - s.y1) * w > LIMIT) return false;
  u128 right = magnitude(s.y2) * w;  // at most 2^63 * 2^63
  return right <= LIMIT && right * w <= LIMIT;
}

inline bool pair_products_fit(const Segment& a, const Segment& b) {
  int64_t L = std::max(a.x1, b.x1), R = std::min(a.x2, b.x2);
  if (L > R) return true;
  for (int64_t X : {L, R}) {
    if (magnitude(key(a, X)) * magnitude(width(b)) > LIMIT) return false;
    if (magnitude(key(b, X)) * magnitude(width(a)) > LIMIT) return false;
  }
  return true;
}

// First (j, i) in input order, i <= j, whose products overflow (i == j: the segment's own); {-1, -1}
// when none. Cheap when every height times every pair of widths fits, as in every generated test;
// pairwise otherwise.
inline std::pair<int, int> products_overflow(const std::vector<Segment>& s) {
  bool own = true;
  u128 top = 0, widest = 0;
  for (const Segment& g : s) {
    own = own && own_products_fit(g);
    u128 w = magnitude(width(g));
    top = std::max(top, std::max(magnitude(g.y1), magnitude(g.y2)) * w);
    widest = std::max(widest, w);
  }
  if (own && top <= LIMIT && widest <= LIMIT && top * widest <= LIMIT) return {-1, -1};
  for (int j = 0; j < int(s.size()); ++j) {
    if (!own_products_fit(s[j])) return {j, j};
    for (int i = 0; i < j; ++i)
      if (!pair_products_fit(s[i], s[j])) return {j, i};
  }
  return {-1, -1};
}

// Some pair of segments with a common point, or {-1, -1}: a sweep that inserts every segment starting
// at an x before it removes those ending there, tests every pair that becomes adjacent in the height
// order, and reports a segment starting at the height of a member. O(n log n).
inline std::pair<int, int> find_touching(const std::vector<Segment>& s) {
  struct Ev {
    int64_t x;
    int kind, i;  // kind 0 insert, 1 remove
  };
  std::vector<Ev> ev;
  for (int i = 0; i < int(s.size()); ++i) ev.push_back({s[i].x1, 0, i}), ev.push_back({s[i].x2, 1, i});
  std::sort(ev.begin(), ev.end(), [](const Ev& a, const Ev& b) { return std::tie(a.x, a.kind, a.i) < std::tie(b.x, b.kind, b.i); });
  int64_t X = 0;
  auto lower = [&](int a, int b) { return compare_at(s[a], s[b], X) < 0; };
  std::set<int, decltype(lower)> active(lower);
  std::vector<std::set<int, decltype(lower)>::iterator> at(s.size());
  for (const Ev& e : ev) {
    X = e.x;
    if (e.kind == 0) {
      auto it = active.lower_bound(e.i);
      if (it != active.end() && touch(s[*it], s[e.i])) return {*it, e.i};
      if (it != active.begin() && touch(s[*std::prev(it)], s[e.i])) return {*std::prev(it), e.i};
      at[e.i] = active.insert(it, e.i);
    } else {
      auto it = at[e.i], next = std::next(it);
      if (it != active.begin() && next != active.end() && touch(s[*std::prev(it)], s[*next]))
        return {*std::prev(it), *next};
      active.erase(it);
    }
  }
  return {-1, -1};
}

// ---- reading --------------------------------------------------------------------------------------

// Where each segment was read: the line of each field.
struct Lines {
  std::vector<int> x1, y1, x2, y2;
};

// Scans a test in reading order against a contract; on the first violation fills `error`
// ("line L, <element>, field <f>: <rule> (<found>)") and returns false.
class TestReader {
 public:
  TestReader(const std::string& s, const Contract& c) : s_(s), c_(c) {}

  bool read(Test& t, std::string& error, bool whole_contract = true) {
    int64_t n, m;
    if (!count("n", n, error)) return false;
    Lines& L = lines_;
    for (int64_t i = 0; i < n; ++i) {
      Segment g;
      std::string who = "segment " + std::to_string(i + 1);
      if (!value(who, "x1", true, g.x1, L.x1, error) || !value(who, "y1", false, g.y1, L.y1, error) ||
          !value(who, "x2", true, g.x2, L.x2, error) || !value(who, "y2", false, g.y2, L.y2, error))
        return false;
      if (g.x1 >= g.x2) {
        error = at(L.x2.back()) + who + ", field x2: x1 < x2 is required (x1 = " + str(g.x1) +
                ", x2 = " + str(g.x2) + ")";
        return false;
      }
      t.segments.push_back(g);
    }
    if (!count("m", m, error)) return false;
    std::vector<int> qline;
    for (int64_t j = 0; j < m; ++j) {
      int64_t q;
      if (!value("query " + std::to_string(j + 1), "q", true, q, qline, error)) return false;
      t.queries.push_back(q);
    }
    std::string tok;
    if (token(tok)) {
      error = "line " + std::to_string(line_) + ": unexpected \"" + shown(tok) + "\" after the last query (m = " + str(m) + ")";
      return false;
    }
    if (!whole_contract) return true;
    auto [j, i] = products_overflow(t.segments);
    if (j >= 0) {
      error = at(L.x1[j]) + "segment " + std::to_string(j + 1) + ": its height products " +
              (i == j ? "" : "with segment " + std::to_string(i + 1) + " ") +
              "leave the signed 64-bit range (height * width * width > 2^63 - 1)";
      return false;
    }
    auto [a, b] = find_touching(t.segments);
    if (a >= 0) {
      // name the first pair in input order where that is cheap
      if (t.segments.size() <= 4000)
        for (int y = 0, done = 0; y < int(t.segments.size()) && !done; ++y)
          for (int x = 0; x < y; ++x)
            if (touch(t.segments[x], t.segments[y])) {
              a = x, b = y, done = 1;
              break;
            }
      if (a > b) std::swap(a, b);
      error = at(L.x1[b]) + "segment " + std::to_string(b + 1) + ": segments " + std::to_string(a + 1) +
              " and " + std::to_string(b + 1) + " cross or touch (no common point is allowed)";
      return false;
    }
    return true;
  }

  const Lines& lines() const { return lines_; }

 private:
  static std::string at(int line) { return "line " + std::to_string(line) + ", "; }
  static std::string shown(const std::string& t) { return t.size() > 24 ? t.substr(0, 24) + "..." : t; }

  // The last line of the input, a final line feed not starting another.
  int end_line() const { return line_ - int(!s_.empty() && s_.back() == '\n'); }

  bool token(std::string& tok) {
    for (; pos_ < s_.size() && is_blank(s_[pos_]); ++pos_) line_ += s_[pos_] == '\n';
    if (pos_ == s_.size()) return false;
    size_t start = pos_;
    while (pos_ < s_.size() && !is_blank(s_[pos_])) ++pos_;
    tok = s_.substr(start, pos_ - start);
    return true;
  }

  bool count(const char* name, int64_t& v, std::string& error) {
    std::string tok;
    if (!token(tok)) {
      error = at(end_line()) + "field " + name + ": the input ends before the count " + name;
      return false;
    }
    std::string where = at(line_) + "field " + name + ": ";
    if (!parse_int64(tok, v) || v < I32_MIN || v > I32_MAX) {
      error = where + "a signed 32-bit integer is required (got \"" + shown(tok) + "\")";
      return false;
    }
    if (v < 0) {
      error = where + name + " >= 0 is required (" + name + " = " + str(v) + ")";
      return false;
    }
    int64_t cap = name[0] == 'n' ? c_.n_cap : c_.m_cap;
    if (v > cap) {
      error = where + c_.name + " requires " + name + " <= " + str(cap) + " (" + name + " = " + str(v) + ")";
      return false;
    }
    return true;
  }

  bool value(const std::string& who, const char* field, bool is_x, int64_t& v, std::vector<int>& lines,
             std::string& error) {
    std::string tok;
    if (!token(tok)) {
      error = at(end_line()) + who + ", field " + field + ": the input ends before this field";
      return false;
    }
    lines.push_back(line_);
    std::string where = at(line_) + who + ", field " + field + ": ";
    if (!parse_int64(tok, v)) {
      error = where + "a signed 64-bit integer is required (got \"" + shown(tok) + "\")";
      return false;
    }
    int64_t lo = is_x ? c_.x_lo : c_.lo, hi = is_x ? c_.x_hi : c_.hi;
    if (v < lo || v > hi) {
      std::string rule = lo == I32_MIN && hi == I32_MAX
                             ? std::string("a signed 32-bit value")
                             : str(lo) + " <= " + field + " <= " + str(hi);
      error = where + c_.name + " requires " + rule + " (" + field + " = " + str(v) + ")";
      return false;
    }
    return true;
  }

  const std::string& s_;
  const Contract& c_;
  size_t pos_ = 0;
  int line_ = 1;
  Lines lines_;
};

// ---- writing --------------------------------------------------------------------------------------

inline std::string write_test(const Test& t) {
  std::string s = std::to_string(t.segments.size()) + "\n";
  for (const Segment& g : t.segments)
    s += str(g.x1) + " " + str(g.y1) + " " + str(g.x2) + " " + str(g.y2) + "\n";
  s += std::to_string(t.queries.size()) + "\n";
  for (size_t j = 0; j < t.queries.size(); ++j) s += (j ? " " : "") + str(t.queries[j]);
  if (!t.queries.empty()) s += "\n";
  return s;
}
