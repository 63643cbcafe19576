// e_minmax_queue: the longest window of amplitude at most d, by two pointers over a minimum/maximum
// queue. The window lives in a queue made of two stacks whose entries carry the running minimum
// and maximum below them, so the window's amplitude costs two reads; no preprocessing.
// Cost: O(n) amortised per query; about 16.8 MB static.
// Capacity: n <= 600,010.
// Differs: identical to the reference (ties to the smallest start, LF line ends) except n = 0,
// which prints "1 0" (the untouched best window) where the reference prints "0 -1". An empty stack
// counts as 1,000,000,000 for the minimum and -1,000,000,000 for the maximum, so values beyond
// that range read as too far apart.
// Tested by: problems/e/cases (empty_sequence, values_beyond_sentinels), judge stress e,
// tests/stress/broken_solver.sh (a copy with its tie rule turned round is caught).
#include <cstdint>
#include <cstdio>

#include "facts.h"
#include "read_values.h"

const int MAXN = facts::program(DELIVERABLE).max_n;  // its capacity, in the manifest
// The empty queue's minimum and maximum: the manifest's value bound (values beyond it are outside
// this method).
const int32_t INF = int32_t(facts::program(DELIVERABLE).value_bound);

int32_t a[MAXN];

struct MinMaxStack {
  int32_t v[MAXN], mn[MAXN], mx[MAXN];  // mn[i], mx[i]: smallest and largest of v[0 .. i]
  int size = 0;

  void push(int32_t x) {
    v[size] = x;
    mn[size] = size == 0 || x < mn[size - 1] ? x : mn[size - 1];
    mx[size] = size == 0 || x > mx[size - 1] ? x : mx[size - 1];
    size++;
  }
  int32_t pop() { return size > 0 ? v[--size] : INF; }
  bool empty() const { return size == 0; }
  int32_t top_min() const { return empty() ? INF : mn[size - 1]; }
  int32_t top_max() const { return empty() ? -INF : mx[size - 1]; }
};

// New values go on B; the oldest is on top of F, or at the bottom of B when F is empty.
struct MinMaxQueue {
  MinMaxStack F, B;

  void push(int32_t x) { B.push(x); }
  void pop_front() {
    if (F.empty())
      while (!B.empty()) F.push(B.pop());
    if (!F.empty()) F.pop();
  }
  int32_t max() const { return F.top_max() > B.top_max() ? F.top_max() : B.top_max(); }
  int32_t min() const { return F.top_min() < B.top_min() ? F.top_min() : B.top_min(); }
  // Difference with the 32-bit wrap-around of the target; the empty queue gives -2,000,000,000.
  int32_t amplitude() const { return int32_t(uint32_t(max()) - uint32_t(min())); }
};

MinMaxQueue window;

int main() {
  open_files();
  int32_t n = read_values(a, MAXN), q = 0, d = 0;
  scanf("%d", &q);
  for (int32_t t = 0; t < q; t++) {
    if (scanf("%d", &d) != 1) break;  // no query value left: stop, not q stale answers
    int bs = 0, be = 0;  // best window a[bs .. be - 1]
    for (int l = 0, r = 0; l < n; l++) {
      while (window.amplitude() <= d && r < n) window.push(a[r++]);
      int e = window.amplitude() <= d ? r : r - 1;
      if (e - l > be - bs) bs = l, be = e;
      window.pop_front();
    }
    printf("%d %d\n", bs + 1, be);
  }
  return 0;
}
