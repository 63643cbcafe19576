// amplitude: the longest window of amplitude at most d, reference solver. Sparse tables of range
// minima and maxima are built once; every query is one left-to-right pass with two pointers, each
// step asking one constant-time range minimum and maximum. Input and output are checked: an
// unreadable e.in, a token that is not a 32-bit number, or a failed write ends the program at once
// with a message and status 1.
// Cost: O(n log n) to build, O(n) per query; about 98 MB of static tables.
// Capacity: n <= 600,000.
// Differs: the reference. Ties go to the smallest start; n = 0 prints "0 -1" per query; lines end
// in CR LF.
// Tested by: problems/e/cases (every case), judge stress e, judge robust e.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "deliverable.h"
#include "facts.h"

const int MAXN = facts::program(DELIVERABLE).max_n;  // its capacity, in the manifest
const int LOGS = 20;
const int32_t INF = 1000000000;

int32_t LG[MAXN + 1];
int32_t MN[LOGS][MAXN + 1], MX[LOGS][MAXN + 1];

// One whitespace-separated token, which must be a whole signed 32-bit decimal number.
int32_t read_int() {
  int c = getchar();
  while (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') c = getchar();
  bool neg = false;
  if (c == '-' || c == '+') neg = c == '-', c = getchar();
  if (c < '0' || c > '9') deliverable::fail("e.in: expected a number");
  int64_t v = 0;
  for (; c >= '0' && c <= '9'; c = getchar()) {
    v = v * 10 + (c - '0');
    if (v > int64_t(INT32_MAX) + 1) deliverable::fail("e.in: expected a number");
  }
  if (c != EOF && c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f')
    deliverable::fail("e.in: expected a number");
  ungetc(c, stdin);
  if (neg) v = -v;
  if (v > INT32_MAX) deliverable::fail("e.in: expected a number");
  return int32_t(v);
}

void skip_line() {
  int c;
  do c = getchar(); while (c != '\n' && c != EOF);
}

// Half-open ranges [s, e), 1-based.
int32_t rmin(int s, int e) {
  if (e <= s) return INF;
  int k = LG[e - s];
  return MN[k][s] < MN[k][e - (1 << k)] ? MN[k][s] : MN[k][e - (1 << k)];
}

int32_t rmax(int s, int e) {
  if (e <= s) return -INF;
  int k = LG[e - s];
  return MX[k][s] > MX[k][e - (1 << k)] ? MX[k][s] : MX[k][e - (1 << k)];
}

// Difference with the 32-bit wrap-around of the target.
int32_t amp(int32_t hi, int32_t lo) { return int32_t(uint32_t(hi) - uint32_t(lo)); }

int main() {
  deliverable::reopen_standard_streams("e.in", "e.out");

  int32_t n = read_int();
  skip_line();
  if (n > MAXN) deliverable::refuse("n", n, MAXN);
  for (int i = 1, k = 0; i <= n; i++) {
    while ((2 << k) <= i) k++;
    LG[i] = k;
  }
  for (int i = 1; i <= n; i++) MN[0][i] = MX[0][i] = read_int();
  for (int j = 1; j < LOGS; j++)
    for (int i = 1; i + (1 << j) - 1 <= n; i++) {
      int h = i + (1 << (j - 1));
      MN[j][i] = MN[j - 1][i] < MN[j - 1][h] ? MN[j - 1][i] : MN[j - 1][h];
      MX[j][i] = MX[j - 1][i] > MX[j - 1][h] ? MX[j - 1][i] : MX[j - 1][h];
    }

  int32_t q = read_int();
  skip_line();
  for (int32_t t = 0; t < q; t++) {
    int32_t d = read_int();
    int bestL = 0, bestR = 0;  // best window a[bestL .. bestR - 1]
    for (int l = 1, r = 1; l <= n; l++) {
      while (r <= n && amp(rmax(l, r + 1), rmin(l, r + 1)) <= d) r++;
      if (r - l > bestR - bestL) bestL = l, bestR = r;
    }
    if (printf("%d %d\r\n", bestL, bestR - 1) < 0) deliverable::fail("write to e.out failed");
  }
  fclose(stdin);
  if (fclose(stdout) != 0) deliverable::fail("write to e.out failed");
  return 0;
}
