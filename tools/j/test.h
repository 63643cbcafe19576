// Problem J tests: reading, strict checking and writing of a tree-painting test.
// A test is n; n - 1 edges "a b"; src_cnt; src_cnt sources "v src_color"; fixed_color_cnt;
// fixed_color_cnt targets "v final_color". Every number is a whitespace-separated decimal token
// (signed 32-bit, no '+', no leading zeros); only whitespace may follow the last target.
// Rules: 1 <= n; vertices 1..n; the edges form a tree (no loop, no repeated edge, no cycle); each
// vertex is a source at most once and a target at most once (a vertex may be both); colours
// 1..n; every final colour has a source. Capacities: n <= 5555 for the problem (the largest any
// program takes); j_order_graph takes n <= 5100 and colours <= 5099, j_pair_conflicts and
// j_random_orders n <= 5555.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

struct Test {
  int32_t n = 0;
  std::vector<std::pair<int32_t, int32_t>> edges;    // a, b; vertices from 1, input order
  std::vector<std::pair<int32_t, int32_t>> sources;  // v, src_color
  std::vector<std::pair<int32_t, int32_t>> targets;  // v, final_color
};

struct Contract {
  const char* name;  // "" for the problem's own
  int32_t max_n, max_colour;
};

inline const Contract CONTRACTS[] = {
    {"", 5555, 5555},
    {"j_order_graph", 5100, 5099},
    {"j_pair_conflicts", 5555, 5555},
    {"j_random_orders", 5555, 5555},
};

// nullptr for a name that is no program of this problem.
inline const Contract* contract_of(const std::string& name) {
  for (const Contract& c : CONTRACTS)
    if (name == c.name) return &c;
  return nullptr;
}

inline bool read_file(const char* path, std::string& bytes) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  char buf[1 << 16];
  for (size_t got; (got = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, got);
  std::fclose(f);
  return true;
}

// Whitespace as formatted scanning skips it in the C locale.
inline bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Scans a test against a contract; on the first violation fills `error` with
// "line L, <item>, field <name>: <rule> (<values>)".
class TestReader {
 public:
  TestReader(const std::string& s, const Contract& c) : s_(s), c_(c) {}

  bool read(Test& t, std::string& error) {
    t = Test();
    if (!number("", "n", t.n, error)) return false;
    if (t.n < 1) return fail(error, "", "n", "n >= 1 is required (n = " + std::to_string(t.n) + ")");
    if (t.n > c_.max_n)
      return fail(error, "", "n", "n <= " + std::to_string(c_.max_n) + " is required" + who() +
                                      " (n = " + std::to_string(t.n) + ")");
    const int32_t n = n_ = t.n, max_colour = std::min(n, c_.max_colour);
    std::vector<int32_t> root(size_t(n) + 1);
    std::iota(root.begin(), root.end(), 0);
    auto find = [&](int32_t v) {
      while (root[v] != v) v = root[v] = root[root[v]];
      return v;
    };
    for (int32_t i = 1; i < n; ++i) {
      const std::string item = "edge " + std::to_string(i);
      int32_t a, b;
      if (!vertex(item, "a", n, a, error) || !vertex(item, "b", n, b, error)) return false;
      if (a == b) return fail(error, item, "b", "a != b is required (a = b = " + std::to_string(a) + ")");
      if (find(a) == find(b))
        return fail(error, item, "b",
                    "the edges must form a tree: " + std::to_string(a) + " and " + std::to_string(b) +
                        " are already connected (a repeated edge or a cycle)");
      root[find(a)] = find(b);
      t.edges.push_back({a, b});
    }
    std::vector<int32_t> source_colour(size_t(n) + 1, 0), target_line(size_t(n) + 1, 0);
    std::vector<int32_t> source_line(size_t(n) + 1, 0);
    int32_t src_cnt, fixed_color_cnt;
    if (!count("src_cnt", n, src_cnt, error)) return false;
    for (int32_t i = 1; i <= src_cnt; ++i) {
      const std::string item = "source " + std::to_string(i);
      int32_t v, colour;
      if (!vertex(item, "v", n, v, error)) return false;
      if (source_line[v])
        return fail(error, item, "v", "each vertex is a source at most once (vertex " + std::to_string(v) +
                                          " is already a source on line " + std::to_string(source_line[v]) + ")");
      source_line[v] = int32_t(line_);
      if (!colour_field(item, "src_color", max_colour, colour, error)) return false;
      source_colour[v] = colour;
      t.sources.push_back({v, colour});
    }
    std::vector<char> has_source(size_t(n) + 1, 0);
    for (auto [v, colour] : t.sources) has_source[colour] = 1;
    if (!count("fixed_color_cnt", n, fixed_color_cnt, error)) return false;
    for (int32_t i = 1; i <= fixed_color_cnt; ++i) {
      const std::string item = "target " + std::to_string(i);
      int32_t v, colour;
      if (!vertex(item, "v", n, v, error)) return false;
      if (target_line[v])
        return fail(error, item, "v", "each vertex is a target at most once (vertex " + std::to_string(v) +
                                          " is already a target on line " + std::to_string(target_line[v]) + ")");
      target_line[v] = int32_t(line_);
      if (!colour_field(item, "final_color", max_colour, colour, error)) return false;
      if (!has_source[colour])
        return fail(error, item, "final_color",
                    "every final colour must have a source (no source has colour " + std::to_string(colour) + ")");
      t.targets.push_back({v, colour});
    }
    skip_blanks();
    if (pos_ != s_.size())
      return fail(error, "after the targets", "", "only whitespace may follow the last target (found \"" +
                                                      token_at(pos_).substr(0, 20) + "\")");
    return true;
  }

 private:
  const std::string& s_;
  const Contract& c_;
  size_t pos_ = 0;
  int64_t line_ = 1, last_line_ = 1;  // the current line, the line of the last number read
  int32_t n_ = 0;

  void skip_blanks() {
    while (pos_ < s_.size() && is_blank(s_[pos_])) line_ += s_[pos_++] == '\n';
  }
  std::string token_at(size_t p) const {
    size_t end = p;
    while (end < s_.size() && !is_blank(s_[end])) ++end;
    return s_.substr(p, end - p);
  }
  std::string who() const { return *c_.name ? std::string(" for ") + c_.name : std::string(); }

  bool fail(std::string& error, const std::string& item, const std::string& field, const std::string& rule) {
    error = "line " + std::to_string(line_) + ", " + item + (item.empty() || field.empty() ? "" : ", ") +
            (field.empty() ? "" : "field " + field) + ": " + rule;
    return false;
  }

  bool number(const std::string& item, const char* field, int32_t& value, std::string& error) {
    skip_blanks();
    if (pos_ == s_.size()) {
      line_ = last_line_;
      return fail(error, item, field, "a decimal integer is required (the input ends)");
    }
    const std::string token = token_at(pos_);
    const size_t k = token[0] == '-';
    bool digits = k < token.size();
    for (size_t p = k; p < token.size(); ++p) digits &= token[p] >= '0' && token[p] <= '9';
    if (!digits || (token[k] == '0' && token.size() > k + 1) || token == "-0")
      return fail(error, item, field,
                  "a decimal integer (no '+', no leading zeros) is required (found \"" + token.substr(0, 20) + "\")");
    if (token.size() > 11 || std::stoll(token) > INT32_MAX || std::stoll(token) < INT32_MIN)
      return fail(error, item, field, "a signed 32-bit integer is required (found " + token.substr(0, 20) + ")");
    value = int32_t(std::stoll(token));
    pos_ += token.size();
    last_line_ = line_;
    return true;
  }

  bool vertex(const std::string& item, const char* field, int32_t n, int32_t& v, std::string& error) {
    if (!number(item, field, v, error)) return false;
    if (v < 1 || v > n)
      return fail(error, item, field, "1 <= " + std::string(field) + " <= n is required (" + field + " = " +
                                          std::to_string(v) + ", n = " + std::to_string(n) + ")");
    return true;
  }

  bool count(const char* field, int32_t n, int32_t& value, std::string& error) {
    if (!number("", field, value, error)) return false;
    if (value < 0 || value > n)
      return fail(error, "", field, "0 <= " + std::string(field) + " <= n is required, one per distinct vertex (" +
                                        field + " = " + std::to_string(value) + ", n = " + std::to_string(n) + ")");
    return true;
  }

  bool colour_field(const std::string& item, const char* field, int32_t max_colour, int32_t& colour,
                    std::string& error) {
    if (!number(item, field, colour, error)) return false;
    if (colour < 1 || colour > max_colour) {
      const bool by_n = max_colour == n_;
      return fail(error, item, field,
                  "1 <= " + std::string(field) + " <= " + (by_n ? "n" : std::to_string(max_colour)) + " is required" +
                      (by_n ? "" : who()) + " (" + field + " = " + std::to_string(colour) +
                      (by_n ? ", n = " + std::to_string(n_) : "") + ")");
    }
    return true;
  }
};

inline bool parse_test(const std::string& bytes, const Contract& c, Test& t, std::string& error) {
  return TestReader(bytes, c).read(t, error);
}

// n, one line per edge, src_cnt, one line per source, fixed_color_cnt, one line per target.
inline std::string format_test(const Test& t) {
  std::string s = std::to_string(t.n) + "\n";
  auto pairs = [&](const std::vector<std::pair<int32_t, int32_t>>& list) {
    for (auto [x, y] : list) s += std::to_string(x) + " " + std::to_string(y) + "\n";
  };
  pairs(t.edges);
  s += std::to_string(t.sources.size()) + "\n";
  pairs(t.sources);
  s += std::to_string(t.targets.size()) + "\n";
  pairs(t.targets);
  return s;
}
