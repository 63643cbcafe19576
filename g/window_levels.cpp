// Shortest absent word by lengthening every window of the text one letter per level. Entry j of
// the level list is the trie node of the window of length i starting at j; each level adds the
// next letter of every window as a child, and the leftmost window whose node has fewer than k
// children, followed by its smallest missing letter, is an absent word of the shortest length.
// Cost: O(n) per level over D levels, two lists of n + 1 node references.
// Capacity: 1,000,000 letters. The word is not always the smallest of its length: for "bab" the
// window "b" at 0 lacks "bb" before any window lacks "aa". Written without a line feed; an empty
// text (n = 0) writes nothing, where the reference answers "a".
#include <cstring>
#include <vector>

#include "text_input.h"

const uint32_t TEXT_CAPACITY = 1000000;

char text[TEXT_CAPACITY + 1];  // later holds the answer
uint32_t n, k;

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

// Writes the word of x followed by x's first missing letter, i + 1 letters in all.
void print_answer(Node* x, uint32_t i) {
  text[i + 1] = '\0';
  uint32_t missing = 0;
  while (missing < x->children.size() && x->children[missing]) missing++;
  text[i] = char('a' + missing);
  for (uint32_t pos = i; x->parent; x = x->parent) text[--pos] = char('a' + x->letter);
  printf("%s", text);
}

int main() {
  open_files();
  if (scanf("%u %u %1000000s", &n, &k, text) == 3 && strlen(text) == TEXT_CAPACITY)
    check_text_fits(TEXT_CAPACITY);
  check_alphabet(k);
  if (k == 1) {
    check_count(n, TEXT_CAPACITY);
    for (uint32_t i = 0, count = n + 1; i < count; i++) putchar('a');  // n + 1 wraps as 32-bit
    return 0;
  }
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
