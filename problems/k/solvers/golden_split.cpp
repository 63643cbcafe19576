// Golden-ratio split of every listing. A listing of budget c > 3 that must hold b > c files puts a
// folder first, which takes b - t files with budget c - 2, while the rest of the listing keeps
// t = round(b / phi) with budget c - 1; a listing whose budget covers its files holds only files.
// Folders and files are numbered in creation order, a leading folder's files before its parent's own.
// Cost: O(n + K) time and memory, recursion depth at most T + 1.
// Capacity: 100000 folders besides the root; refused beyond (an n above F(45) takes c = 46 and
// reaches that limit).
// Differs: T = smallest c with F(c) >= n is always met, but the split ignores folder counts, so K is
// often above the fewest possible (n = 9: 6 2, the optimum is 6 1); no line ends with a blank.
// Tested by: every case of problems/k/cases (first_folder, golden_extra_folder, fourteen_files,
// golden_largest_count, n_beyond_every_limit, missing_input); k_tree_check, stress_k (caught
// differing), output_unwritable_k.
#include <cmath>
#include <cstdint>
#include <iostream>
#include <vector>

#include "deliverable.h"

static const double PHI = 1.618033988749895;
static const int32_t MAX_FOLDERS = 100000;
static std::vector<int32_t> subfolders[MAX_FOLDERS + 1], files[MAX_FOLDERS + 1];
static int32_t folder_count = 0, file_count = 0;

static void split(int32_t f, int32_t b, int32_t c) {
  if (c > 3 && c < b) {
    int32_t x = ++folder_count;
    if (x > MAX_FOLDERS) deliverable::fail("folder count %d exceeds the limit of %d", x, MAX_FOLDERS);
    subfolders[f].push_back(x);
    int32_t t = int32_t(std::lround(b / PHI));
    split(x, b - t, c - 2);
    split(f, t, c - 1);
  } else if (b < 1 || c < 1 || c < b) {
    return;
  } else {
    files[f].push_back(++file_count);
    split(f, b - 1, c - 1);
  }
}

int main() {
  deliverable::reopen_standard_streams("k.in", "k.out");
  int32_t n = 0;
  std::cin >> n;
  int32_t fib[47] = {1, 1}, c = 1;
  if (n > 1) {
    // F(46) no longer fits 32 bits; an n above F(45) takes c = 46, far past the folder capacity,
    // which stops the split.
    for (c = 2; c < 46; c++) {
      fib[c] = fib[c - 1] + fib[c - 2];
      if (fib[c] >= n) break;
    }
  }
  split(0, n, c);
  std::cout << c << " " << folder_count << std::endl;
  for (int32_t i = 0; i <= folder_count; i++) {
    std::cout << subfolders[i].size() + files[i].size();
    for (int32_t s : subfolders[i]) std::cout << " FOLDER_" << s;
    for (int32_t x : files[i]) std::cout << " FILE_" << x;
    std::cout << std::endl;
  }
  return 0;
}
