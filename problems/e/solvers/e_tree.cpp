// e_tree_rescan, e_tree_extend: the longest window of amplitude at most d, by two pointers over
// bottom-up minimum and maximum segment trees (2^20 leaves, built once). Built twice:
//   EXTEND=0, e_tree_rescan: every candidate end is tested with a full tree query over the
//     window; every start is visited.
//   EXTEND=1, e_tree_extend: one tree query per start, then the running minimum and maximum are
//     updated value by value; stops once no later start can give a longer window.
// Cost: O(n log n) per query (rescan); O(n + s log n) per query for s starts visited (extend); two
// trees of 8 MB.
// Capacity: n <= 600,000.
// Differs: identical to the reference (ties to the smallest start, n = 0 prints "0 -1", LF line
// ends).
// Tested by: problems/e/cases (every case), judge stress e.
#include <cstdint>
#include <cstdio>

#include "facts.h"
#include "read_values.h"

const int MAXN = facts::program(DELIVERABLE).max_n;  // its capacity, in the manifest
const int LEAVES = 1 << 20;
const int32_t INF = 1000000000;

int32_t a[MAXN];
int32_t TMIN[2 * LEAVES], TMAX[2 * LEAVES];  // node i has children 2i, 2i + 1; leaf i is LEAVES + i

void build(int n) {
  for (int i = 0; i < n; i++) TMIN[LEAVES + i] = TMAX[LEAVES + i] = a[i];
  for (int i = n > 0 ? n : 0; i < LEAVES; i++) TMIN[LEAVES + i] = INF, TMAX[LEAVES + i] = -INF;
  for (int i = LEAVES - 1; i >= 1; i--) {
    TMIN[i] = TMIN[2 * i] < TMIN[2 * i + 1] ? TMIN[2 * i] : TMIN[2 * i + 1];
    TMAX[i] = TMAX[2 * i] > TMAX[2 * i + 1] ? TMAX[2 * i] : TMAX[2 * i + 1];
  }
}

struct MaxMin {
  int32_t mx, mn;
  void fold(int32_t hi, int32_t lo) {
    if (hi > mx) mx = hi;
    if (lo < mn) mn = lo;
  }
  // Difference with the 32-bit wrap-around of the target.
  int32_t amplitude() const { return int32_t(uint32_t(mx) - uint32_t(mn)); }
};

// Maximum and minimum over the leaves lo .. hi (inclusive).
MaxMin query(int lo, int hi) {
  MaxMin m{a[lo], a[lo]};
  int L = lo + LEAVES, R = hi + LEAVES;
  for (; L < R; L >>= 1, R >>= 1) {
    if (L & 1) m.fold(TMAX[L], TMIN[L]), L++;
    if (!(R & 1)) m.fold(TMAX[R], TMIN[R]), R--;
  }
  if (L == R) m.fold(TMAX[L], TMIN[L]);
  return m;
}

int main() {
  open_files();
  int32_t n = read_values(a, MAXN), q = 0, d = 0;
  build(n);
  scanf("%d", &q);
  for (int32_t t = 0; t < q; t++) {
    if (scanf("%d", &d) != 1) break;  // no query value left: stop, not q stale answers
    int bestStart = -1, bestEnd = -2;
    if (!EXTEND) {
      for (int j = 0, r = 1; j < n; j++) {  // r: first index past the window
        MaxMin m = query(j, r > j ? r : j);
        if (r < n && m.amplitude() <= d)
          do m = query(j, ++r); while (r < n && m.amplitude() <= d);
        if (r - j > bestEnd - bestStart + 1) bestStart = j, bestEnd = r - 1;
      }
    } else {
      for (int k = 0, j = 1, c = 0; c + k < n; k++) {  // j: first index past the window
        MaxMin m = query(k, j);
        while (j < n && m.amplitude() <= d)
          if (++j < n) m.fold(a[j], a[j]);
        if (j - k > c) bestStart = k, bestEnd = j - 1;
        c = bestEnd - bestStart + 1;
      }
    }
    printf("%d %d\n", bestStart + 1, bestEnd + 1);
  }
  return 0;
}
