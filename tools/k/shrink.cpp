// shrink_k <input-file> <dir>: candidate tests with fewer files than the test's n, written as
// <dir>/0.in, 1.in, ... in the order to try them: the halves, then cuts of n/4, n/8, ... down to a
// single file removed, then the simplest values 1..8, then every Fibonacci number and power of two
// below n with their neighbours (where the answer changes shape). About 100 candidates at most;
// none for n = 1. Exit 2 when the test holds no readable n.
#include <cinttypes>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "test.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: shrink_k <input-file> <dir>\n");
    return 2;
  }
  std::string text;
  int64_t n = 0;
  if (!ktest::read_file(argv[1], text) || !ktest::parse(text, INT64_MAX, n).empty()) {
    fprintf(stderr, "shrink_k: %s holds no n to shrink\n", argv[1]);
    return 2;
  }
  std::vector<int64_t> order = {n / 2, n - n / 2};
  for (int64_t cut = n / 4; cut >= 1; cut /= 2) order.push_back(n - cut);
  order.push_back(n - 1);
  for (int64_t v = 1; v <= 8; v++) order.push_back(v);
  for (int64_t f : ktest::fibonacci_up_to(n)) order.insert(order.end(), {f - 1, f, f + 1});
  for (int64_t p = 1; p <= n; p *= 2) order.insert(order.end(), {p - 1, p, p + 1});

  std::set<int64_t> written;
  int index = 0;
  for (int64_t v : order) {
    if (v < 1 || v >= n || !written.insert(v).second) continue;
    std::string path = std::string(argv[2]) + "/" + std::to_string(index++) + ".in";
    FILE* out = fopen(path.c_str(), "w");
    if (!out) {
      fprintf(stderr, "shrink_k: cannot write %s\n", path.c_str());
      return 2;
    }
    fprintf(out, "%" PRId64 "\n", v);
    fclose(out);
  }
  return 0;
}
