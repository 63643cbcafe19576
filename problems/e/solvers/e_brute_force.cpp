// e_brute_force: the longest window of amplitude at most d, by extending every start value by value
// with a running minimum and maximum until the amplitude exceeds d or the sequence ends; no
// auxiliary structure.
// Cost: per query the sum of the scanned window lengths, up to n^2 / 2 when d covers the whole
// sequence; 2.4 MB static.
// Capacity: n <= 600,000.
// Differs: identical to the reference (ties to the smallest start, LF line ends) except n = 0,
// which prints "1 1" (the untouched best window) where the reference prints "0 -1".
// Tested by: problems/e/cases (empty_sequence pins n = 0), judge stress e.
#include <cstdint>
#include <cstdio>

#include "facts.h"
#include "read_values.h"

const int MAXN = facts::program(DELIVERABLE).max_n;  // its capacity, in the manifest

int32_t a[MAXN];

int main() {
  open_files();
  int32_t n = read_values(a, MAXN), q = 0, d = 0;
  scanf("%d", &q);
  for (int32_t t = 0; t < q; t++) {
    if (scanf("%d", &d) != 1) break;  // no query value left: stop, not q stale answers
    int bs = 0, be = 0;  // best window a[bs .. be]
    for (int j = 0; j < n; j++) {
      int32_t mx = a[j], mn = a[j];
      int k = j;
      for (;;) {
        if (a[k] > mx) mx = a[k];
        if (a[k] < mn) mn = a[k];
        if (int32_t(uint32_t(mx) - uint32_t(mn)) > d) {  // 32-bit wrap-around of the target
          k--;
          break;
        }
        if (k + 1 >= n) break;
        k++;
      }
      if (k - j > be - bs) bs = j, be = k;
    }
    printf("%d %d\n", bs + 1, be + 1);
  }
  return 0;
}
