// gen_j <seed> <size> [<deliverable>]: one problem J test on standard output.
// The seed picks one of several kinds aimed at the hard cases: a cycle of k targets on the legs
// of a star, each destroying the source the next one needs (k = 2 is a mutual pair, k >= 3 a longer
// cycle), sometimes broken by a second source of one colour; a target on a source of another
// colour whose own operation destroys it; targets on sources of their own colour; colours with
// several sources listed in any order; targets and sources along one path; dense trees where most
// vertices have both roles; and plain random trees. Unmarked vertices subdivide the paths and pad
// the tree; vertex labels, edge order and direction, list orders and colour labels are shuffled.
// Cycles come three times as often as each other kind.
// Sizes: tiny n <= 8 with at most 5 targets, small n <= 40 with at most 8 (both within the
// checker's exhaustive reach), medium 100..3000 vertices, large within 200 of the capacity
// (5100, or 5555 for j_pair_conflicts and j_random_orders) with colours up to 5099 or 5555.
// Deterministic: the tools' generator seeded from <seed> and <size> (its own mixing of the two,
// kept so that every seed replays the tests it always gave).
//
// Benchmark sizes (gen_j --bench lists them, each name followed by the work a program performs on
// it, if stated; gen_j <seed> <name> writes one, the same for every seed). Vertex numbers are
// shuffled in every test.
//   path_nested: a path of 5100 vertices, sources of colours 1..2000 on one end, the targets beyond
//     them with colours rising away from the sources, so every precedence points towards the
//     sources: "YES", with long paths and about four million precedences.
//   random_tree: a deep random tree of 5100 vertices (each vertex hangs below one of the 16 before
//     it), 1000 colours with one to three sources each at distinct vertices, 2000 targets at random
//     vertices: a mix of every constraint.
//   random_tree_adjacent: the same tree shape, each target next to its own colour's only source (as
//     many targets as fit, about 1900): "YES" from every method, the random orders on their first.
//   late_order (5555 vertices, the random orders' capacity, beyond j_order_graph's 5100): six
//     targets on one path whose paths to their sources (leaves beyond the last of them) cover the
//     ones further on, so only one of their 720 relative orders is good, among 38 targets each
//     beside its own source: "YES". j_random_orders meets its first good order only at attempt
//     549, as counted by problems/j/tools/first_good_order.py (a model of rand() and of the
//     shuffle); that count is the test's work, so the benchmark reports simulated orders per second.
// The first three draw from one sequence seeded 20240601, each test's draws following the previous
// test's; late_order has its own, seeded 8.
// gen_j --scale lists a scaling series, "<name> <n>" a line: j_scale_<n>, path_nested at n vertices
// with 2000 / 5100 of n targets (n = 160 .. 5100, about twice a step), each from its own seed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "random.h"
#include "test.h"

static tools::Rng rng;

static int uniform(int lo, int hi) { return int(rng.between(lo, hi)); }
static bool chance(int percent) { return rng.chance(percent); }

// A tree under construction: vertices from 0, colours from 1 (0: no role).
struct Tree {
  std::vector<std::pair<int, int>> edges;
  std::vector<int> src, tgt;
  int n() const { return int(src.size()); }
  int add() {
    src.push_back(0), tgt.push_back(0);
    return n() - 1;
  }
  int add_below(int parent) {
    int v = add();
    edges.push_back({parent, v});
    return v;
  }
  // A chain of `extra` unmarked vertices from u, whose last vertex is returned (u itself when 0).
  int chain(int u, int extra) {
    for (int i = 0; i < extra; ++i) u = add_below(u);
    return u;
  }
  int targets() const { return int(std::count_if(tgt.begin(), tgt.end(), [](int c) { return c != 0; })); }
};

enum Kind { CYCLE, BOTH_ROLES, OWN_SOURCE, MULTI_SOURCE, PATH, DENSE, RANDOM, KINDS };

struct Size {
  int n_lo, n_hi, max_targets, max_sub;  // vertices, targets, unmarked vertices per subdivided edge
};

// Grows the tree to n vertices, each new vertex below a random one (or the last one, for long paths).
static void pad(Tree& t, int n) {
  const int shape = uniform(0, 2);  // 0 random, 1 long paths, 2 bushy around few vertices
  while (t.n() < n) {
    int p = shape == 1 && chance(80) ? t.n() - 1 : shape == 2 ? uniform(0, std::min(t.n() - 1, 3)) : uniform(0, t.n() - 1);
    t.add_below(p);
  }
}

// Random roles on the vertices of [from, n): sources of colours 1..palette, targets of colours that
// have a source, up to the target cap. own: percent of targets on a source that take its colour.
static void sprinkle(Tree& t, int from, int palette, int src_percent, int tgt_percent, int max_targets, int own) {
  for (int v = from; v < t.n(); ++v)
    if (!t.src[v] && chance(src_percent)) t.src[v] = uniform(1, palette);
  std::vector<int> colours;
  for (int c : t.src)
    if (c) colours.push_back(c);
  if (colours.empty()) return;
  std::vector<int> order;
  for (int v = from; v < t.n(); ++v) order.push_back(v);
  rng.shuffle(order);
  for (int v : order) {
    if (t.tgt[v] || t.targets() >= max_targets || !chance(tgt_percent)) continue;
    if (t.src[v] && !chance(own)) {
      std::vector<int> others;
      for (int c : colours)
        if (c != t.src[v]) others.push_back(c);
      if (others.empty()) continue;
      t.tgt[v] = rng.pick(others);
    } else {
      t.tgt[v] = t.src[v] ? t.src[v] : rng.pick(colours);
    }
  }
}

static void build(Kind kind, const Size& z, Tree& t) {
  const int n = uniform(z.n_lo, z.n_hi);
  const int T = z.max_targets;
  switch (kind) {
    case CYCLE: {
      // Leg i: centre - S_i (colour i) - target of colour i + 1. That target's path runs through
      // S_i and the centre to S_{i+1}, so target i is served before target i + 1, around the cycle.
      const int k = chance(20) ? 2 : uniform(3, std::max(3, std::min(T, (n - 1) / 2)));
      const int centre = t.add();
      std::vector<int> S(k, 0), tg(k, 0);
      int room = n - (1 + 2 * k);
      for (int i = 0; i < k; ++i) {
        int a = room > 0 && chance(40) ? uniform(0, std::min(room, z.max_sub)) : 0;
        room -= a;
        S[i] = t.add_below(t.chain(centre, a));
        int b = room > 0 && chance(40) ? uniform(0, std::min(room, z.max_sub)) : 0;
        room -= b;
        tg[(i + 1) % k] = t.add_below(t.chain(S[i], b));
      }
      for (int i = 0; i < k; ++i) t.src[S[i]] = i + 1, t.tgt[tg[i]] = i + 1;
      if (t.n() < n && chance(40)) {  // a second source of one colour breaks the cycle near its target
        int i = uniform(0, k - 1);
        int at = chance(70) ? tg[i] : uniform(0, t.n() - 1);
        t.src[t.add_below(at)] = i + 1;
      }
      int from = t.n();
      pad(t, n);
      if (chance(40)) sprinkle(t, from, k, 15, 20, T, 10);
      break;
    }
    case BOTH_ROLES: {
      // S_y - w - v: v is a source of x and a target of y; its own operation paints v with y, so w
      // (colour x, served from v) must come first, and v's path paints over w. Sometimes w hangs off
      // the path instead, and then w first, v second succeeds.
      const int Sy = t.add();
      const int p = t.chain(Sy, uniform(1, z.max_sub + 1));
      const int w = chance(70) ? p : t.add_below(p);
      const int v = t.add_below(t.chain(p, uniform(0, z.max_sub)));
      t.src[Sy] = 2, t.src[v] = 1, t.tgt[v] = 2, t.tgt[w] = 1;
      if (chance(30)) t.src[t.add_below(chance(50) ? w : uniform(0, t.n() - 1))] = 1;  // another source of x
      int from = t.n();
      pad(t, std::max(n, t.n()));
      if (chance(50)) sprinkle(t, from, 3, 20, 25, T, 5);
      break;
    }
    case OWN_SOURCE:
    case MULTI_SOURCE:
    case DENSE:
    case RANDOM: {
      t.add();
      pad(t, n);
      const int palette = std::max(1, std::min(n, kind == DENSE ? 2 : uniform(1, 4)));
      if (kind == MULTI_SOURCE)  // two or three sources per colour
        for (int c = 1; c <= palette; ++c)
          for (int j = uniform(2, 3); j > 0; --j) t.src[size_t(uniform(0, n - 1))] = c;
      const int own = kind == OWN_SOURCE ? 60 : kind == RANDOM ? 5 : 0;
      const int sp = kind == DENSE ? 70 : kind == MULTI_SOURCE ? 10 : uniform(10, 50);
      const int tp = kind == DENSE ? 70 : uniform(20, 60);
      sprinkle(t, 0, palette, sp, tp, T, own);
      break;
    }
    case PATH: {
      t.add();
      while (t.n() < n) t.add_below(t.n() - 1);
      if (chance(30)) {  // the four-vertex conflict: S1, S2, T2, T1 in path order, spread out
        std::vector<int> at;
        for (int i = 0; i < 4; ++i) at.push_back(uniform(0, n - 1));
        std::sort(at.begin(), at.end());
        at.erase(std::unique(at.begin(), at.end()), at.end());
        if (at.size() == 4) t.src[at[0]] = 1, t.src[at[1]] = 2, t.tgt[at[2]] = 2, t.tgt[at[3]] = 1;
      }
      sprinkle(t, 0, std::min(n, uniform(2, 3)), 30, 35, T, 5);
      break;
    }
    case KINDS: break;
  }
}

// Benchmark tests, built on 0-based vertices with colours from 1 and numbered on output.

static std::vector<int> shuffled(int n) {  // a random permutation of 0 .. n - 1
  std::vector<int> p(n);
  for (int i = 0; i < n; ++i) p[i] = i;
  for (int i = n - 1; i > 0; --i) std::swap(p[i], p[rng.between(0, i)]);
  return p;
}

static int below(int bound) { return int(rng.between(0, bound - 1)); }

// The targets in the order of a random permutation.
static void shuffle_targets(j::Test& t) {
  j::Pairs listed;
  for (int k : shuffled(int(t.targets.size()))) listed.push_back(t.targets[k]);
  t.targets = listed;
}

const int BENCH_N = 5100, BENCH_TARGETS = 2000;

static j::Test path_nested_of(int n, int targets) {
  j::Test t;
  t.n = n;
  for (int i = 0; i + 1 < n; ++i) t.edges.push_back({i, i + 1});
  for (int c = 1; c <= targets; ++c) t.sources.push_back({c - 1, c});
  std::vector<int> beyond = shuffled(n - targets);
  beyond.resize(targets);
  std::sort(beyond.begin(), beyond.end());
  for (int k = 0; k < targets; ++k) t.targets.push_back({targets + beyond[k], k + 1});
  shuffle_targets(t);
  return t;
}

static j::Test path_nested() { return path_nested_of(BENCH_N, BENCH_TARGETS); }

const int SCALE_N[] = {160, 320, 640, 1275, 2550, 5100};
static std::string scale_name(int n) { return "j_scale_" + std::to_string(n); }

// Each vertex below one of the 16 before it, edges in random order and direction; the parents.
static std::vector<int> deep_tree(j::Test& t) {
  std::vector<int> parent(t.n, -1);
  for (int i = 1; i < t.n; ++i) {
    parent[i] = i - 1 - below(std::min(i, 16));
    t.edges.push_back(below(2) ? std::pair{parent[i], i} : std::pair{i, parent[i]});
  }
  for (int i = int(t.edges.size()) - 1; i > 0; --i) std::swap(t.edges[i], t.edges[below(i + 1)]);
  return parent;
}

static j::Test random_tree() {
  j::Test t;
  t.n = BENCH_N;
  deep_tree(t);
  const int colours = 1000;
  std::vector<int> spots = shuffled(BENCH_N);  // distinct source vertices: none overwrites another
  for (int c = 1, next = 0; c <= colours; ++c)
    for (int k = below(3); k >= 0; --k) t.sources.push_back({spots[next++], c});
  std::vector<int> at = shuffled(BENCH_N);
  at.resize(BENCH_TARGETS);
  for (int v : at) t.targets.push_back({v, 1 + below(colours)});
  return t;
}

static j::Test random_tree_adjacent() {
  j::Test t;
  t.n = BENCH_N;
  std::vector<int> parent = deep_tree(t);
  std::vector<std::vector<int>> adj(BENCH_N);
  for (int i = 1; i < BENCH_N; ++i) adj[i].push_back(parent[i]), adj[parent[i]].push_back(i);
  std::vector<char> taken(BENCH_N, 0);  // a target or a source already
  for (int v : shuffled(BENCH_N)) {
    if (int(t.targets.size()) == BENCH_TARGETS) break;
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

static j::Test late_order() {
  j::Test t;
  t.n = LATE_N;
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
  for (int i = int(t.edges.size()) - 1; i > 0; --i) std::swap(t.edges[i], t.edges[below(i + 1)]);
  shuffle_targets(t);
  return t;
}

struct BenchTest {
  const char* name;
  uint64_t seed;  // of the sequence it draws from, shared with the tests before it of that seed
  const char* work;  // "<program> <count> <unit>", or ""
  j::Test (*make)();
};
const BenchTest BENCH[] = {
    {"path_nested", 20240601, "", path_nested},
    {"random_tree", 20240601, "", random_tree},
    {"random_tree_adjacent", 20240601, "", random_tree_adjacent},
    // The attempt of the first good order, from problems/j/tools/first_good_order.py.
    {"late_order", 8, "j_random_orders 549 orders", late_order},
};

// Vertex numbers by a random permutation, from 1.
static void shuffle_labels(j::Test& t) {
  std::vector<int> label = shuffled(t.n);
  auto number = [&](int32_t& v) { v = label[v] + 1; };
  for (auto& [a, b] : t.edges) number(a), number(b);
  for (auto& [v, c] : t.sources) number(v);
  for (auto& [v, c] : t.targets) number(v);
}

// The named test, vertex numbers shuffled; the tests before it on its sequence are drawn too.
static std::string bench_test(const BenchTest& named) {
  rng = tools::Rng(named.seed);
  for (const BenchTest& test : BENCH) {
    if (test.seed != named.seed) continue;
    j::Test t = test.make();
    shuffle_labels(t);
    if (&test == &named) return j::format_test(t);
  }
  return "";
}

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--bench") == 0) {
    for (const BenchTest& b : BENCH) std::printf(*b.work ? "%s %s\n" : "%s\n", b.name, b.work);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--scale") == 0) {
    for (int n : SCALE_N) std::printf("%s %d\n", scale_name(n).c_str(), n);
    return 0;
  }
  for (int n : SCALE_N)
    if (argc == 3 && argv[2] == scale_name(n)) {
      rng = tools::Rng(20240700 + uint64_t(n));
      j::Test t = path_nested_of(n, int(int64_t(n) * BENCH_TARGETS / BENCH_N));
      shuffle_labels(t);
      std::fputs(j::format_test(t).c_str(), stdout);
      return 0;
    }
  const j::Contract* c = argc == 3 || argc == 4 ? j::contract_of(argc == 4 ? argv[3] : "") : nullptr;
  const std::string size = argc >= 3 ? argv[2] : "";
  const BenchTest* bench = nullptr;
  for (const BenchTest& b : BENCH)
    if (size == b.name) bench = &b;
  if (!c || (bench && argc == 4) || (!bench && size != "tiny" && size != "small" && size != "medium" && size != "large")) {
    std::fprintf(stderr, "usage: gen_j <seed> tiny|small|medium|large [j_order_graph|j_pair_conflicts|j_random_orders]\n"
                         "       gen_j <seed> path_nested|random_tree|random_tree_adjacent|late_order\n"
                         "       gen_j --bench | --scale\n");
    return 3;
  }
  if (bench) {
    std::fputs(bench_test(*bench).c_str(), stdout);
    return 0;
  }
  uint64_t seed = std::strtoull(argv[1], nullptr, 10);
  for (char ch : size) seed = seed * 131 + uint64_t(ch);
  rng = tools::Rng(seed);
  rng.next();

  // The smallest capacity of all programs unless a program is named.
  int max_n = int(c->max_n), max_colour = int(c->max_colour);
  if (argc == 3)
    for (const j::Contract& p : facts::PROGRAMS)
      max_n = std::min(max_n, int(p.max_n)), max_colour = std::min(max_colour, int(p.max_colour));
  Size z = size == "tiny"     ? Size{1, 8, 5, 1}
           : size == "small"  ? Size{9, 40, 8, 4}
           : size == "medium" ? Size{100, 3000, chance(50) ? 12 : 1000, 40}
                              : Size{max_n - 200, max_n, chance(20) ? 14 : 2500, 100};
  if (size == "large" && chance(30)) z.n_lo = max_n;
  const Kind kind = Kind(std::max(0, uniform(-2, KINDS - 1)));  // cycles three times as often

  Tree t;
  build(kind, z, t);
  const int n = t.n();

  // Labels: vertices by a random permutation (sometimes in construction order), colours by distinct
  // random values in 1..min(n, capacity) (sometimes 1, 2, ...).
  std::vector<int> label(n, 0);
  for (int v = 0; v < n; ++v) label[v] = v + 1;
  if (chance(70)) rng.shuffle(label);
  const int max_c = std::min(n, max_colour);
  int K = 0;
  for (int v = 0; v < n; ++v) K = std::max({K, t.src[v], t.tgt[v]});
  std::vector<int> colour_label(size_t(K) + 1);
  for (int k = 1; k <= K; ++k) colour_label[k] = (k - 1) % max_c + 1;
  if (K <= max_c && chance(60)) {  // distinct labels, 1 and the largest allowed among them
    std::set<int> chosen{1, max_c};
    while (int(chosen.size()) < K) chosen.insert(uniform(1, max_c));
    std::vector<int> pool(chosen.begin(), chosen.end());
    rng.shuffle(pool);
    for (int k = 1; k <= K; ++k) colour_label[k] = pool[size_t(k - 1)];
  }

  j::Test out;
  out.n = n;
  for (auto [a, b] : t.edges) {
    if (chance(50)) std::swap(a, b);
    out.edges.push_back({label[a], label[b]});
  }
  if (chance(70)) rng.shuffle(out.edges);
  for (int v = 0; v < n; ++v) {
    if (t.src[v]) out.sources.push_back({label[v], colour_label[t.src[v]]});
    if (t.tgt[v]) out.targets.push_back({label[v], colour_label[t.tgt[v]]});
  }
  rng.shuffle(out.sources);
  rng.shuffle(out.targets);
  std::fputs(j::format_test(out).c_str(), stdout);
  return 0;
}
