// Shortest absent word by lengthening every window of the text one letter per level. Entry j of
// the level list is the trie node of the window of length i starting at j; each level adds the
// next letter of every window as a child, and the leftmost window whose node has fewer than k
// children, followed by its smallest missing letter, is an absent word of the shortest length.
//
// Cost: O(n) per level over D levels for an answer of length D; two lists of n + 1 node references.
// Nodes are numbered in one array and their children kept in one array of slots, k per node that
// has children, so that a level's pass reads 4-byte numbers rather than chasing separately
// allocated nodes and child arrays. A level's windows are scanned for the answer only when some
// node of that level was left without all k children.
//
// Capacity: 1,000,000 letters (n read unsigned); k <= 26; with k = 1 an n beyond 1,000,000 is
// refused before its n + 1 letters are written.
//
// Differs: a shortest absent word, but not always the smallest of its length: for "bab" the window
// "b" at 0 lacks "bb" before any window lacks "aa". Written without a line feed; an empty text
// (n = 0) writes nothing, where the reference answers "a".
//
// Tested by: every case of problems/g/cases, in particular bab_tie, random_binary_100, random_k5_300,
// random_k26_20000 (its own words), last_window_only, empty_text, k1_count_beyond_text,
// negative_n, text_1000001_letters; the stress run stress_g (the checker accepts every answer);
// output_unwritable_g.
#include <vector>

#include "level_words.h"

// Node 0 is the root, which is nobody's child, so a child slot holding 0 means "no child".
struct Node {
  uint32_t parent;
  uint32_t children;    // its first slot in child_slots; NO_CHILDREN until its first child
  uint8_t letter;       // letter index of the edge from the parent
  uint8_t child_count;  // k <= 26
};
const uint32_t NO_CHILDREN = UINT32_MAX;

std::vector<Node> nodes;           // in order of creation, so each level's nodes are consecutive
std::vector<uint32_t> child_slots;
uint32_t complete_nodes;           // nodes that got their k-th child during the current level

// The child of v for letter c, created if missing; the first child gives v its k slots.
uint32_t add_child(uint32_t v, uint32_t c) {
  if (nodes[v].children == NO_CHILDREN) {
    nodes[v].children = uint32_t(child_slots.size());
    child_slots.resize(child_slots.size() + k, 0);
  }
  uint32_t& slot = child_slots[nodes[v].children + c];
  if (!slot) {
    slot = uint32_t(nodes.size());
    nodes.push_back({v, NO_CHILDREN, uint8_t(c), 0});
    if (++nodes[v].child_count == k) complete_nodes++;
  }
  return slot;
}

// Writes the word of v followed by v's first missing letter, d + 1 letters in all.
void print_answer(uint32_t v, uint32_t d) {
  text[d + 1] = '\0';
  uint32_t missing = 0;
  if (nodes[v].children != NO_CHILDREN)
    while (missing < k && child_slots[nodes[v].children + missing]) missing++;
  text[d] = char('a' + missing);
  for (uint32_t pos = d; v != 0; v = nodes[v].parent) text[--pos] = char('a' + nodes[v].letter);
  printf("%s", text);
}

int main() {
  read_test();
  nodes.push_back({0, NO_CHILDREN, 0, 0});  // the root
  if (n == 0) return 0;
  check_text(text, strlen(text), n, k, TEXT_CAPACITY);
  std::vector<uint32_t> window(n + 1, 0), next(n + 1, 0);
  uint32_t level_begin = 0;  // the first node of level i (the level's windows' depth)
  for (uint32_t i = 0; i < n; i++) {
    const uint32_t level_end = uint32_t(nodes.size());
    complete_nodes = 0;
    for (uint32_t j = 0; j < n - i; j++) next[j] = add_child(window[j], text[i + j] - 'a');
    // The windows of level i hold every node of level i; when each has all k children none of
    // them is the answer.
    if (complete_nodes < level_end - level_begin)
      for (uint32_t j = 0; j <= n - i; j++)
        if (nodes[window[j]].child_count < k) {
          print_answer(window[j], i);
          return 0;
        }
    window.swap(next);
    level_begin = level_end;
  }
  return 0;
}
