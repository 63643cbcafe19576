// j_order_graph: problem J reference, by a precedence graph between painting operations. Each
// target's path from its colour's source (the one read last) is walked in the tree rooted at that
// source; the target must precede every target strictly on the path and follow every target of a
// colour whose source lies on it. "NO" on a pair that must precede each other, else "NO" exactly
// when a precedence points to a later depth-first finishing position (a cycle), else "YES".
// Cost: O(c * n + (P + E) log n) time, O(P + E) memory: c colours with targets, P total path
// length, E precedences (both at most n^2).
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
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "facts.h"
#include "shared.h"

// Its capacities, in the manifest.
const int MAX_N = facts::program(DELIVERABLE).max_n;
const int MAX_COLOUR = facts::program(DELIVERABLE).max_colour;
// Each target listed may add up to 5,098 path entries, 5,098 successors from them and 5,100 as a
// destroyer's follower, 4 B each, about 61 KB: 512 MiB / 61,184 B.
const int MAX_TARGETS = facts::program(DELIVERABLE).max_targets;

std::vector<int> adj[MAX_N];
int mark[MAX_N];                             // 0 none, -colour source, +colour target
int source_of[MAX_COLOUR + 1];               // last source read, -1 none
std::vector<int> targets_of[MAX_COLOUR + 1]; // in input order
int parent[MAX_N];                           // in the tree rooted at the current source, -1 none
bool visited[MAX_N];
std::vector<int> path_set[MAX_N];  // ordered set as a sorted vector: targets (>= 0), -colour of sources
std::vector<int> successors[MAX_N];  // vertices to be served after this one, ascending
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
    if (f.next == adj[f.u].size()) { --top; continue; }
    int v = adj[f.u][f.next++];
    if (!visited[v]) {
      visited[v] = true;
      parent[v] = f.u;
      frames[top++] = {v, 0, false};
    }
  }
}

// Depth-first search over successors in ascending order, numbering vertices as they finish.
void number_finishes(int root, int& finished) {
  int top = 0;
  visited[root] = true;
  frames[top++] = {root, 0, false};
  while (top > 0) {
    Frame& f = frames[top - 1];
    if (f.next == successors[f.u].size()) {
      finish_pos[f.u] = ++finished;
      --top;
      continue;
    }
    int v = successors[f.u][f.next++];
    if (!visited[v]) {
      visited[v] = true;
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
  int src_cnt = 0;
  std::cin >> src_cnt;
  for (int i = 0; i < src_cnt; ++i) {
    int v = 0, src_color = 0;
    scanf("%d %d", &v, &src_color);
    v = checked("source v", v, 1, MAX_N) - 1;
    checked("src_color", src_color, 0, MAX_COLOUR);
    source_of[src_color] = v;
    mark[v] = -src_color;
  }
  int fixed_color_cnt = 0;
  std::cin >> fixed_color_cnt;
  checked("fixed_color_cnt", fixed_color_cnt, INT_MIN, MAX_TARGETS);
  for (int i = 0; i < fixed_color_cnt; ++i) {
    int v = 0, final_color = 0;
    scanf("%d %d", &v, &final_color);
    v = checked("target v", v, 1, MAX_N) - 1;
    checked("final_color", final_color, 0, MAX_COLOUR);
    targets_of[final_color].push_back(v);
    mark[v] = final_color;
  }

  for (int c = 1; c <= std::min(n, MAX_COLOUR); ++c) {
    if (targets_of[c].empty()) continue;
    int s = source_of[c];
    if (s < 0) answer("NO");
    root_at(s);
    for (int t : targets_of[c]) {
      if (!visited[t]) answer("NO");
      if (t == s) continue;
      for (int x = parent[t]; x != s; x = parent[x])
        if (mark[x] != 0) path_set[t].push_back(mark[x] > 0 ? x : mark[x]);
    }
  }
  for (auto& p : path_set) {
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
  }

  for (int a = 0; a < n; ++a) {
    const auto& p = path_set[a];
    for (int e : p)
      if (e >= 0 && std::binary_search(p.begin(), p.end(), -mark[e])) answer("NO");
    for (int e : p) {
      if (e >= 0) successors[a].push_back(e);
      else
        for (int y : targets_of[-e]) successors[y].push_back(a);
    }
  }
  for (auto& s : successors) {
    std::sort(s.begin(), s.end());
    s.erase(std::unique(s.begin(), s.end()), s.end());
  }

  std::fill(visited, visited + MAX_N, false);
  int finished = 0;
  for (int i = 0; i < n; ++i)
    if (!visited[i]) number_finishes(i, finished);
  for (int l = 0; l < n; ++l)
    for (int m : successors[l])
      if (finish_pos[l] < finish_pos[m]) answer("NO");
  answer("YES");
}
