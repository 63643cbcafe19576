// What the two level-by-level solvers share: the text buffer, which later holds the answer, the
// unsigned reading with its refusals and the one-letter answer, and the spelling of the answer from
// a trie node up its parent links (g_window_levels numbers its nodes, so it spells the answer the
// same way over its own arrays). Both write without a line feed.
#pragma once
#include <cstring>

#include "text_input.h"

const uint32_t TEXT_CAPACITY = facts::program(DELIVERABLE).text_limit;  // its capacity, in the manifest
constexpr auto SCAN = text_scan("%u %u ", TEXT_CAPACITY);  // "%u %u %<capacity>s"

char text[TEXT_CAPACITY + 1];
uint32_t n, k;

// Reads "n k s"; a one-letter alphabet is answered at once with n + 1 letters 'a' and ends the run.
inline void read_test() {
  deliverable::reopen_standard_streams("g.in", "g.out");
  if (scanf(SCAN.text, &n, &k, text) == 3 && strlen(text) == TEXT_CAPACITY)
    check_text_fits(TEXT_CAPACITY);
  check_alphabet(k);
  if (k == 1) {
    check_count(n, TEXT_CAPACITY);
    for (uint32_t i = 0, count = n + 1; i < count; i++) putchar('a');  // n + 1 wraps as 32-bit
    exit(0);
  }
}

// Writes the word of v followed by v's first missing letter, d + 1 letters in all.
template <class Node>
void print_answer(const Node* v, uint32_t d) {
  text[d + 1] = '\0';
  uint32_t missing = 0;
  while (missing < v->children.size() && v->children[missing]) missing++;
  text[d] = char('a' + missing);
  for (uint32_t pos = d; v->parent; v = v->parent) text[--pos] = char('a' + v->letter);
  printf("%s", text);
}
