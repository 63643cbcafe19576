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
#include "facts.h"

const int64_t ALPHABET_LIMIT = facts::program(DELIVERABLE).alphabet_limit;  // in the manifest

// A scanf format: prefix, then "%<width>s", a token of at most width characters, so that a text
// buffer's scan is written with the buffer's capacity rather than a second copy of it.
template <size_t N>
struct ScanFormat {
  char text[N + 21] = {};
};

template <size_t N>
constexpr ScanFormat<N> text_scan(const char (&prefix)[N], int64_t width) {
  ScanFormat<N> f;
  size_t at = 0;
  for (; prefix[at]; at++) f.text[at] = prefix[at];
  f.text[at++] = '%';
  char digits[20];
  int count = 0;
  do digits[count++] = char('0' + width % 10); while ((width /= 10) > 0);
  while (count > 0) f.text[at++] = digits[--count];
  f.text[at] = 's';
  return f;
}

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
