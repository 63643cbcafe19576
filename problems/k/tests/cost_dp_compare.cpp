// Compares k_cost_dp with the straightforward budget table (every row 2..39 filled over every file
// count and every split) byte for byte: every n up to 250, the Fibonacci boundaries up to 4181 and
// seeded random n up to 3500.  Usage: k_cost_dp_compare <path of k_cost_dp> [seed]
#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "run_solver.h"

// Marks counts that do not fit a budget; two of them plus 1 make 2000000001, which still fits
// int32_t.
static const int32_t INF = 1000000000;

// D[r][k] is the fewest folders for k files in a listing of budget r; C[r][k] is how many files
// stay after its first item, and the rebuild follows C.
static std::string full_fill(int32_t n) {
  std::vector<std::vector<int32_t>> D(40, std::vector<int32_t>(n + 1)), C = D;
  D[0][0] = C[0][0] = 0;
  for (int32_t k = 1; k <= n; k++) D[0][k] = INF, C[0][k] = -1;
  D[1][0] = C[1][0] = 0;
  if (n >= 1) D[1][1] = C[1][1] = 0;
  for (int32_t k = 2; k <= n; k++) D[1][k] = INF, C[1][k] = -1;
  for (int32_t r = 2; r < 40; r++) {
    D[r][0] = C[r][0] = 0;
    for (int32_t k = 1; k <= n; k++) {
      int32_t best = INF;
      D[r][k] = INF, C[r][k] = -1;
      for (int32_t l = 0; l <= k; l++) {
        int32_t v = D[r - 1][l] + D[r - 2][k - l] + 1;
        // Strict comparison keeps the smallest l among equal splits, which the byte comparison
        // depends on.
        if (v < best) D[r][k] = v, C[r][k] = l, best = v;
      }
      int32_t v = D[r - 1][k - 1];
      // A leading file wins only when strictly cheaper: for r = 5, k = 6, splits l = 3 and l = 4
      // and the file all cost 1, so l = 3 stays.
      if (v < best) D[r][k] = v, C[r][k] = k - 1;
    }
  }
  int32_t j = 0;
  while (D[j][n] > 999999999) j++;
  std::vector<std::vector<int32_t>> lists(D[j][n] + 1);
  int32_t counter = 1;
  // Explicit stack of (folder, budget, files) in the order the recursive rebuild visits them.
  std::vector<std::array<int32_t, 3>> todo = {{0, j, n}};
  while (!todo.empty()) {
    auto [f, b, m] = todo.back();
    todo.pop_back();
    // Must stop here: C is 0 for one file, so going on would push an entry with no files, which
    // the folder branch would then take.
    if (m == 1) {
      lists[f].push_back(-1);
      continue;
    }
    int32_t c = C[b][m];
    if (c == m - 1) {
      lists[f].push_back(-1);
      todo.push_back({f, b - 1, c});
    } else {
      int32_t x = counter++;
      lists[f].push_back(x);
      todo.push_back({f, b - 1, c});
      // Pushed last so it is popped first: folders inside x get their numbers before later ones in
      // f.
      todo.push_back({x, b - 2, m - c});
    }
  }
  std::string out = std::to_string(j) + " " + std::to_string(D[j][n]) + "\n";
  int32_t file_no = 0;
  for (const auto& list : lists) {
    out += std::to_string(list.size());
    // Files are numbered only here, in folder order; -1 just holds their place.
    for (int32_t item : list) out += item < 0 ? " FILE_" + std::to_string(++file_no) : " FOLDER_" + std::to_string(item);
    out += "\n";
  }
  return out;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: k_cost_dp_compare <k_cost_dp> [seed]\n");
    return 2;
  }
  uint64_t seed = argc > 2 ? std::stoull(argv[2]) : 20240601;
  std::vector<int32_t> ns;
  for (int32_t n = 1; n <= 250; n++) ns.push_back(n);
  // A Fibonacci count exactly fills its budget, and one more file needs the next budget.
  for (int32_t a = 233, b = 377; a <= 4181; std::swap(a, b), b += a) ns.insert(ns.end(), {a, a + 1});
  tools::Rng rng(seed);
  for (int i = 0; i < 10; i++) ns.push_back(int32_t(rng.between(251, 3500)));

  Scratch scratch;
  int failures = 0;
  for (int32_t n : ns) {
    std::string got, want = full_fill(n);
    int status = scratch.run(argv[1], n, got);
    if (status != 0 || got != want) {
      // If one text is a prefix of the other, this ends at the shorter length.
      size_t at = 0;
      while (at < got.size() && at < want.size() && got[at] == want[at]) at++;
      printf("n = %d: status %d, output differs from the full fill at byte %zu\n", n, status, at);
      failures++;
    }
  }
  printf("%zu values of n (seed %" PRIu64 "), %d differ\n", ns.size(), seed, failures);
  return failures ? 1 : 0;
}
