// shrink_k <input-file> <dir>: candidate tests with fewer files than the test's n, written as
// <dir>/0.in, 1.in, ... in the order to try them: the halves, then cuts of n/4, n/8, ... down to a
// single file removed, then the simplest values 1..8, then every Fibonacci number and power of two
// below n with their neighbours (where the answer changes shape). About 100 candidates at most;
// none for n = 1. Exit 3 when the test holds no readable n.
#include <cinttypes>
#include <cstdint>
#include <string>
#include <vector>

#include "test.h"
#include "tool_main.h"

// Any n of up to 18 digits, within the problem's bound or not (the Fibonacci and power-of-two
// candidates stay within 64 bits).
const int64_t SHRINK_MAX_N = 999999999999999999;

int main(int argc, char** argv) {
  if (argc != 3) tools::usage_error("usage: shrink_k <input-file> <dir>");
  const std::string text = tools::read_or_fail("shrink_k", argv[1]);
  int64_t n = 0;
  try {
    n = ktest::read_n(text, SHRINK_MAX_N);
  } catch (const tools::Violation&) {
    tools::usage_error(std::string("shrink_k: ") + argv[1] + " holds no n to shrink");
  }
  std::vector<int64_t> order = {n / 2, n - n / 2};
  for (int64_t cut = n / 4; cut >= 1; cut /= 2) order.push_back(n - cut);
  order.push_back(n - 1);
  for (int64_t v = 1; v <= 8; v++) order.push_back(v);
  for (int64_t f : ktest::fibonacci_up_to(n)) order.insert(order.end(), {f - 1, f, f + 1});
  for (int64_t p = 1; p <= n; p *= 2) order.insert(order.end(), {p - 1, p, p + 1});

  tools::Candidates out("shrink_k", argv[2], text);
  for (int64_t v : order)
    if (v >= 1 && v < n) out.emit(std::to_string(v) + "\n");
  return 0;
}
