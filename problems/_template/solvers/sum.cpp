// t_sum: the sum of n integers, reference solver. One pass over the values as they are read, into a
// 64-bit total: n <= 100,000 values of at most 10^9 each stay far inside it.
// Cost: O(n); nothing stored.
// Capacity: n <= max_n, the problem's (the manifest).
// Differs: the reference. A value that does not read counts as 0; one line, LF.
// Tested by: problems/t/cases, judge stress t, judge robust t.
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "deliverable.h"
#include "facts.h"

const int32_t MAX_N = int32_t(facts::program(DELIVERABLE).max_n);  // its capacity, in the manifest

int main() {
  deliverable::reopen_standard_streams("t.in", "t.out");
  int32_t n = 0;
  scanf("%d", &n);
  if (n > MAX_N) deliverable::refuse("n", n, MAX_N);
  int64_t sum = 0;
  for (int32_t i = 0; i < n; i++) {
    int32_t a = 0;
    scanf("%d", &a);
    sum += a;
  }
  printf("%" PRId64 "\n", sum);
  return 0;
}
