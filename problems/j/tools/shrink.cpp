// shrink_j <input-file> <dir>: simpler variants of a problem J test, written as <dir>/0.in, 1.in, ...
// in the order to try them. Big cuts first: either half of the targets; every source of a colour
// no target asks for; every subtree without a role; every unmarked vertex of degree 2 contracted.
// Then every subtree cut off at an edge, largest first (a leaf is the smallest; at most the 1500
// largest cuts); then one target or one source removed; one vertex of degree 2 contracted into an
// edge between its neighbours; last, one colour merged into the next smaller one. Every candidate
// is then made a complete test: vertices renumbered in their order, targets whose colour lost its
// last source dropped, colours renumbered 1, 2, ... in their order. Identical candidates are
// written once, within the shared limits of lib/protocol/shrink_limits.h.
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "test.h"
#include "tool_main.h"

using j::Pairs, j::Test;

// Keeps the vertices with keep[v] (1-based) and the edges between them, renumbered in order; the
// kept edges must form a tree. Then drops targets without a source of their colour and numbers
// the colours 1, 2, ... in increasing order.
static Test complete(const Test& t, const std::vector<char>& keep, const Pairs& edges) {
  std::vector<int32_t> id(size_t(t.n) + 1, 0);
  Test r;
  for (int32_t v = 1; v <= t.n; ++v)
    if (keep[v]) id[v] = ++r.n;
  for (auto [a, b] : edges)
    if (id[a] && id[b]) r.edges.push_back({id[a], id[b]});
  std::set<int32_t> colours;
  for (auto [v, c] : t.sources)
    if (id[v]) r.sources.push_back({id[v], c}), colours.insert(c);
  for (auto [v, c] : t.targets)
    if (id[v] && colours.count(c)) r.targets.push_back({id[v], c});
  std::map<int32_t, int32_t> code;
  for (int32_t c : colours) code.emplace(c, int32_t(code.size()) + 1);
  for (auto& s : r.sources) s.second = code[s.second];
  for (auto& s : r.targets) s.second = code[s.second];
  return r;
}

int main(int argc, char** argv) {
  if (argc != 3) tools::usage_error("usage: shrink_j <input-file> <dir>");
  const std::string text = tools::read_or_fail("shrink_j", argv[1]);
  Test t;
  const std::string error = j::violation_of(text, *j::contract_of(""), t);
  if (!error.empty()) tools::usage_error(std::string("shrink_j: ") + argv[1] + " is not a valid test: " + error);
  const int32_t n = t.n;
  const std::vector<char> all(size_t(n) + 1, 1);
  std::vector<std::vector<int32_t>> adj(size_t(n) + 1);
  for (auto [a, b] : t.edges) adj[a].push_back(b), adj[b].push_back(a);
  std::vector<char> marked(size_t(n) + 1, 0);
  for (auto [v, c] : t.sources) marked[v] = 1;
  for (auto [v, c] : t.targets) marked[v] = 1;

  std::vector<Test> out;
  auto with = [&](Pairs Test::*list, const Pairs& value) {
    Test c = t;
    c.*list = value;
    out.push_back(complete(c, all, c.edges));
  };
  auto without_vertices = [&](const std::vector<char>& gone) {
    std::vector<char> keep(size_t(n) + 1, 1);
    for (int32_t v = 1; v <= n; ++v) keep[v] = !gone[v];
    out.push_back(complete(t, keep, t.edges));
  };

  // Subtree sizes in the tree rooted at 1: below[v] is the side of edge (v, parent) holding v.
  std::vector<int32_t> parent(size_t(n) + 1, 0), order{1}, below(size_t(n) + 1, 1);
  parent[1] = 1;
  for (size_t q = 0; q < order.size(); ++q)
    for (int32_t w : adj[order[q]])
      if (!parent[w]) parent[w] = order[q], order.push_back(w);
  parent[1] = 0;
  std::vector<int32_t> marks_below(size_t(n) + 1, 0);
  for (size_t q = order.size(); q-- > 1;) below[parent[order[q]]] += below[order[q]];
  for (int32_t v = 1; v <= n; ++v) marks_below[v] = marked[v];
  for (size_t q = order.size(); q-- > 1;) marks_below[parent[order[q]]] += marks_below[order[q]];

  // Halves of the targets.
  const size_t T = t.targets.size();
  if (T >= 2) {
    with(&Test::targets, Pairs(t.targets.begin(), t.targets.begin() + T / 2));
    with(&Test::targets, Pairs(t.targets.begin() + T / 2, t.targets.end()));
  }
  {  // Sources of colours no target asks for.
    std::set<int32_t> wanted;
    for (auto [v, c] : t.targets) wanted.insert(c);
    Pairs used;
    for (auto s : t.sources)
      if (wanted.count(s.second)) used.push_back(s);
    with(&Test::sources, used);
  }
  {  // Every subtree without a role (rooted at 1; vertex 1 itself stays).
    std::vector<char> gone(size_t(n) + 1, 0);
    for (int32_t v = 2; v <= n; ++v) gone[v] = marks_below[v] == 0;
    without_vertices(gone);
  }
  {  // Every unmarked vertex of degree 2, contracted one after another.
    std::vector<std::set<int32_t>> nb(size_t(n) + 1);
    for (auto [a, b] : t.edges) nb[a].insert(b), nb[b].insert(a);
    std::vector<char> keep(size_t(n) + 1, 1);
    for (int32_t v = 1; v <= n; ++v)
      if (!marked[v] && nb[v].size() == 2) {
        int32_t a = *nb[v].begin(), b = *nb[v].rbegin();
        nb[a].erase(v), nb[b].erase(v), nb[a].insert(b), nb[b].insert(a);
        nb[v].clear();
        keep[v] = 0;
      }
    Pairs edges;
    for (int32_t a = 1; a <= n; ++a)
      for (int32_t b : nb[a])
        if (a < b) edges.push_back({a, b});
    out.push_back(complete(t, keep, edges));
  }

  // Subtrees cut off at an edge, largest first: the side below v, or the side above it.
  std::vector<std::pair<int32_t, int32_t>> cuts;  // (-size, v for below, -v for above)
  for (int32_t v = 2; v <= n; ++v) {
    cuts.push_back({-below[v], v});
    cuts.push_back({-(n - below[v]), -v});
  }
  std::sort(cuts.begin(), cuts.end());
  if (cuts.size() > 1500) cuts.resize(1500);
  std::vector<char> in_sub(size_t(n) + 1);
  for (auto [neg, v] : cuts) {
    const int32_t u = v > 0 ? v : -v;
    std::fill(in_sub.begin(), in_sub.end(), 0);
    for (int32_t x : order) in_sub[x] = x == u || (x != 1 && in_sub[parent[x]]);
    if (v < 0)
      for (int32_t x = 1; x <= n; ++x) in_sub[x] = !in_sub[x];
    without_vertices(in_sub);
  }

  // One target, one source.
  for (size_t i = 0; i < T; ++i) {
    Pairs p = t.targets;
    p.erase(p.begin() + long(i));
    with(&Test::targets, p);
  }
  for (size_t i = 0; i < t.sources.size(); ++i) {
    Pairs p = t.sources;
    p.erase(p.begin() + long(i));
    with(&Test::sources, p);
  }
  // One vertex of degree 2 contracted: its two edges become one, at the place of the first.
  for (int32_t v = 1; v <= n; ++v) {
    if (adj[v].size() != 2) continue;
    const int32_t a = adj[v][0], b = adj[v][1];
    Pairs edges;
    bool joined = false;
    for (auto e : t.edges) {
      if (e.first != v && e.second != v) edges.push_back(e);
      else if (!joined) edges.push_back({a, b}), joined = true;
    }
    std::vector<char> keep = all;
    keep[v] = 0;
    out.push_back(complete(t, keep, edges));
  }
  // One colour merged into the next smaller one.
  std::set<int32_t> colours;
  for (auto [v, c] : t.sources) colours.insert(c);
  for (auto it = colours.begin(); it != colours.end() && std::next(it) != colours.end(); ++it) {
    const int32_t from = *std::next(it), to = *it;
    Test c = t;
    for (auto& s : c.sources) s.second = s.second == from ? to : s.second;
    for (auto& s : c.targets) s.second = s.second == from ? to : s.second;
    out.push_back(complete(c, all, c.edges));
  }
  // The colours renumbered alone.
  out.push_back(complete(t, all, t.edges));

  // The input as written here is no candidate either, whatever its layout.
  const std::string self = j::format_test(t);
  tools::Candidates candidates("shrink_j", argv[2], text);
  for (const Test& c : out) {
    if (candidates.full()) break;
    if (c.n < 1) continue;
    const std::string s = j::format_test(c);
    if (s != self) candidates.emit(s);
  }
  return 0;
}
