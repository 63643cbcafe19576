// e_op_tree: the longest window of amplitude at most d, by two pointers over two segment-tree
// objects of one kind, each carrying its combining operation (called through a function pointer)
// and that operation's identity: one built with maximum, one with minimum. Leaf i is node n - 1 + i
// and node i has children 2i + 1 and 2i + 2, which works for any n.
// Cost: O(n) to build, O(n log n) per query, no early stop; about 12 MB static.
// Capacity: n <= 600,000.
// Differs: a later window of the greatest length replaces an earlier one, so ties go to the
// largest start where the reference takes the smallest; n = 0 prints "1 0" where the reference
// prints "0 -1". Every fold starts from the identity (1,000,000,000 for the minimum,
// -1,000,000,000 for the maximum), so values beyond that range read as too far apart and the
// windows come out shorter.
// Tested by: problems/e/cases (tie_first_window, alternating_ties, values_beyond_sentinels), judge stress e.
#include <cstdint>
#include <cstdio>

#include "facts.h"
#include "read_values.h"

const int MAXN = facts::program(DELIVERABLE).max_n;  // its capacity, in the manifest
// The empty value of the minimum and maximum trees: the manifest's value bound (values beyond it
// are outside this method).
const int32_t INF = int32_t(facts::program(DELIVERABLE).value_bound);

int32_t a[MAXN];

using Op = int32_t (*)(int32_t, int32_t);

int32_t op_min(int32_t x, int32_t y) { return y <= x ? y : x; }
int32_t op_max(int32_t x, int32_t y) { return y >= x ? y : x; }

struct OpTree {
  int32_t t[2 * MAXN];
  int n;
  Op op;
  int32_t identity;

  void build(const int32_t* src, int size, Op f, int32_t id) {
    n = size < 0 ? 0 : size, op = f, identity = id;  // a negative count builds an empty tree
    for (int i = 0; i < n; i++) t[n - 1 + i] = src[i];
    for (int i = n - 2; i >= 0; i--) t[i] = op(t[2 * i + 1], t[2 * i + 2]);
  }
  // Fold over the leaves lo .. hi (inclusive), 0 <= lo. The node numbers stay non-negative, and
  // both are at least 1 where they move up, so the parity tests and halvings are done unsigned,
  // without the sign corrections of % and / (the same numbers).
  int32_t query(int lo, int hi) const {
    int32_t acc = identity;
    lo += n - 1, hi += n - 1;
    if (lo > hi) return acc;
    for (;;) {
      if ((lo & 1) == 0) acc = op(acc, t[lo++]);  // a right child, or the root
      if ((hi & 1) == 1) acc = op(acc, t[hi--]);  // a left child
      if (lo > hi) break;
      lo = int(unsigned(lo - 1) / 2), hi = int(unsigned(hi - 1) / 2);
      if (lo > hi) break;
    }
    return acc;
  }
};

OpTree tmin, tmax;

int main() {
  open_files();
  int32_t n = read_values(a, MAXN), q = 0, d = 0;
  tmin.build(a, n, op_min, INF);
  tmax.build(a, n, op_max, -INF);
  scanf("%d", &q);
  for (int32_t t = 0; t < q; t++) {
    if (scanf("%d", &d) != 1) break;  // no query value left: stop, not q stale answers
    int bestStart = 0, bestEnd = 0, bestLen = 0;  // best window a[bestStart .. bestEnd - 1]
    for (int l = 0, r = 1; l < n; l++) {
      while (r < n) {
        int32_t mx = tmax.query(l, r), mn = tmin.query(l, r);
        if (int32_t(uint32_t(mx) - uint32_t(mn)) > d) break;  // 32-bit wrap-around of the target
        r++;
      }
      if (r - l >= bestLen) bestStart = l, bestEnd = r, bestLen = r - l;
    }
    printf("%d %d\n", bestStart + 1, bestEnd);
  }
  fclose(stdin);
  fclose(stdout);
  return 0;
}
