// Shortest absent word by growing the substring trie one depth at a time. Each node carries the
// start positions of its word; a depth is processed in letter order, every occurrence adding its
// next letter as a child, and the first node left with fewer than k children is the prefix of the
// lexicographically smallest absent word (every word of that depth exists, so the level is complete).
//
// Cost: O(n + k·nodes) per depth over D depths for an answer of length D; a processed node drops
// its lists, so about n occurrences are live per depth.
//
// Capacity: 1,000,000 letters (n read unsigned); k <= 26; with k = 1 an n beyond 1,000,000 is
// refused before its n + 1 letters are written.
//
// Differs: the reference's word, written without a line feed; an empty text (n = 0) writes nothing,
// where the reference answers "a".
//
// Tested by: every case of problems/g/cases, in particular bab_tie, only_bb_absent, one_word_missing,
// last_window_only, empty_text, k1_empty_text, k1_count_beyond_text, negative_n,
// text_1000001_letters; the stress run stress_g (identical to the reference, line ends aside);
// output_unwritable_g.
#include <vector>

#include "level_words.h"

struct Node {
  uint8_t letter;  // letter index of the edge from the parent
  uint32_t child_count;
  Node* parent;
  std::vector<Node*> children;  // empty until the first child, then k entries
  std::vector<uint32_t> occurrences;
};

Node* add_child(Node* v, uint32_t c) {
  if (v->children.empty()) v->children.assign(k, nullptr);
  Node*& slot = v->children[c];
  if (!slot) {
    slot = new Node{uint8_t(c), 0, v, {}, {}};
    v->child_count++;
  }
  return slot;
}

int main() {
  read_test();
  Node* root = new Node{0, 0, nullptr, {}, {}};
  if (n == 0) return 0;
  check_text(text, strlen(text), n, k, TEXT_CAPACITY);
  for (uint32_t p = 0; p < n; p++) root->occurrences.push_back(p);
  std::vector<Node*> level{root}, next;
  next.reserve(n + 1);
  for (uint32_t d = 0; d < n; d++) {
    for (Node* v : level) {
      for (uint32_t p : v->occurrences)
        if (p < n - d) add_child(v, text[p + d] - 'a')->occurrences.push_back(p);
      if (v->child_count != k) {
        print_answer(v, d);
        return 0;
      }
      next.insert(next.end(), v->children.begin(), v->children.end());
      std::vector<Node*>().swap(v->children);
      std::vector<uint32_t>().swap(v->occurrences);
    }
    level.swap(next);
    next.clear();
  }
  return 0;
}
