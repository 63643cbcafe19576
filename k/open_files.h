// Opening k.in and k.out for the solvers that reopen the standard streams.
// k.out is created (or emptied) before anything is read; when either file cannot be opened the
// program ends with one line "<deliverable>: cannot open k.in" (or k.out) and status 1.
#pragma once
#include <cstdio>
#include <cstdlib>

inline void open_files() {
  bool in_ok = freopen("k.in", "r", stdin) != nullptr;
  bool out_ok = freopen("k.out", "w", stdout) != nullptr;
  if (!in_ok || !out_ok) {
    fprintf(stderr, "%s: cannot open %s\n", DELIVERABLE, in_ok ? "k.out" : "k.in");
    exit(1);
  }
}
