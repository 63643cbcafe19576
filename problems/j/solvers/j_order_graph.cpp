// j_order_graph: problem J reference, by a precedence graph between painting operations. Each
// target's path from its colour's source (the one read last) is walked in the tree rooted at that
// source; the target must precede every target strictly on the path and follow every target of a
// colour whose source lies on it. "NO" on a pair that must precede each other, else "NO" exactly
// when a precedence points to a later depth-first finishing position (a cycle), else "YES".
// Cost: O(c * n + P + E + T^2 / 64) time, c colours with targets, P total path length, E
// precedences, T vertices listed as targets; the path sets and successor lists are rows of bits,
// at most 3 T^2 / 8 B (T <= 5100: 9.8 MB).
// Capacity: 5100 vertices, colours 0..5099, at most 8,774 targets listed.
// Differs: the reference. Only the last source read serves a colour; a vertex with both roles
// counts only as a target; a source at the target itself is not counted as destroyed, one of the
// target's own colour on its path is. On such inputs the answer can differ from the true one, in
// either direction. A target its source cannot reach, or whose colour has no source, cannot be
// served: "NO".
// Tested by: problems/j/cases (all; own_colour_source_on_path and source_and_target_vertex where it
// misses the true answer, target_count_at_reference_limit and the *_over_* cases for its capacity),
// judge stress j (checked by check_j), tests/output_unwritable.sh.
#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "facts.h"
#include "shared.h"

// Its capacities, in the manifest.
const int MAX_N = facts::program(DELIVERABLE).max_n;
const int MAX_COLOUR = facts::program(DELIVERABLE).max_colour;
// Each target listed adds 4 B to its colour's list; the rows of bits below hold at most 9.8 MB. The
// limit is the one set within 512 MiB by earlier lists of path entries and successors (about 61 KB
// per target listed), kept since a count beyond it is refused in so many words.
const int MAX_TARGETS = facts::program(DELIVERABLE).max_targets;

// Sets of small numbers as rows of bits: member x is bit x % 64 of word x / 64, so a row holds each
// member once and gives them in ascending order. A table's rows are `words` words each, in one array.
struct BitRows {
  int words = 0;
  std::vector<uint64_t> bits;
  uint64_t* operator[](int i) { return bits.data() + size_t(i) * words; }
};

void make_rows(BitRows& rows, int count, int members) {
  rows.words = (members + 63) / 64;
  rows.bits.assign(size_t(count) * rows.words, 0);
}
void insert(uint64_t* row, int x) { row[x / 64] |= uint64_t(1) << (x % 64); }
bool contains(const uint64_t* row, int x) { return row[x / 64] >> (x % 64) & 1; }
// The smallest member of a row of `words` words at least x, or -1 when there is none.
int next_member(const uint64_t* row, int words, int x) {
  int w = x / 64;
  if (w >= words) return -1;
  uint64_t bits = row[w] & (~uint64_t(0) << (x % 64));
  while (bits == 0) {
    if (++w == words) return -1;
    bits = row[w];
  }
  return w * 64 + std::countr_zero(bits);
}

std::vector<int> adj[MAX_N];
int mark[MAX_N];                             // 0 none, -colour source, +colour target
int source_of[MAX_COLOUR + 1];               // last source read, -1 none
std::vector<int> targets_of[MAX_COLOUR + 1]; // in input order
int parent[MAX_N];                           // in the tree rooted at the current source, -1 none
bool visited[MAX_N];

// Every precedence joins two vertices listed as targets, so the precedence graph's nodes are those
// vertices, numbered in ascending order. The other vertices, without precedences, would finish on
// their own in the depth-first search, so leaving them out keeps the nodes' finishing order.
int node_of[MAX_N];  // -1 for a vertex never listed as a target
int vertex_of[MAX_N];
// Per node: its path set, split by kind (the nodes strictly on its path, the colours of the sources
// on it), and the nodes to be served after it.
BitRows path_targets, path_colours, successors;
bool reached[MAX_N];  // per node, in the depth-first search
int finish_pos[MAX_N];

Frame frames[MAX_N];

[[noreturn]] void answer(const char* word) {
  printf("%s\n", word);
  exit(0);
}

// Depth-first search from s recording parents, with an explicit stack in the recursive visiting order.
void root_at(int s) {
  std::fill(visited, visited + MAX_N, false);
  std::fill(parent, parent + MAX_N, -1);
  int top = 0;
  visited[s] = true;
  frames[top++] = {s, 0, false};
  while (top > 0) {
    Frame& f = frames[top - 1];
    const std::vector<int>& around = adj[f.u];
    while (f.next < around.size() && visited[around[f.next]]) ++f.next;
    if (f.next == around.size()) { --top; continue; }
    int v = around[f.next++];
    visited[v] = true;
    parent[v] = f.u;
    frames[top++] = {v, 0, false};
  }
}

// Depth-first search over successors in ascending order, numbering nodes as they finish.
void number_finishes(int root, int& finished) {
  int top = 0;
  reached[root] = true;
  frames[top++] = {root, 0, false};
  while (top > 0) {
    Frame& f = frames[top - 1];
    int v = next_member(successors[f.u], successors.words, int(f.next));
    if (v < 0) {
      finish_pos[f.u] = ++finished;
      --top;
      continue;
    }
    f.next = size_t(v) + 1;
    if (!reached[v]) {
      reached[v] = true;
      frames[top++] = {v, 0, false};
    }
  }
}

int main() {
  deliverable::reopen_standard_streams("j.in", "j.out");

  // A pair that cannot be read leaves its items at 0; a count that cannot be read is 0.
  int n = 0;
  std::cin >> n;
  checked("n", n, INT_MIN, MAX_N);
  for (int i = 0; i + 1 < n; ++i) {
    int a = 0, b = 0;
    scanf("%d %d", &a, &b);
    a = checked("edge end a", a, 1, MAX_N) - 1;
    b = checked("edge end b", b, 1, MAX_N) - 1;
    adj[a].push_back(b);
    adj[b].push_back(a);
  }
  std::fill(source_of, source_of + MAX_COLOUR + 1, -1);
  int src_cnt = 0, colours = 1;  // colours: above every colour read
  std::cin >> src_cnt;
  for (int i = 0; i < src_cnt; ++i) {
    int v = 0, src_color = 0;
    scanf("%d %d", &v, &src_color);
    v = checked("source v", v, 1, MAX_N) - 1;
    checked("src_color", src_color, 0, MAX_COLOUR);
    source_of[src_color] = v;
    mark[v] = -src_color;
    colours = std::max(colours, src_color + 1);
  }
  int fixed_color_cnt = 0;
  std::cin >> fixed_color_cnt;
  checked("fixed_color_cnt", fixed_color_cnt, INT_MIN, MAX_TARGETS);
  std::fill(node_of, node_of + MAX_N, -1);
  for (int i = 0; i < fixed_color_cnt; ++i) {
    int v = 0, final_color = 0;
    scanf("%d %d", &v, &final_color);
    v = checked("target v", v, 1, MAX_N) - 1;
    checked("final_color", final_color, 0, MAX_COLOUR);
    targets_of[final_color].push_back(v);
    mark[v] = final_color;
    node_of[v] = 0;  // listed: numbered below
    colours = std::max(colours, final_color + 1);
  }
  int nodes = 0, nodes_below_n = 0;  // the nodes of the vertices 0 .. n - 1 come first
  for (int v = 0; v < MAX_N; ++v) {
    if (node_of[v] < 0) continue;
    vertex_of[nodes] = v;
    node_of[v] = nodes++;
    if (v < n) nodes_below_n = nodes;
  }
  make_rows(path_targets, nodes, nodes);
  make_rows(path_colours, nodes, colours);
  make_rows(successors, nodes, nodes);

  for (int c = 1; c <= std::min(n, MAX_COLOUR); ++c) {
    if (targets_of[c].empty()) continue;
    int s = source_of[c];
    if (s < 0) answer("NO");
    root_at(s);
    for (int t : targets_of[c]) {
      if (!visited[t]) answer("NO");
      if (t == s) continue;
      for (int x = parent[t]; x != s; x = parent[x]) {
        if (mark[x] > 0) insert(path_targets[node_of[t]], node_of[x]);
        else if (mark[x] < 0) insert(path_colours[node_of[t]], -mark[x]);
      }
    }
  }

  for (int a = 0; a < nodes_below_n; ++a) {
    const uint64_t* targets = path_targets[a];
    const uint64_t* on_path = path_colours[a];
    for (int e = next_member(targets, path_targets.words, 0); e >= 0;
         e = next_member(targets, path_targets.words, e + 1))
      if (contains(on_path, mark[vertex_of[e]])) answer("NO");
    for (int w = 0; w < successors.words; ++w) successors[a][w] |= targets[w];
    for (int c = next_member(on_path, path_colours.words, 0); c >= 0;
         c = next_member(on_path, path_colours.words, c + 1))
      for (int y : targets_of[c]) insert(successors[node_of[y]], a);
  }

  int finished = 0;
  for (int i = 0; i < nodes_below_n; ++i)
    if (!reached[i]) number_finishes(i, finished);
  for (int l = 0; l < nodes_below_n; ++l)
    for (int m = next_member(successors[l], successors.words, 0); m >= 0;
         m = next_member(successors[l], successors.words, m + 1))
      if (finish_pos[l] < finish_pos[m]) answer("NO");
  answer("YES");
}
