// Opening e.in / e.out and reading n and the values, shared by the solvers that scan with "%d".
// A missing e.in or an n beyond the capacity ends the program with one line on standard error and
// status 1; e.out is created (or emptied) either way, and nothing is written to it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline void open_files() {
  bool in_ok = freopen("e.in", "r", stdin) != nullptr;
  freopen("e.out", "w", stdout);
  if (!in_ok) {
    fprintf(stderr, DELIVERABLE ": cannot open e.in\n");
    exit(1);
  }
}

// Reads n and then the n values into a[0 .. n - 1]; returns n (values are not read for n <= 0).
inline int32_t read_values(int32_t* a, int32_t capacity) {
  int32_t n = 0;
  scanf("%d", &n);
  if (n > capacity) {
    fprintf(stderr, DELIVERABLE ": n = %d exceeds the limit of %d\n", n, capacity);
    exit(1);
  }
  for (int i = 0; i < n; i++) scanf("%d", &a[i]);
  return n;
}
