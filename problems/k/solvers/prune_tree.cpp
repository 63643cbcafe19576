// Largest tree of the order, collapsed smallest file-only folder first. A folder of order c lists
// subtrees of orders c-2 .. -1, so the tree of order b holds F(b) files; file-only folders then turn
// into files, fewest items first, while at least n files remain, and the surplus files are left out
// of the breadth-first listing. Built with DOUBLING=1 as k_doubling_prune: orders c-1 .. 0, a
// power-of-two tree of 2^(c-1) files whose root never collapses.
// Cost: O(n log n) time; fewer than 3n nodes (4n doubling) of about 64 B each (68 B doubling): a
// parent and folder-children count, a children list header and the node's entry in its parent's
// list, a heap block per folder list and a multiset entry per file-only folder.
// Capacity: 512 MiB of tree storage, so n <= 2796202 (doubling: n <= 1973790); refused beyond.
// Differs: k_fibonacci_prune is the reference. k_doubling_prune prints its own shape's order c
// (smallest with 2^(c-1) >= n), not the best access time: below the optimum for n = 4 and every
// n >= 6 (n = 5: both 4), and its folder count is that of its own tree.
// Tested by: every case of problems/k/cases (one_file, three_files, four_files_flat,
// surplus_file_left_out, equal_folders_earliest_first, collapsed_folder_keeps_place,
// fibonacci_storage_limit, doubling_storage_limit, n_beyond_every_limit, missing_input);
// k_tree_check, stress_k, output_unwritable_k.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <map>
#include <queue>
#include <utility>
#include <vector>

#include "deliverable.h"
#include "facts.h"

#ifndef DOUBLING
#define DOUBLING 0
#endif

static std::vector<int32_t> parent, folder_children;
static std::vector<std::vector<int32_t>> children;
static int32_t next_node = 0, folder_count = 0;

static void build(int32_t node, int32_t order, int32_t up) {
  parent[node] = up;
  if (order <= 0) return;
  folder_count++;
  children[node].resize(order);
  for (int32_t i = 0; i < order; i++) {
    int32_t r = order - i, child = ++next_node;
    children[node][i] = child;
    if (r > (DOUBLING ? 1 : 2)) folder_children[node]++;
    build(child, r - (DOUBLING ? 1 : 2), node);
  }
}

int main() {
  deliverable::reopen_standard_streams("k.in", "k.out");
  int32_t n = 0;
  if (scanf("%" SCNd32, &n) != 1) n = 0;

  // Its capacity, in the manifest: 512 MiB of storage over about 64 bytes per node, under 3n nodes
  // (192 B a file); doubling, about 68 bytes per node, under 4n nodes (272 B a file).
  const int32_t limit = facts::program(DELIVERABLE).max_n;
  if (n > limit) deliverable::refuse("n", n, limit);

  int32_t b, nodes, leaves;
  if (DOUBLING) {
    b = 1;
    if (n > 1)
      for (b = 2; (int32_t(1) << (b - 1)) < n; b++) {}
    nodes = int32_t(1) << b;
    leaves = int32_t(1) << (b - 1);
  } else {
    if (n == 1) {
      printf("1 0\n1 FILE_1\n");
      return 0;
    }
    std::vector<int32_t> s = {1, 1};
    b = 1;
    for (int32_t k = 2; k <= n + 9; k++) {
      s.push_back(s[k - 1] + s[k - 2]);
      if (s[k] >= n) {
        b = k;
        break;
      }
    }
    s.resize(b + 1);
    s.push_back(s[b] + s[b - 1]);
    nodes = s[b + 1];
    leaves = s[b];
  }

  parent.assign(nodes, 0);
  folder_children.assign(nodes, 0);
  children.assign(nodes, {});
  build(0, b, 0);

  // Candidates: file-only folders by item count; equal counts keep insertion order.
  std::multimap<size_t, int32_t> candidates;
  for (int32_t v = DOUBLING ? 1 : 0; v < nodes; v++)
    if (!children[v].empty() && folder_children[v] == 0) candidates.emplace(children[v].size(), v);
  while (!candidates.empty() && leaves >= n) {
    int32_t x = candidates.begin()->second;
    candidates.erase(candidates.begin());
    int32_t left = leaves - (int32_t(children[x].size()) - 1);
    if (left < n) break;
    leaves = left;
    children[x].clear();
    folder_count--;
    int32_t p = parent[x];
    if (--folder_children[p] == 0 && !(DOUBLING && p == 0)) candidates.emplace(children[p].size(), p);
  }

  printf("%" PRId32 " %" PRId32 "\n", b, folder_count - 1);
  std::queue<int32_t> walk;
  walk.push(0);
  int32_t folders_named = 0, files_named = 0;
  std::vector<std::pair<bool, int32_t>> items;  // (is folder, number)
  while (!walk.empty()) {
    int32_t u = walk.front();
    walk.pop();
    items.clear();
    for (int32_t c : children[u]) {
      if (!children[c].empty()) {
        items.emplace_back(true, ++folders_named);
        walk.push(c);
      } else if (files_named < n) {
        items.emplace_back(false, ++files_named);
      }
    }
    printf("%d ", int(items.size()));
    for (auto [folder, number] : items) printf("%s%" PRId32 " ", folder ? "FOLDER_" : "FILE_", number);
    printf("\n");
  }
  return 0;
}
