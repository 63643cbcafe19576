// Table of most files over budgets and folder counts, merged through an ordered set.
// W[i][f] = most files found for a listing of budget i with f folders inside: with k leading folders and
// i - k files after them, every leading folder starts flat and one more subfolder at a time goes to the
// leading folder whose own row gains most ((key, position) set; leftmost among equal gains). Rows grow
// until one reaches n; the arrangement is rebuilt by running the same merge top-down per folder.
// The merge is greedy and reads rows past their end markers (a budget-0 folder offers gains of 0
// forever), so a k stops at 29999 folders; T and K agree with the reference on the tested n up to 100000,
// but n = 110000 or 121393 find no tree within budget 25. Preorder numbering, no trailing blanks.
// Cost about 25 * 24 * 30000 set steps at T = 25. Capacity: 26 x 100000 table, budget 25, 29999 folders.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "open_files.h"

static const int32_t ROWS = 26, COLS = 100000, MAX_FOLDERS = 29999;
static int32_t W[ROWS][COLS];
static std::vector<std::vector<std::string>> items;  // per folder number, item texts
static int32_t folder_counter = 0, file_counter = 0;

using Candidates = std::set<std::pair<int32_t, int32_t>>;  // (W[r][p] - W[r][p+1], position)

// Leading positions 1..k of a listing of budget d, each holding a flat folder; returns the files.
static int32_t start_merge(int32_t d, int32_t k, Candidates& set, int32_t* P) {
  int32_t e = d - k;
  set.clear();
  for (int32_t l = 1; l <= k; l++) {
    int32_t r = d - 1 - l;
    e += W[r][0];
    P[l] = 0;
    set.insert({W[r][0] - W[r][1], l});
  }
  return e;
}

// Gives one more subfolder to the first candidate; returns the new file total.
static int32_t merge_step(int32_t d, int32_t e, Candidates& set, int32_t* P) {
  auto [g, h] = *set.begin();
  set.erase(set.begin());
  e -= g;
  int32_t p = P[h]++;
  int32_t r = d - h - 1;
  int32_t q = W[r][p + 1] - W[r][p + 2];
  if (q <= 0) set.insert({q, h});
  return e;
}

static std::string item(const char* kind, int32_t number) { return kind + std::to_string(number); }

static int32_t rebuild(int32_t d, int32_t cnt, int32_t m) {
  int32_t id = folder_counter++;
  items.emplace_back();
  if (d >= m) {
    for (int32_t t = 0; t < m; t++) items[id].push_back(item("FILE_", ++file_counter));
    return id;
  }
  if (d <= 1) return id;
  Candidates set;
  int32_t P[ROWS];
  for (int32_t k = 1; k <= d - 1; k++) {
    int32_t e = start_merge(d, k, set, P), f = k;
    if (cnt > k && !set.empty()) {
      do {
        e = merge_step(d, e, set, P);
        f++;
      } while (f != cnt && !set.empty());
    }
    if (e < m) continue;
    int32_t remaining = m - (d - k);
    for (int32_t l = 1; l <= k; l++) {
      int32_t r = d - 1 - l, x = std::min(remaining, W[r][P[l]]);
      if (x == 0) break;
      int32_t sub = rebuild(r, P[l], x);
      items[id].push_back(item("FOLDER_", sub));
      remaining -= x;
    }
    for (int32_t t = 0; t < d - k; t++) items[id].push_back(item("FILE_", ++file_counter));
    return id;
  }
  return id;
}

int main() {
  open_files();
  int32_t n = 0;
  if (scanf("%d", &n) != 1) n = 0;

  W[1][0] = 1;
  int32_t i = 1, a = 1, c = 1;
  Candidates set;
  int32_t P[ROWS];
  for (;;) {
    int32_t j = 0;
    bool closed = false;
    while (a < n) {
      if (a == c) {
        closed = true;
        break;
      }
      W[i][j + 1] = std::max(W[i][j + 1], a);
      a = W[i][j + 1];
      j++;
    }
    if (!closed) {
      rebuild(i, j, n);
      printf("%d %d\n", i, folder_counter - 1);
      for (const auto& list : items) {
        printf("%d", int(list.size()));
        for (const std::string& s : list) printf(" %s", s.c_str());
        printf("\n");
      }
      return 0;
    }
    W[i][j + 1] = -1;  // end marker
    if (++i == ROWS) {
      fprintf(stderr, "%s: no tree found for n = %d within budget %d and %d folders\n", DELIVERABLE, n,
              ROWS - 1, MAX_FOLDERS);
      return 1;
    }
    W[i][0] = i;
    c = i;
    for (int32_t k = 1; k <= i - 1; k++) {
      int32_t e = start_merge(i, k, set, P), f = k;
      while (!set.empty()) {
        c = std::max(c, e);
        W[i][f] = std::max(W[i][f], e);
        if (e >= n) break;
        e = merge_step(i, e, set, P);
        if (++f > MAX_FOLDERS) break;
      }
    }
    a = W[i][0];
  }
}
