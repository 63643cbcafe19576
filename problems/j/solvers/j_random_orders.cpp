// j_random_orders: problem J by simulating random orders of the painting operations. The target
// list is shuffled in place with rand() (one value per position, never reseeded, never reset), then
// the operations are simulated in that order, each from the highest-numbered source of its colour;
// "YES" on the first order that leaves every target its final colour, "NO" once more than 1700 ms
// have passed.
// Cost: each target's source is found once, before the search. On a tree over the n vertices a path
// is painted by climbing from both ends in the tree rooted at vertex 1: O(t * d + n) per order, t
// targets, d the tree's height; any other graph keeps the whole-graph depth-first search per
// operation, whose visiting order decides what it paints: O(t * n) per order. Memory O(n + t).
// Capacity: 5555 vertices, at most 67,108,864 targets listed; colours are only compared.
// Differs: a "NO" is only a failed search. A target that no operation paints (its own source)
// counts as wrong, so such inputs are "NO" where the reference answers "YES"; only the
// highest-numbered source of a colour serves it, the reference's is the last read. A colour
// without a source, or a failed reopening, stops at the assertion the contract gives it.
// Tested by: problems/j/cases (single_vertex_source_target, target_on_own_source,
// several_sources_last_read_far, no_source_for_colour, negative_colour, missing_input,
// vertices_over_5100, disconnected_target), judge stress j --require-caught, the bench's
// late_order count against problems/j/tools/first_good_order.py.
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <utility>
#include <vector>

#include "facts.h"
#include "shared.h"

// Its capacities and search budget, in the manifest.
const int MAX_N = facts::program(DELIVERABLE).max_n;
const double BUDGET_MS = facts::program(DELIVERABLE).budget_ms;
// Each target listed takes 4 B in the target list, up to twice that while it grows: 512 MiB / 8 B.
const int MAX_TARGETS = facts::program(DELIVERABLE).max_targets;

// Colours are kept as colour - 1 in 64 bits, so that every 32-bit colour read stays distinct.
int64_t src_colour[MAX_N];    // colour - 1, -1 none
int64_t final_colour[MAX_N];  // colour - 1, -1 none
std::vector<int> adj[MAX_N];
std::vector<int> targets;  // vertices, reordered by every shuffle
int source_for[MAX_N];     // per target vertex: the highest-numbered vertex of its colour, -1 none
std::vector<int> checked_targets;  // the vertices below n with a final colour
int64_t paint[MAX_N];      // colour - 1, -1 unpainted
unsigned char visited[MAX_N];
bool is_tree;              // the edges form a tree over vertices 0 .. n - 1
int parent[MAX_N], depth[MAX_N];  // in the tree rooted at vertex 0

int64_t clock_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Roots the graph at vertex 0 by a breadth-first search; a tree when every vertex is reached by
// n - 1 edges whose ends all lie below n.
bool root_tree(int n) {
  for (int u = n; u < MAX_N; ++u)
    if (!adj[u].empty()) return false;
  std::vector<int> queue{0};
  for (int i = 0; i < n; ++i) parent[i] = -2;  // -2 not reached
  parent[0] = -1;
  depth[0] = 0;
  for (size_t h = 0; h < queue.size(); ++h) {
    int u = queue[h];
    for (int v : adj[u])
      if (parent[v] == -2) {
        parent[v] = u;
        depth[v] = depth[u] + 1;
        queue.push_back(v);
      }
  }
  return int(queue.size()) == n;
}

// On the tree: paints the path from t to s, t included and s excluded, climbing the deeper end.
// A target beyond the n vertices has no edges: nothing to paint.
void paint_path(int n, int t, int s, int64_t colour) {
  if (t >= n) return;
  int a = t, b = s;
  while (a != b) {
    if (depth[a] >= depth[b]) {
      paint[a] = colour;
      a = parent[a];
    } else {
      b = parent[b];
      paint[b] = colour;
    }
  }
}

Frame frames[MAX_N];

// On any other graph: paints from t towards s (t included, s excluded) by a depth-first search over
// t's whole component.
void paint_towards(int t, int s) {
  search_towards(adj, visited, frames, t, [&](int u) { return u == s; }, [&](int u) { paint[u] = src_colour[s]; });
}

bool simulate(int n) {
  for (int i = 0; i < n; ++i) paint[i] = -1;
  for (int t : targets) {
    const int64_t c = final_colour[t];
    const int s = source_for[t];
    // Line 38 is the contract's: problems/j/cases/no_source_for_colour, negative_colour.
    J_VERIFY(s >= 0, 38);
    if (paint[s] != -1 && paint[s] != c) return false;
    if (is_tree) {
      paint_path(n, t, s, c);
    } else {
      for (int i = 0; i < n; ++i) visited[i] = 0;
      paint_towards(t, s);
    }
  }
  for (int i : checked_targets)
    if (paint[i] != final_colour[i]) return false;
  return true;
}

int main() {
  // Lines 51 and 52 are the contract's: problems/j/cases/missing_input, tests/output_unwritable.sh.
  J_VERIFY_AS(deliverable::open_input("j.in"), "freopen(\"j.in\", \"r\", stdin)", 51);
  J_VERIFY_AS(deliverable::open_output("j.out"), "freopen(\"j.out\", \"w\", stdout)", 52);

  // A number that cannot be read is 0.
  int n = 0;
  std::cin >> n;
  checked("n", n, INT_MIN, MAX_N);
  for (int i = 0; i < n; ++i) src_colour[i] = final_colour[i] = -1;
  for (int i = 0; i + 1 < n; ++i) {
    int a = 0, b = 0;
    std::cin >> a >> b;
    a = checked("edge end a", a, 1, MAX_N) - 1;
    b = checked("edge end b", b, 1, MAX_N) - 1;
    adj[a].push_back(b);
    adj[b].push_back(a);
  }
  int src_cnt = 0;
  std::cin >> src_cnt;
  for (int i = 0; i < src_cnt; ++i) {
    int v = 0, src_color = 0;
    std::cin >> v >> src_color;
    src_colour[checked("source v", v, 1, MAX_N) - 1] = int64_t(src_color) - 1;
  }
  int fixed_color_cnt = 0;
  std::cin >> fixed_color_cnt;
  checked("fixed_color_cnt", fixed_color_cnt, INT_MIN, MAX_TARGETS);
  for (int i = 0; i < fixed_color_cnt; ++i) {
    int v = 0, final_color = 0;
    std::cin >> v >> final_color;
    v = checked("target v", v, 1, MAX_N) - 1;
    final_colour[v] = int64_t(final_color) - 1;
    targets.push_back(v);
  }

  // The source of each target: the highest-numbered of the first n vertices with its colour as source
  // colour. A final colour 0 (kept as -1) thus names the highest vertex that is no source.
  std::map<int64_t, int> highest;
  for (int v = 0; v < n; ++v) highest[src_colour[v]] = v;
  for (int t : targets) {
    auto it = highest.find(final_colour[t]);
    source_for[t] = it == highest.end() ? -1 : it->second;
  }
  for (int i = 0; i < n; ++i)
    if (final_colour[i] != -1) checked_targets.push_back(i);
  is_tree = n >= 1 && root_tree(n);

  const int64_t start = clock_ms();
  for (;;) {
    for (size_t p = 1; p < targets.size(); ++p) std::swap(targets[p], targets[rand() % (p + 1)]);
    if (simulate(n)) { fputs("YES\n", stdout); return 0; }
    if (double(clock_ms() - start) > BUDGET_MS) { fputs("NO\n", stdout); return 0; }
  }
}
