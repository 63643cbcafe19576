// Table of fewest folders over budgets and file counts. D[r][k] is the fewest folders that put k
// files in one listing of budget r: the first item is a file (D[r-1][k-1]) or a folder of k-l files
// (D[r-1][l] + D[r-2][k-l] + 1, smallest l among ties); C[r][k] records the files left after the
// first item, and the tree is rebuilt from C in preorder. D[r][k] is finite exactly for k <= F(r)
// (F(0) = 0), so only splits with both parts finite are scanned, rows stop at T (of row T only entry
// n is read) and each split scan is a block-wise vectorised first minimum: the tables and the output
// are those of the full quadratic fill.
// Cost: about 1.6 * F(T-2) * F(T-3) steps (2e9 for n = 1e5); two fixed 40 x 100100 tables of 16 MB.
// Capacity: 0 <= n <= 100099, the table's file counts; refused beyond. n = 0 stops at the rebuild's
// assertion "fls != 0" (file k_cost_dp, line 38: the program's contract, not this source's line).
// Differs: the reference's T and K; folders are numbered in preorder and no line ends with a blank.
// Tested by: every case of problems/k/cases (first_folder, surplus_file_left_out,
// equal_folders_earliest_first, collapsed_folder_keeps_place, ties_between_equal_splits,
// budget_table_zero_files (the assertion), budget_table_limit, budget_table_negative,
// n_beyond_every_limit, missing_input); k_cost_dp_compare (against the full fill), k_tree_check,
// stress_k, output_unwritable_k.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <vector>

#include "deliverable.h"
#include "facts.h"

static const int32_t INF = 1000000000;
static const int32_t MAX_N = facts::program(DELIVERABLE).max_n;  // its capacity, in the manifest
static const int32_t ROWS = 40, COLS = MAX_N + 1;                // file counts 0 .. MAX_N
static int32_t D[ROWS][COLS], C[ROWS][COLS];
static int32_t cap[ROWS];  // largest file count with a finite entry in each row
static std::vector<int32_t> lists[COLS];  // per folder: -1 for a file, else a subfolder's number
static int32_t counter = 0;

// Adds the first smallest a[i] + b[i] (i < len) to (best, pos) when it beats best strictly.
static void first_min(const int32_t* a, const int32_t* b, int32_t len, int32_t& best, int32_t& pos) {
  const int32_t BLOCK = 64;
  int32_t i = 0;
  for (; i + BLOCK <= len; i += BLOCK) {
    int32_t m = INF;
    for (int32_t t = 0; t < BLOCK; t++) m = std::min(m, a[i + t] + b[i + t]);
    if (m < best) {
      int32_t t = 0;
      while (a[i + t] + b[i + t] != m) t++;
      best = m;
      pos = i + t;
    }
  }
  for (; i < len; i++)
    if (a[i] + b[i] < best) {
      best = a[i] + b[i];
      pos = i;
    }
}

// Entry (r, k) from rows r-1 and r-2; rev2[t] = D[r-2][cap[r-2] - t].
static void fill_entry(int32_t r, int32_t k, const std::vector<int32_t>& rev2) {
  int32_t best = INF, choice = -1;
  int32_t lo = std::max(0, k - cap[r - 2]), hi = std::min(k, cap[r - 1]);
  if (lo <= hi) {
    int32_t sum = INF, pos = -1;
    first_min(&D[r - 1][lo], &rev2[cap[r - 2] - k + lo], hi - lo + 1, sum, pos);
    if (pos >= 0) {
      best = sum + 1;
      choice = lo + pos;
    }
  }
  if (k - 1 <= cap[r - 1] && D[r - 1][k - 1] < best) {
    best = D[r - 1][k - 1];
    choice = k - 1;
  }
  D[r][k] = best;
  C[r][k] = choice;
}

static void place(int32_t f, int32_t b, int32_t m) {
  if (m == 0) deliverable::assertion_stop("fls != 0", "k_cost_dp", 38);  // fixed by the contract
  if (m == 1) {
    lists[f].push_back(-1);
    return;
  }
  int32_t c = C[b][m];
  if (c == m - 1) {
    lists[f].push_back(-1);
    place(f, b - 1, c);
  } else {
    int32_t x = counter++;
    lists[f].push_back(x);
    place(x, b - 2, m - c);
    place(f, b - 1, C[b][m]);
  }
}

int main() {
  deliverable::reopen_standard_streams("k.in", "k.out");
  int32_t n = 0;
  std::cin >> n;
  if (n > MAX_N) deliverable::refuse("n", n, MAX_N);
  if (n < 0) deliverable::fail("n = %d is below the limit of 0", n);

  D[0][0] = C[0][0] = 0;
  for (int32_t k = 1; k <= n; k++) D[0][k] = INF, C[0][k] = -1;
  D[1][0] = D[1][1] = C[1][0] = C[1][1] = 0;
  for (int32_t k = 2; k <= n; k++) D[1][k] = INF, C[1][k] = -1;
  cap[0] = 0;
  cap[1] = 1;
  for (int32_t r = 2; r < ROWS; r++) cap[r] = std::min(cap[r - 1] + std::max(1, cap[r - 2]), INF);

  int32_t top = 0;  // first budget whose row reaches n
  while (top < ROWS && cap[top] < n) top++;
  std::vector<int32_t> rev2;
  for (int32_t r = 2; r < ROWS && r <= top; r++) {
    rev2.assign(D[r - 2], D[r - 2] + cap[r - 2] + 1);
    std::reverse(rev2.begin(), rev2.end());
    D[r][0] = C[r][0] = 0;
    if (r == top) {
      fill_entry(r, n, rev2);
      break;
    }
    for (int32_t k = 1; k <= std::min(cap[r], n); k++) fill_entry(r, k, rev2);
    for (int32_t k = cap[r] + 1; k <= n; k++) D[r][k] = INF, C[r][k] = -1;
  }

  int32_t j = 0;
  while (j < ROWS && D[j][n] > 999999999) j++;
  if (j == ROWS) deliverable::fail("no tree found for n = %d within budget %d", n, ROWS - 1);
  printf("%d %d\n", j, D[j][n]);
  counter = 1;  // the root is folder 0
  place(0, j, n);
  int32_t file_no = 0;
  for (int32_t k = 0; k <= D[j][n]; k++) {
    printf("%d", int(lists[k].size()));
    for (int32_t item : lists[k]) {
      if (item < 0)
        printf(" FILE_%d", ++file_no);
      else
        printf(" FOLDER_%d", item);
    }
    printf("\n");
  }
  return 0;
}
