// The refusals every problem g solver makes before it touches a test it could not hold or index
// safely: a text beyond the buffer, an alphabet beyond 'z', a one-letter answer beyond any text, a
// text shorter than n or with a letter outside the first k. Each is one line "<program>: <reason>"
// on standard error and status 1, before anything reaches g.out.
#pragma once
#include <cctype>
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "deliverable.h"

const int64_t ALPHABET_LIMIT = 26;

// Called after a "%<capacity>s" scan that filled the buffer: the rest of the same token is the
// part of the text that did not fit.
inline void check_text_fits(size_t capacity) {
  size_t rest = 0;
  for (int c = getchar(); c != EOF && !isspace(c); c = getchar()) rest++;
  if (rest > 0) deliverable::fail("text of %zu letters exceeds the limit of %zu", capacity + rest, capacity);
}

// There are only 26 lower-case letters; a larger alphabet would need child arrays the letters
// cannot address.
inline void check_alphabet(int64_t k) {
  if (k > ALPHABET_LIMIT) deliverable::refuse("k", k, ALPHABET_LIMIT);
}

// The one-letter answer is n + 1 letters long; a text of n letters cannot be longer than the
// buffer, so a larger n is refused rather than answered with gigabytes of output.
inline void check_count(int64_t n, int64_t capacity) {
  if (n > capacity) deliverable::refuse("n", n, capacity);
}

// The solvers index a child array by s[i] - 'a' for i < n: the text must hold n letters, each
// among the first k, and n must be within the solver's capacity.
inline void check_text(const char* s, size_t length, int64_t n, int64_t k, int64_t capacity) {
  check_count(n, capacity);
  if (n > 0 && length < size_t(n))
    deliverable::fail("text ends after %zu letters, before n = %" PRId64, length, n);
  for (int64_t i = 0; i < n; i++) {
    unsigned char c = s[i];
    if (c < 'a' || c - 'a' >= k) {
      if (isgraph(c))
        deliverable::fail("s[%" PRId64 "] = '%c' is not among the first %" PRId64 " letters", i, c, k);
      deliverable::fail("s[%" PRId64 "] = byte %d is not among the first %" PRId64 " letters", i, c, k);
    }
  }
}
