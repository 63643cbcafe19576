// Problem J by mutual precedence pairs.
// For every target r a depth-first search looks for the nearest sources of r's colour; every vertex
// on the way back from one sets flags in a byte matrix: r follows the targets of a source colour it
// would destroy, and r precedes a target of another colour it paints over. "NO" when two flags
// are mutual. Cost: O(t * n + n^2) time, t targets; 5555 x 5555 bytes of static matrix.
// Capacity: 5555 vertices, colours 1..5555 (a source colour 0 reads as none).
// Differs from the reference both ways: longer precedence cycles are not looked for ("YES" where it
// says "NO"); every nearest source of the colour counts, not only the last read, and a source role
// counts on a vertex that is also a target ("NO" where it says "YES").
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

const int MAX_N = 5555;
// Each target listed takes 4 B in its colour's list, up to twice that while the list grows: 512 MiB / 8 B.
const int MAX_TARGETS = 67108864;

int src_colour[MAX_N];    // colour - 1, -1 none
int final_colour[MAX_N];  // colour - 1, -1 none
std::vector<int> adj[MAX_N];
std::vector<int> targets_of[MAX_N];  // by colour - 1, in input order
bool visited[MAX_N];
unsigned char preceded_by[MAX_N][MAX_N];  // [x][y] set: y's operation comes before x's

[[noreturn]] void assertion_failed(const char* expression, int line) {
  fprintf(stderr, "Assertion failed: %s, file j_pair_conflicts, line %d\n", expression, line);
  abort();
}
#define VERIFY(expression, line) ((expression) ? (void)0 : assertion_failed(#expression, line))

int checked(const char* what, int value, int low, int high) {
  if (value > high) fprintf(stderr, "%s: %s = %d exceeds the limit of %d\n", DELIVERABLE, what, value, high);
  else if (value < low) fprintf(stderr, "%s: %s = %d is below the limit of %d\n", DELIVERABLE, what, value, low);
  else return value;
  exit(1);
}

struct Frame { int u; size_t next; bool found; };
Frame frames[MAX_N];

// Depth-first search from target r, with an explicit stack in the recursive visiting order; a vertex
// leads to a source of r's colour when one of its unvisited neighbours does, and stops at such a source.
void search(int r) {
  const int want = final_colour[r];
  int top = 0;
  bool found = false;  // result of the search just finished
  auto enter = [&](int u) {
    visited[u] = true;
    if (src_colour[u] == want) found = true;
    else frames[top++] = {u, 0, false};
  };
  enter(r);
  while (top > 0) {
    Frame& f = frames[top - 1];
    if (f.next < adj[f.u].size()) {
      int v = adj[f.u][f.next++];
      if (!visited[v]) {
        found = false;
        enter(v);
        if (found) f.found = true;
      }
      continue;
    }
    int u = f.u;
    found = f.found;
    --top;
    if (found) {
      if (src_colour[u] != -1)
        for (int c : targets_of[src_colour[u]]) preceded_by[r][c] = 1;
      if (final_colour[u] != -1 && final_colour[u] != want) preceded_by[u][r] = 1;
      if (top > 0) frames[top - 1].found = true;
    }
  }
}

int main() {
  VERIFY(freopen("j.in", "r", stdin), 53);
  VERIFY(freopen("j.out", "w", stdout), 54);
  int n;
  VERIFY(scanf("%d", &n) == 1, 57);
  checked("n", n, INT_MIN, MAX_N);
  for (int i = 0; i < n; ++i) src_colour[i] = final_colour[i] = -1;
  for (int i = 0; i + 1 < n; ++i) {
    int a, b;
    VERIFY(scanf("%d%d", &a, &b) == 2, 63);
    a = checked("edge end a", a, 1, MAX_N) - 1;
    b = checked("edge end b", b, 1, MAX_N) - 1;
    adj[a].push_back(b);
    adj[b].push_back(a);
  }
  int src_cnt;
  VERIFY(scanf("%d", &src_cnt) == 1, 71);
  for (int i = 0; i < src_cnt; ++i) {
    int v, src_color;
    VERIFY(scanf("%d%d", &v, &src_color) == 2, 75);
    v = checked("source v", v, 1, MAX_N) - 1;
    src_colour[v] = checked("src_color", src_color, 0, MAX_N) - 1;
  }
  int fixed_color_cnt;
  VERIFY(scanf("%d", &fixed_color_cnt) == 1, 82);
  checked("fixed_color_cnt", fixed_color_cnt, INT_MIN, MAX_TARGETS);
  for (int i = 0; i < fixed_color_cnt; ++i) {
    int v, final_color;
    VERIFY(scanf("%d%d", &v, &final_color) == 2, 86);
    v = checked("target v", v, 1, MAX_N) - 1;
    final_colour[v] = checked("final_color", final_color, 1, MAX_N) - 1;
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
