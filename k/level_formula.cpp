// Closed-form level plan, laid out recursively.
// The level of a listing position is the access time used before it. With T = d, every position
// below a boundary level H holds a folder, K positions at level H hold file-only folders (the last
// one gets R files) and everything else holds files; H and K follow from level sums over Fibonacci
// position counts. O(n + K), recursion depth at most d + 1. Capacity: n <= F(25) = 121393.
// Same T and K as the reference; folders are numbered along each listing before descending, the
// deeper listing of a later subfolder first, so the folder lines come in another order.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <vector>

static int32_t v[26];
static int32_t d, H, K, R;
static int32_t counter = 0;
static std::vector<std::vector<int32_t>> subfolders;
static std::vector<int32_t> files;

// Files that `folder` gets at the end of its listing; depth is the access time used before the next item.
static int32_t layout(int32_t depth, int32_t folder) {
  if (depth > H) return d - depth;
  if (depth == H) {
    if (K == 0) return d - depth;
    if (K == 1) {
      K = 0;
      int32_t x = ++counter;
      subfolders[folder].push_back(x);
      files[x] = R;
      return d - depth - 1;
    }
    K--;
  }
  int32_t x = ++counter;
  subfolders[folder].push_back(x);
  int32_t rest = layout(depth + 1, folder);
  files[x] = layout(depth + 2, x);
  return rest;
}

int main() {
  std::ifstream in("k.in");
  std::ofstream out("k.out");
  if (!in || !out) {
    std::cerr << DELIVERABLE << ": cannot open " << (in ? "k.out" : "k.in") << "\n";
    return 1;
  }
  int32_t n = 0;
  in >> n;
  const int32_t limit = 121393;  // F(25), the last entry of the Fibonacci table
  if (n > limit) {
    std::cerr << DELIVERABLE << ": n = " << n << " exceeds the limit of " << limit << "\n";
    return 1;
  }
  if (n <= 4) {
    out << n << " " << 0 << std::endl;
    out << n << " ";
    for (int32_t i = 1; i <= n; i++) out << "FILE_" << i << " ";
    out << std::endl;
    return 0;
  }
  v[0] = v[1] = 1;
  for (int i = 2; i < 26; i++) v[i] = v[i - 1] + v[i - 2];
  for (int i = 2; i < 26; i++)
    if (v[i - 1] < n && n <= v[i]) d = i;

  int32_t level_sum = d, base = d;  // G(-1) = d
  for (H = 0;; H++) {
    base = level_sum;
    level_sum += v[H] * (d - 3 - H);
    if (level_sum >= n) break;
  }
  int32_t per = d - 3 - H, fcount = 0;
  for (int32_t i = 0; i < H; i++) fcount += v[i];
  int32_t q = (n - base) / per, r = (n - base) % per;
  if (r != 0) {
    K = q + 1;
    R = r + 1;
  } else {
    K = q;
    R = d - H - 2;
  }
  fcount += K;

  subfolders.assign(fcount + 1, {});
  files.assign(fcount + 1, 0);
  files[0] = layout(0, 0);

  out << d << " " << fcount << std::endl;
  int32_t file_no = 0;
  for (int32_t i = 0; i <= fcount; i++) {
    out << int32_t(subfolders[i].size()) + files[i] << " ";
    for (int32_t s : subfolders[i]) out << "FOLDER_" << s << " ";
    for (int32_t j = 0; j < files[i]; j++) out << "FILE_" << ++file_no << " ";
    out << std::endl;
  }
  return 0;
}
