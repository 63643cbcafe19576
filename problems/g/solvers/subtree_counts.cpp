// Shortest absent word by one insertion pass per length over a trie whose nodes count the
// insertions that created them or something below them. Pass i inserts every window of length i;
// the first i whose distinct windows fall short of k times those of length i - 1 is the answer's
// length, and the descent follows the first child, in letter order, whose count shows an
// incomplete subtree, ending with the first missing letter: the smallest absent word.
//
// Cost: about n·D²/2 node visits for an answer of length D; one node per distinct substring of
// length at most D, all in one pool reserved up front for the most nodes the passes can create.
//
// Capacity: the text is a growable string, but n is refused beyond the node budget below; k <= 26;
// the one-letter answer is refused beyond the problem's longest text, 1,000,009 letters.
//
// Differs: identical to the reference, but an empty text (n = 0, k >= 2) stops at the main-flow
// assertion where the reference answers "a".
//
// Tested by: every case of problems/g/cases, in particular assert_empty_text, node_budget_at_limit,
// node_budget_one_over, k1_count_beyond_text, k1_empty_text, negative_n, bab_tie, only_bb_absent,
// one_word_missing; the stress run stress_g (identical to the reference); output_unwritable_g.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "text_input.h"

// The assertion stops' expression, file and lines are fixed by the program's contract, not taken
// from this source. The case assert_empty_text pins the main-flow stop (line 80, n = 0); no case
// reaches the descent's stop (line 49): k = 0 with a text is refused at its first letter.
const char* const ASSERTION = "false";
const char* const ASSERTION_FILE = "g_subtree_counts";
const int MAIN_FLOW_LINE = 80, DESCENT_LINE = 49;

[[noreturn]] void assertion_stop(int line) { deliverable::assertion_stop(ASSERTION, ASSERTION_FILE, line); }

const uint32_t LONGEST_TEXT = facts::program(DELIVERABLE).text_limit;  // in the manifest
// Node pool: 4k + 4 B per node, < (2k - 1)/(k - 1) nodes per letter, 221 B at k = 26: 512 MiB / 221 B
const uint32_t NODE_BUDGET_LETTERS = 2429280;

uint32_t n, k;
std::string s;

// The trie in one pool: node v's count at count[v] (insertions that created v or a node below
// it), its child for letter c at child[v·k + c]. The root is node 0, nobody's child, so 0 in a
// child slot means no child.
std::vector<uint32_t> child, count;
std::vector<uint32_t> path;  // the nodes of the window being inserted, root first

// The most nodes the passes can create: the root and, per length l, at most min(k^l, n + 1 - l),
// up to the least l with k^l > n + 1 - l, where the passes stop at the latest. The levels before
// it hold fewer than k/(k - 1) times its k^(l - 1) <= n words, the last one at most n.
uint64_t node_bound() {
  uint64_t nodes = 1, power = 1;
  for (uint64_t l = 1; l <= n; l++) {
    power *= k;
    uint64_t windows = n + 1 - l;
    nodes += std::min(power, windows);
    if (power > windows) break;
  }
  return nodes;
}

uint32_t new_node() {
  child.insert(child.end(), k, 0);
  count.push_back(0);
  return uint32_t(count.size() - 1);
}

// Counting insertion of the window [j, j + i): walks from the root, creating missing nodes; every
// node on the path down to the deepest one created gains one.
void insert(uint32_t j, uint32_t i) {
  uint32_t v = 0, deepest = 0;
  bool created = false;
  path[0] = 0;
  for (uint32_t t = 0; t < i; t++) {
    size_t slot = size_t(v) * k + uint32_t(s[j + t] - 'a');
    uint32_t w = child[slot];
    if (!w) {
      w = new_node();
      child[slot] = w;
      created = true;
      deepest = t + 1;
    }
    path[t + 1] = v = w;
  }
  if (created)
    for (uint32_t t = 0; t <= deepest; t++) count[path[t]]++;
}

// Below v the words of the answer's length number a when complete, over b shorter ones.
std::string descend(uint32_t v, uint32_t a, uint32_t b) {
  if (k == 0) assertion_stop(DESCENT_LINE);
  a /= k;
  b /= k;
  for (uint32_t c = 0; c < k; c++) {
    uint32_t w = child[size_t(v) * k + c];
    if (!w) return std::string(1, char('a' + c));
    if (count[w] - b != a) return char('a' + c) + descend(w, a, b);
  }
  assertion_stop(DESCENT_LINE);
}

int main() {
  deliverable::reopen_standard_streams("g.in", "g.out");
  std::cin >> n >> k >> s;
  check_alphabet(k);
  if (k == 1) {
    check_count(n, LONGEST_TEXT);
    std::cout << std::string(uint32_t(n + 1), 'a') << '\n';  // n + 1 wraps as 32-bit
    return 0;
  }
  if (n == 0) assertion_stop(MAIN_FLOW_LINE);
  check_text(s.data(), s.size(), n, k, NODE_BUDGET_LETTERS);
  uint64_t nodes = node_bound();
  child.reserve(nodes * k);
  count.reserve(nodes);
  new_node();  // the root
  uint32_t previous_total = 0, previous_new = 1, i = 1;
  for (;;) {
    path.resize(size_t(i) + 1);
    for (uint32_t j = 0; j + i <= n; j++) insert(j, i);
    uint32_t fresh = count[0] - previous_total;
    if (fresh != k * previous_new) break;
    previous_total = count[0];
    previous_new = fresh;
    if (++i > n) assertion_stop(MAIN_FLOW_LINE);
  }
  std::cout << descend(0, k * previous_new, previous_total) << '\n';
  return 0;
}
