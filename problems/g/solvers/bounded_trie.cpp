// Shortest absent word by a trie of bounded depth (the reference method). L is the least length
// with k^L > n + 1 - L, so some word of length L is absent; every substring of length at most L is
// inserted, the minimum missing depth D of the trie is measured, and a letter-order search stops
// at the first node of depth D - 1 lacking a child: the smallest absent word of length D.
// Built twice: FLAT_TABLE=1 (g_trie_table) keeps all children in one static table, FLAT_TABLE=0
// (g_trie_nodes) allocates every node and its child array.
//
// Cost: at most n·L insertion steps and k slots per node in each walk, the walks recursing L deep;
// memory 1 + n·L nodes at most (g_trie_table: a static 126 MiB table, no allocation).
//
// Capacity: 1,000,009 letters; k <= 26; with k = 1 an n beyond 1,000,009 is refused before its
// n + 1 letters are written. g_trie_table: nodes·k may not exceed the 33,030,144 slots of its table
// (with k = 26 a text of about 800,000 letters can outgrow it).
//
// Differs: the reference; g_trie_nodes is identical to it (no table limit).
//
// Tested by: every case of problems/g/cases, in particular bab_tie, only_bb_absent, one_word_missing,
// last_window_only, empty_text, empty_alphabet, k1_negative_n, k1_count_beyond_text_signed,
// negative_n, table_exactly_full, table_one_node_over, text_1000009_letters, text_1000010_letters;
// the stress run stress_g (the checker accepts every answer); output_unwritable_g.
#include <algorithm>
#include <cstring>
#include <vector>

#include "text_input.h"

const int32_t TEXT_CAPACITY = facts::program(DELIVERABLE).text_limit;  // its capacity, in the manifest
const int32_t NO_DEPTH = TEXT_CAPACITY + 1;  // survives only for an empty alphabet
constexpr auto SCAN = text_scan("%d%d", TEXT_CAPACITY);  // "%d%d%<capacity>s"
static_assert(bool(FLAT_TABLE) == facts::program(DELIVERABLE).flat_table,
              "the build's FLAT_TABLE must agree with the manifest's flat_table");

char text[TEXT_CAPACITY + 1];
int32_t n, k;

#if FLAT_TABLE
const int64_t TABLE_SLOTS = facts::program(DELIVERABLE).table_slots;  // in the manifest
int32_t child_table[TABLE_SLOTS];  // children of node v at v·k .. v·k + k - 1; 0 = none
int32_t node_count;                // the root is node 0, so 0 never names a child
typedef int32_t Node;
const Node NONE = 0;

Node new_node() {
  if (int64_t(node_count + 1) * k > TABLE_SLOTS)
    deliverable::fail("child table of %d nodes x %d slots exceeds the limit of %" PRId64, node_count + 1, k,
                      TABLE_SLOTS);
  return node_count++;
}
Node child(Node v, int c) { return child_table[int64_t(v) * k + c]; }
void set_child(Node v, int c, Node w) { child_table[int64_t(v) * k + c] = w; }
char* const answer = text;  // the text is not needed once the trie is built
#else
struct TrieNode {
  std::vector<TrieNode*> child;
};
typedef TrieNode* Node;
const Node NONE = nullptr;

Node new_node() { return new TrieNode{std::vector<TrieNode*>(std::max(k, 0), nullptr)}; }
Node child(Node v, int c) { return v->child[c]; }
void set_child(Node v, int c, Node w) { v->child[c] = w; }
char answer[TEXT_CAPACITY + 1];  // zero: the word ends where nothing was written
#endif

// Least L >= 1 with k^L > n + 1 - L, the power taken in 32-bit arithmetic.
int32_t depth_bound() {
  uint32_t power = 1;
  for (int32_t length = 1;; length++) {
    power *= uint32_t(k);
    if (int32_t(power) > n + 1 - length) return length;
  }
}

// Length of the shortest word, read from v, that is not a path of the trie.
int32_t missing_depth(Node v) {
  int32_t depth = NO_DEPTH;
  for (int c = 0; c < k; c++) {
    Node w = child(v, c);
    depth = std::min(depth, w == NONE ? 1 : 1 + missing_depth(w));
  }
  return depth;
}

// Letter-order search below v for the first missing child at depth target - 1; prints and ends.
void search(Node v, int32_t depth, int32_t target) {
  if (depth >= target) return;
  for (int c = 0; c < k; c++) {
    answer[depth] = char('a' + c);
    Node w = child(v, c);
    if (w == NONE) {
#if FLAT_TABLE
      answer[target] = '\0';
#endif
      printf("%s\n", answer);
      exit(0);
    }
    search(w, depth + 1, target);
  }
}

int main() {
  deliverable::reopen_standard_streams("g.in", "g.out");
  if (scanf(SCAN.text, &n, &k, text) == 3 && strlen(text) == size_t(TEXT_CAPACITY))
    check_text_fits(TEXT_CAPACITY);
  check_alphabet(k);
  if (k == 1) {
    check_count(n, TEXT_CAPACITY);
    for (int64_t i = 0; i <= n; i++) putchar('a');
    putchar('\n');
    return 0;
  }
  check_text(text, strlen(text), n, k, TEXT_CAPACITY);
  int32_t bound = n > 0 ? depth_bound() : 0;  // nothing is inserted when n <= 0
  Node root = new_node();
  for (int32_t i = 0; i < n; i++) {
    Node v = root;
    for (int32_t p = i; p < n && p < i + bound; p++) {
      int c = text[p] - 'a';
      Node w = child(v, c);
      if (w == NONE) {
        w = new_node();
        set_child(v, c, w);
      }
      v = w;
    }
  }
  search(root, 0, missing_depth(root));
  return 0;
}
