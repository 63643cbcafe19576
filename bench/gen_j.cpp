// Benchmark tests for problem J: trees of 5100 vertices with 2000 targets over many colours, and one
// of 5555 vertices on which the random orders find a good order late.
//   gen_j <dir>  writes <dir>/<test>.in and <dir>/<test>.run for every test below.
// path_nested: a path, sources of colours 1..2000 on one end, the targets beyond them with colours
//   rising away from the sources, so every precedence points towards the sources: "YES", with long
//   paths and about four million precedences.
// random_tree: a deep random tree (each vertex hangs below one of the 16 before it), 1000 colours
//   with one to three sources each at distinct vertices, 2000 targets at random vertices: a mix of every constraint.
// random_tree_adjacent: the same tree shape, each target next to its own colour's only source (as many
//   targets as fit, about 1900): "YES" from every method, the random orders on their first order.
// late_order (5555 vertices, the random orders' capacity): six targets on one path whose paths to
//   their sources (leaves beyond the last of them) cover the ones further on, so only one of their
//   720 relative orders is good, among 38 targets each beside its own source: "YES" (timed on the
//   pair test and the random orders, beyond the reference's 5100 vertices); j_random_orders meets its first good order only at attempt 549, as counted by
//   tools/j/first_good_order.py (a model of rand() and of the shuffle); its .work file gives that
//   count so the benchmark reports simulated orders per second.
// Vertex numbers are shuffled in every test. Deterministic (splitmix64, fixed seeds).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

const int N = 5100, TARGETS = 2000;

struct SplitMix64 {
  uint64_t state;
  uint64_t next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  int below(int bound) { return int(next() % uint64_t(bound)); }
};

struct Test {
  int n;
  std::vector<std::pair<int, int>> edges, sources, targets;  // 0-based vertices; colours from 1
};

std::vector<int> shuffled(int n, SplitMix64& rng) {
  std::vector<int> p(n);
  for (int i = 0; i < n; ++i) p[i] = i;
  for (int i = n - 1; i > 0; --i) std::swap(p[i], p[rng.below(i + 1)]);
  return p;
}

// random_attempts > 0: the attempt at which j_random_orders meets its first good order, for .work.
void write(const std::string& dir, const std::string& name, const Test& t, SplitMix64& rng,
           const char* programs = "j_order_graph\nj_pair_conflicts\nj_random_orders\n",
           int random_attempts = 0) {
  std::vector<int> label = shuffled(t.n, rng);
  FILE* in = fopen((dir + "/" + name + ".in").c_str(), "w");
  fprintf(in, "%d\n", t.n);
  for (auto [a, b] : t.edges) fprintf(in, "%d %d\n", label[a] + 1, label[b] + 1);
  fprintf(in, "%zu\n", t.sources.size());
  for (auto [v, c] : t.sources) fprintf(in, "%d %d\n", label[v] + 1, c);
  fprintf(in, "%zu\n", t.targets.size());
  for (auto [v, c] : t.targets) fprintf(in, "%d %d\n", label[v] + 1, c);
  fclose(in);
  FILE* run = fopen((dir + "/" + name + ".run").c_str(), "w");
  fputs(programs, run);
  fclose(run);
  if (random_attempts > 0) {
    FILE* work = fopen((dir + "/" + name + ".work").c_str(), "w");
    fprintf(work, "j_random_orders %d orders\n", random_attempts);
    fclose(work);
  }
}

Test path_nested(SplitMix64& rng) {
  Test t{N, {}, {}, {}};
  for (int i = 0; i + 1 < N; ++i) t.edges.push_back({i, i + 1});
  for (int c = 1; c <= TARGETS; ++c) t.sources.push_back({c - 1, c});
  std::vector<int> beyond = shuffled(N - TARGETS, rng);
  beyond.resize(TARGETS);
  std::sort(beyond.begin(), beyond.end());
  for (int k = 0; k < TARGETS; ++k) t.targets.push_back({TARGETS + beyond[k], k + 1});
  std::vector<int> order = shuffled(TARGETS, rng);  // targets in any input order
  std::vector<std::pair<int, int>> listed;
  for (int k : order) listed.push_back(t.targets[k]);
  t.targets = listed;
  return t;
}

std::vector<int> deep_tree(Test& t, SplitMix64& rng) {  // returns parents, -1 for the root
  std::vector<int> parent(t.n, -1);
  for (int i = 1; i < t.n; ++i) {
    parent[i] = i - 1 - rng.below(std::min(i, 16));
    t.edges.push_back(rng.below(2) ? std::pair{parent[i], i} : std::pair{i, parent[i]});
  }
  for (int i = int(t.edges.size()) - 1; i > 0; --i) std::swap(t.edges[i], t.edges[rng.below(i + 1)]);
  return parent;
}

Test random_tree(SplitMix64& rng) {
  Test t{N, {}, {}, {}};
  deep_tree(t, rng);
  const int colours = 1000;
  std::vector<int> spots = shuffled(N, rng);  // distinct source vertices: none overwrites another
  for (int c = 1, next = 0; c <= colours; ++c)
    for (int k = rng.below(3); k >= 0; --k) t.sources.push_back({spots[next++], c});
  for (int v : [&] { auto p = shuffled(N, rng); p.resize(TARGETS); return p; }())
    t.targets.push_back({v, 1 + rng.below(colours)});
  return t;
}

Test random_tree_adjacent(SplitMix64& rng) {
  Test t{N, {}, {}, {}};
  std::vector<int> parent = deep_tree(t, rng);
  std::vector<std::vector<int>> adj(N);
  for (int i = 1; i < N; ++i) adj[i].push_back(parent[i]), adj[parent[i]].push_back(i);
  std::vector<char> taken(N, 0);  // a target or a source already
  for (int v : shuffled(N, rng)) {
    if (int(t.targets.size()) == TARGETS) break;
    if (taken[v]) continue;
    for (int w : adj[v])
      if (!taken[w]) {
        taken[v] = taken[w] = 1;
        int c = int(t.targets.size()) + 1;
        t.sources.push_back({w, c});
        t.targets.push_back({v, c});
        break;
      }
  }
  return t;
}

// The chain: x_1 .. x_CHAIN on a path, SPACING apart, the path going on SPACING vertices to a hub
// whose leaves are the sources of colours 1 .. CHAIN; x_i has colour i, so x_i's path paints every
// x_j with j > i and x_1 .. x_CHAIN must be served in that order. The other targets hang with their
// sources below a padding path that takes the remaining vertices.
const int LATE_N = 5555, CHAIN = 6, SPACING = 40, BESIDE = 32;
const uint64_t LATE_SEED = 8;
const int LATE_FIRST_GOOD = 549;  // attempt of the first good order, from tools/j/first_good_order.py

Test late_order(SplitMix64& rng) {
  Test t{LATE_N, {}, {}, {}};
  const int hub = CHAIN * SPACING;
  for (int i = 0; i < hub; ++i) t.edges.push_back({i, i + 1});
  int next = hub + 1;
  for (int c = 1; c <= CHAIN; ++c) {
    t.edges.push_back({hub, next});
    t.sources.push_back({next++, c});
    t.targets.push_back({(c - 1) * SPACING, c});
  }
  const int pad_first = next, pad = LATE_N - next - 2 * BESIDE;
  t.edges.push_back({0, pad_first});
  for (int i = 1; i < pad; ++i) t.edges.push_back({pad_first + i - 1, pad_first + i});
  next += pad;
  for (int k = 0; k < BESIDE; ++k) {
    int c = CHAIN + 1 + k, at = pad_first + (k + 1) * (pad / (BESIDE + 1));
    t.edges.push_back({at, next});
    t.edges.push_back({next, next + 1});
    t.targets.push_back({next, c});
    t.sources.push_back({next + 1, c});
    next += 2;
  }
  for (size_t i = t.edges.size() - 1; i > 0; --i) std::swap(t.edges[i], t.edges[rng.below(int(i) + 1)]);
  std::vector<int> order = shuffled(int(t.targets.size()), rng);
  std::vector<std::pair<int, int>> listed;
  for (int k : order) listed.push_back(t.targets[k]);
  t.targets = listed;
  return t;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: gen_j <dir>\n");
    return 2;
  }
  std::string dir = argv[1];
  SplitMix64 rng{20240601};
  write(dir, "path_nested", path_nested(rng), rng);
  write(dir, "random_tree", random_tree(rng), rng);
  write(dir, "random_tree_adjacent", random_tree_adjacent(rng), rng);
  SplitMix64 late_rng{LATE_SEED};
  write(dir, "late_order", late_order(late_rng), late_rng, "j_pair_conflicts\nj_random_orders\n",
        LATE_FIRST_GOOD);
  return 0;
}
