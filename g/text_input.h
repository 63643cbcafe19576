// Opening g.in / g.out and refusing a test that a solver could not hold or index safely.
// Every refusal is one line "<deliverable>: <reason>" on standard error and exit status 1,
// written before anything reaches g.out.
#pragma once
#include <cctype>
#include <cinttypes>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

const int64_t ALPHABET_LIMIT = 26;

[[noreturn]] inline void refuse(const char* format, ...) {
  va_list args;
  va_start(args, format);
  fprintf(stderr, "%s: ", DELIVERABLE);
  vfprintf(stderr, format, args);
  fputc('\n', stderr);
  va_end(args);
  exit(1);
}

// g.out is created (or emptied) even when g.in is missing.
inline void open_files() {
  bool have_input = freopen("g.in", "r", stdin) != nullptr;
  freopen("g.out", "w", stdout);
  if (!have_input) refuse("cannot open g.in");
}

// Called after a "%<capacity>s" scan that filled the buffer: the rest of the same token is the
// part of the text that did not fit.
inline void check_text_fits(size_t capacity) {
  size_t rest = 0;
  for (int c = getchar(); c != EOF && !isspace(c); c = getchar()) rest++;
  if (rest > 0) refuse("text of %zu letters exceeds the limit of %zu", capacity + rest, capacity);
}

// There are only 26 lower-case letters; a larger alphabet would need child arrays the letters
// cannot address.
inline void check_alphabet(int64_t k) {
  if (k > ALPHABET_LIMIT) refuse("k = %" PRId64 " exceeds the limit of %" PRId64, k, ALPHABET_LIMIT);
}

// The one-letter answer is n + 1 letters long; a text of n letters cannot be longer than the
// buffer, so a larger n is refused rather than answered with gigabytes of output.
inline void check_count(int64_t n, int64_t capacity) {
  if (n > capacity) refuse("n = %" PRId64 " exceeds the limit of %" PRId64, n, capacity);
}

// The solvers index a child array by s[i] - 'a' for i < n: the text must hold n letters, each
// among the first k. capacity < 0: no fixed text buffer.
inline void check_text(const char* s, size_t length, int64_t n, int64_t k, int64_t capacity) {
  if (capacity >= 0 && n > capacity)
    refuse("n = %" PRId64 " exceeds the limit of %" PRId64, n, capacity);
  if (n > 0 && length < size_t(n))
    refuse("text ends after %zu letters, before n = %" PRId64, length, n);
  for (int64_t i = 0; i < n; i++) {
    unsigned char c = s[i];
    if (c < 'a' || c - 'a' >= k) {
      if (isgraph(c)) refuse("s[%" PRId64 "] = '%c' is not among the first %" PRId64 " letters", i, c, k);
      refuse("s[%" PRId64 "] = byte %d is not among the first %" PRId64 " letters", i, c, k);
    }
  }
}
