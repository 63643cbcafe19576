// j_pair_conflicts: problem J by mutual precedence pairs. For every target r a depth-first search
// looks for the nearest sources of r's colour; every vertex on the way back from one sets flags in a
// byte matrix: r follows the targets of a source colour it would destroy, and r precedes a target of
// another colour it paints over. "NO" when two flags are mutual, else "YES".
// Cost: O(t * n + n^2) time, t targets; 5555 x 5555 bytes of static matrix, O(n + t) besides.
// Capacity: 5555 vertices, colours 1..5555 (a source colour 0 reads as none), at most 67,108,864
// targets listed.
// Differs from the reference both ways: longer precedence cycles are not looked for ("YES" where it
// says "NO"); every nearest source of the colour counts, not only the last read, and a source role
// counts on a vertex that is also a target ("NO" where it says "YES"). A read that fails stops at
// the assertion the contract gives it.
// Tested by: problems/j/cases (three_target_cycle, several_sources_last_read_near,
// several_sources_nearer_listed_first, disconnected_target, final_colour_zero, colour_over_5555,
// the cut_* cases and missing_input for the assertion stops), judge stress j --require-caught.
#include <climits>
#include <cstdio>
#include <vector>

#include "facts.h"
#include "shared.h"

// Its capacities, in the manifest.
const int MAX_N = facts::program(DELIVERABLE).max_n;
const int MAX_COLOUR = facts::program(DELIVERABLE).max_colour;
// Each target listed takes 4 B in its colour's list, up to twice that while the list grows: 512 MiB / 8 B.
const int MAX_TARGETS = facts::program(DELIVERABLE).max_targets;

int src_colour[MAX_N];    // colour - 1, -1 none
int final_colour[MAX_N];  // colour - 1, -1 none
std::vector<int> adj[MAX_N];
std::vector<int> targets_of[MAX_COLOUR];  // by colour - 1, in input order
bool visited[MAX_N];
unsigned char preceded_by[MAX_N][MAX_N];  // [x][y] set: y's operation comes before x's

Frame frames[MAX_N];

// The flags of target r, from every vertex on the way to the nearest sources of r's colour.
void search(int r) {
  const int want = final_colour[r];
  search_towards(
      adj, visited, frames, r, [&](int u) { return src_colour[u] == want; },
      [&](int u) {
        if (src_colour[u] != -1)
          for (int c : targets_of[src_colour[u]]) preceded_by[r][c] = 1;
        if (final_colour[u] != -1 && final_colour[u] != want) preceded_by[u][r] = 1;
      });
}

// Every read is checked; the lines of these stops are the contract's, not this source's: 53 and 54
// the reopenings (problems/j/cases/missing_input; 54 also tests/output_unwritable.sh), 57 n
// (cut_before_n), 63 an edge (cut_in_edges, vertices_over_5100), 71 src_cnt
// (cut_before_source_count), 75 a source (cut_in_sources), 82 fixed_color_cnt
// (cut_before_target_count), 86 a target (cut_in_targets).
int main() {
  J_VERIFY_AS(deliverable::open_input("j.in"), "freopen(\"j.in\", \"r\", stdin)", 53);
  J_VERIFY_AS(deliverable::open_output("j.out"), "freopen(\"j.out\", \"w\", stdout)", 54);
  int n;
  J_VERIFY(scanf("%d", &n) == 1, 57);
  checked("n", n, INT_MIN, MAX_N);
  for (int i = 0; i < n; ++i) src_colour[i] = final_colour[i] = -1;
  for (int i = 0; i + 1 < n; ++i) {
    int a, b;
    J_VERIFY(scanf("%d%d", &a, &b) == 2, 63);
    a = checked("edge end a", a, 1, MAX_N) - 1;
    b = checked("edge end b", b, 1, MAX_N) - 1;
    adj[a].push_back(b);
    adj[b].push_back(a);
  }
  int src_cnt;
  J_VERIFY(scanf("%d", &src_cnt) == 1, 71);
  for (int i = 0; i < src_cnt; ++i) {
    int v, src_color;
    J_VERIFY(scanf("%d%d", &v, &src_color) == 2, 75);
    v = checked("source v", v, 1, MAX_N) - 1;
    src_colour[v] = checked("src_color", src_color, 0, MAX_COLOUR) - 1;
  }
  int fixed_color_cnt;
  J_VERIFY(scanf("%d", &fixed_color_cnt) == 1, 82);
  checked("fixed_color_cnt", fixed_color_cnt, INT_MIN, MAX_TARGETS);
  for (int i = 0; i < fixed_color_cnt; ++i) {
    int v, final_color;
    J_VERIFY(scanf("%d%d", &v, &final_color) == 2, 86);
    v = checked("target v", v, 1, MAX_N) - 1;
    final_colour[v] = checked("final_color", final_color, 1, MAX_COLOUR) - 1;
    targets_of[final_colour[v]].push_back(v);
  }

  for (int r = 0; r < n; ++r) {
    if (final_colour[r] == -1) continue;
    for (int i = 0; i < n; ++i) visited[i] = false;
    search(r);
  }
  bool mutual = false;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      if (preceded_by[i][j] && preceded_by[j][i]) mutual = true;
  fputs(mutual ? "NO\n" : "YES\n", stdout);
  return 0;
}
