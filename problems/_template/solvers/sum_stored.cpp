// t_sum_stored: the sum of n integers, every value stored first and then added from the last to the
// first, into a 64-bit total.
// Cost: O(n); one static array of its capacity, 400 kB.
// Capacity: n <= max_n, the problem's (the manifest).
// Differs: identical to the reference.
// Tested by: problems/t/cases, judge stress t.
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "deliverable.h"
#include "facts.h"

const int32_t MAX_N = int32_t(facts::program(DELIVERABLE).max_n);  // its capacity, in the manifest

int32_t a[MAX_N];

int main() {
  deliverable::reopen_standard_streams("t.in", "t.out");
  int32_t n = 0;
  scanf("%d", &n);
  if (n > MAX_N) deliverable::refuse("n", n, MAX_N);
  for (int32_t i = 0; i < n; i++) scanf("%d", &a[i]);
  int64_t sum = 0;
  for (int32_t i = n - 1; i >= 0; i--) sum += a[i];
  printf("%" PRId64 "\n", sum);
  return 0;
}
