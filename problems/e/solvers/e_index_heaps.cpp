// e_index_heaps: the longest window of amplitude at most d, by two pointers over indexed heaps. The
// window is held at once in a maximum heap and a minimum heap with position arrays, so the value
// leaving the window is deleted from the middle; the amplitude is the difference of the roots. A
// query stops as soon as no later start can beat the best window. Every deletion writes its two
// heap positions (maximum heap, then minimum heap) as a trace line on standard error.
// Cost: O(n log n) per query, most of it writing the flushed trace; about 17 MB static.
// Capacity: n <= 600,008 (the heaps also take the sentinel a[n]).
// Differs: identical to the reference (LF line ends); n = 0 prints "0 -1" like it. A negative d
// admits no window and prints "0 -1" without a pass (the pass would empty the heaps).
// Tested by: problems/e/cases (trace_worked_example and early_stop_no_trace pin the trace), judge stress e.
#include <cstdint>
#include <cstdio>

#include "facts.h"
#include "read_values.h"

const int LIMIT = facts::program(DELIVERABLE).max_n;  // its capacity, in the manifest
const int MAXN = LIMIT + 2;
const int32_t INF = 1000000000;

int32_t a[MAXN];
int count;  // entries in each heap; both heaps always hold the same elements

template <bool MAX>
struct IndexedHeap {
  int32_t val[MAXN], idx[MAXN], pos[MAXN];  // positions 1 .. count; pos[i]: position of a[i]

  static bool better(int32_t x, int32_t y) { return MAX ? x > y : x < y; }
  void exchange(int p, int p2) {
    int32_t v = val[p]; val[p] = val[p2]; val[p2] = v;
    int32_t i = idx[p]; idx[p] = idx[p2]; idx[p2] = i;
    pos[idx[p]] = p, pos[idx[p2]] = p2;
  }
  int sift_up(int p) {
    while (p > 1 && better(val[p], val[p / 2])) exchange(p, p / 2), p /= 2;
    return p;
  }
  void sift_down(int p) {
    for (;;) {
      int c = p;
      if (2 * p <= count && better(val[2 * p], val[c])) c = 2 * p;
      if (2 * p + 1 <= count && better(val[2 * p + 1], val[c])) c = 2 * p + 1;
      if (c == p) return;
      exchange(p, c), p = c;
    }
  }
  void reset(int i) { val[1] = a[i], idx[1] = i, pos[i] = 1; }
  void place(int i) { val[count] = a[i], idx[count] = i, pos[i] = count, sift_up(count); }
};

IndexedHeap<true> hmax;
IndexedHeap<false> hmin;

void insert(int i) {
  count++;
  hmax.place(i), hmin.place(i);
}

void erase(int i) {
  int pmax = hmax.pos[i], pmin = hmin.pos[i];
  hmax.exchange(pmax, count), hmin.exchange(pmin, count);
  count--;
  hmax.sift_down(hmax.sift_up(pmax)), hmin.sift_down(hmin.sift_up(pmin));
}

// Difference with the 32-bit wrap-around of the target.
int32_t amplitude() { return int32_t(uint32_t(hmax.val[1]) - uint32_t(hmin.val[1])); }

int main() {
  open_files();
  int32_t n = read_values(a, LIMIT), q = 0, d = 0;
  if (n >= 0) a[n] = INF;
  scanf("%d", &q);
  for (int32_t t = 0; t < q; t++) {
    if (scanf("%d", &d) != 1) break;  // no query value left: stop, not q stale answers
    count = 1, hmax.reset(0), hmin.reset(0);
    if (n <= 0 || d < 0) {
      printf("%d %d\n", 0, -1);
      continue;
    }
    int l = 0, r = 0, bestStart = -1, bestEnd = -2, bestLen = 0;
    for (;;) {
      while (r < n && amplitude() <= d) insert(++r);  // r = n inserts the sentinel
      if (r - l > bestLen) bestStart = l, bestEnd = r - 1;
      l++;
      bestLen = bestEnd - bestStart + 1;
      if (n <= bestLen + l) break;
      fprintf(stderr, "%d %d\n", hmax.pos[l - 1], hmin.pos[l - 1]);
      fflush(stderr);
      erase(l - 1);
    }
    printf("%d %d\n", bestStart + 1, bestEnd + 1);
  }
  return 0;
}
