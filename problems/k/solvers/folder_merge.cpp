// Table of most files over budgets and folder counts, merged through an ordered set. most[b][f] is
// the most files found for a listing of budget b with f folders inside: with k leading folders and
// b - k files after them, every leading folder starts flat and one more subfolder at a time goes to
// the leading folder whose own row gains most (leftmost among equal gains). Rows grow until one
// reaches n; the arrangement is rebuilt by running the same merge top-down per folder.
// Cost: about 25 * 24 * 30000 ordered-set steps at T = 25; a fixed 26 x 100000 table (10 MB) and
// one item text per file and folder.
// Capacity: budget 25 and 29999 folders per merge; beyond them no tree is found and the run ends
// with a message and status 1, k.out empty.
// Differs: the merge is greedy and reads rows past their end markers (a budget-0 folder offers gains
// of 0 forever), so a merge stops at 29999 folders: T and K agree with the reference on the tested n
// up to 100000, but n = 110000 or 121393 find no tree within budget 25. Folders are numbered in
// preorder and no line ends with a blank.
// Tested by: every case of problems/k/cases (first_folder, two_folders, golden_extra_folder,
// fourteen_files, ties_between_equal_splits, merge_folder_bound, merge_last_fibonacci,
// n_beyond_every_limit, missing_input); k_tree_check (T and K for n = 10000, 50000, 75025, 100000),
// stress_k, output_unwritable_k.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "deliverable.h"

static const int32_t BUDGETS = 26, MAX_COLUMNS = 100000, MAX_FOLDERS = 29999;
// most[b][f]: the most files found for a listing of budget b with f folders inside. A closed row
// rises to its largest value and holds -1 (its end marker) in the next column.
static int32_t most[BUDGETS][MAX_COLUMNS];
static std::vector<std::vector<std::string>> items;  // per folder number: its item texts in listing order
static int32_t folder_counter = 0, file_counter = 0;  // the next folder number; the last file number

// (negated gain of one more subfolder for the leading folder, its position): the first is the
// largest gain, the leftmost among equal gains.
using Candidates = std::set<std::pair<int32_t, int32_t>>;

// The leading positions 1..leading of a listing of budget `budget`, each holding a flat folder;
// given[l] counts the subfolders handed to position l. Returns the files of the listing.
static int32_t start_merge(int32_t budget, int32_t leading, Candidates& gains, int32_t* given) {
  int32_t files = budget - leading;
  gains.clear();
  for (int32_t l = 1; l <= leading; l++) {
    int32_t inner = budget - 1 - l;  // the budget inside the folder at position l
    files += most[inner][0];
    given[l] = 0;
    gains.insert({most[inner][0] - most[inner][1], l});
  }
  return files;
}

// Gives one more subfolder to the first candidate; returns the new file total.
static int32_t merge_step(int32_t budget, int32_t files, Candidates& gains, int32_t* given) {
  auto [loss, position] = *gains.begin();
  gains.erase(gains.begin());
  files -= loss;
  int32_t had = given[position]++;
  int32_t inner = budget - position - 1;
  int32_t next_loss = most[inner][had + 1] - most[inner][had + 2];
  if (next_loss <= 0) gains.insert({next_loss, position});
  return files;
}

static std::string item(const char* kind, int32_t number) { return kind + std::to_string(number); }

// Creates the folder that holds `wanted` files with budget `budget` and `folders` folders inside;
// returns its number (preorder).
static int32_t rebuild(int32_t budget, int32_t folders, int32_t wanted) {
  int32_t id = folder_counter++;
  items.emplace_back();
  if (budget >= wanted) {
    for (int32_t t = 0; t < wanted; t++) items[id].push_back(item("FILE_", ++file_counter));
    return id;
  }
  if (budget <= 1) return id;
  Candidates gains;
  int32_t given[BUDGETS];  // per leading position: the subfolders handed to its folder
  for (int32_t leading = 1; leading <= budget - 1; leading++) {
    int32_t files = start_merge(budget, leading, gains, given), used = leading;
    if (folders > leading && !gains.empty()) {
      do {
        files = merge_step(budget, files, gains, given);
        used++;
      } while (used != folders && !gains.empty());
    }
    if (files < wanted) continue;
    int32_t remaining = wanted - (budget - leading);  // files for the leading folders
    for (int32_t l = 1; l <= leading; l++) {
      int32_t inner = budget - 1 - l, take = std::min(remaining, most[inner][given[l]]);
      if (take == 0) break;
      int32_t sub = rebuild(inner, given[l], take);
      items[id].push_back(item("FOLDER_", sub));
      remaining -= take;
    }
    for (int32_t t = 0; t < budget - leading; t++) items[id].push_back(item("FILE_", ++file_counter));
    return id;
  }
  return id;
}

int main() {
  deliverable::reopen_standard_streams("k.in", "k.out");
  int32_t n = 0;
  if (scanf("%d", &n) != 1) n = 0;

  most[1][0] = 1;
  int32_t budget = 1, reach = 1, row_max = 1;  // reach: files of the row's current column
  Candidates gains;
  int32_t given[BUDGETS];  // per leading position: the subfolders handed to its folder
  for (;;) {
    int32_t column = 0;
    bool closed = false;
    while (reach < n) {
      if (reach == row_max) {
        closed = true;
        break;
      }
      most[budget][column + 1] = std::max(most[budget][column + 1], reach);
      reach = most[budget][column + 1];
      column++;
    }
    if (!closed) {
      rebuild(budget, column, n);
      printf("%d %d\n", budget, folder_counter - 1);
      for (const auto& list : items) {
        printf("%d", int(list.size()));
        for (const std::string& s : list) printf(" %s", s.c_str());
        printf("\n");
      }
      return 0;
    }
    most[budget][column + 1] = -1;  // end marker
    if (++budget == BUDGETS)
      deliverable::fail("no tree found for n = %d within budget %d and %d folders", n, BUDGETS - 1, MAX_FOLDERS);
    most[budget][0] = budget;  // all files, no folder
    row_max = budget;
    for (int32_t leading = 1; leading <= budget - 1; leading++) {
      int32_t files = start_merge(budget, leading, gains, given), folders = leading;
      while (!gains.empty()) {
        row_max = std::max(row_max, files);
        most[budget][folders] = std::max(most[budget][folders], files);
        if (files >= n) break;
        files = merge_step(budget, files, gains, given);
        if (++folders > MAX_FOLDERS) break;
      }
    }
    reach = most[budget][0];
  }
}
