// Opening e.in / e.out and reading n and the values, shared by the solvers that scan with "%d".
// A missing e.in or e.out, or an n beyond the capacity, ends the program with one line on standard
// error and status 1; e.out is created (or emptied) either way, and nothing is written to it.
#pragma once
#include <cstdint>
#include <cstdio>

#include "deliverable.h"

inline void open_files() { deliverable::reopen_standard_streams("e.in", "e.out"); }

// Reads n and then the n values into a[0 .. n - 1]; returns n (values are not read for n <= 0).
inline int32_t read_values(int32_t* a, int32_t capacity) {
  int32_t n = 0;
  scanf("%d", &n);
  if (n > capacity) deliverable::refuse("n", n, capacity);
  for (int i = 0; i < n; i++) scanf("%d", &a[i]);
  return n;
}
