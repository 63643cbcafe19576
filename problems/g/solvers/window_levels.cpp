// Shortest absent word by lengthening every window of the text one letter per level. Entry j of
// the level list is the trie node of the window of length i starting at j; each level adds the
// next letter of every window as a child, and the leftmost window whose node has fewer than k
// children, followed by its smallest missing letter, is an absent word of the shortest length.
//
// Cost: O(n) per level over D levels for an answer of length D; two lists of n + 1 node references.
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

struct Node {
  uint8_t letter;  // letter index of the edge from the parent
  uint32_t child_count;
  Node* parent;
  std::vector<Node*> children;  // empty until the first child, then k entries
};

void add_child(Node* v, uint32_t c) {
  if (v->children.empty()) v->children.assign(k, nullptr);
  if (!v->children[c]) {
    v->children[c] = new Node{uint8_t(c), 0, v, {}};
    v->child_count++;
  }
}

int main() {
  read_test();
  Node* root = new Node{0, 0, nullptr, {}};
  if (n == 0) return 0;
  check_text(text, strlen(text), n, k, TEXT_CAPACITY);
  std::vector<Node*> window(n + 1, root), next(n + 1, nullptr);
  for (uint32_t i = 0; i < n; i++) {
    for (uint32_t j = 0; j < n - i; j++) add_child(window[j], text[i + j] - 'a');
    for (uint32_t j = 0; j <= n - i; j++)
      if (window[j]->child_count < k) {
        print_answer(window[j], i);
        return 0;
      }
    for (uint32_t j = 0; j < n - i; j++) next[j] = window[j]->children[text[i + j] - 'a'];
    window.swap(next);
  }
  return 0;
}
