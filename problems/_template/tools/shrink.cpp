// shrink_t <input-file> <dir>: writes simpler problem T tests into <dir> as 0.in, 1.in, ... in the
// order to try them: the first or second half of the values; each quarter, eighth, ... of them
// removed (down to pairs); each single value removed; each value set to a smaller magnitude (0, +-1,
// its leading digits, rounded to them, its half, one step towards 0); last the
// same test written plainly. Every candidate is a complete test with n fixed up, never the input
// itself; at most 3,000 candidates and about 64 MB in all. Exit 3 on a usage error or a test that
// cannot be read.
#include "magnitudes.h"
#include "test.h"
#include "tool_main.h"

int main(int argc, char** argv) {
  if (argc != 3) tools::usage_error("usage: shrink_t <input-file> <dir>");
  const std::string text = tools::read_or_fail("shrink_t", argv[1]);
  t::Test test;
  const std::string why = t::violation_of(text, *t::contract_of(""), test);
  if (!why.empty()) tools::usage_error("shrink_t: " + why);
  tools::Candidates out("shrink_t", argv[2], text);
  auto emit = [&](const t::Test& candidate) {
    if (!candidate.a.empty()) out.emit(t::write(candidate));
  };
  auto without = [&](size_t b, size_t e) {  // a[b .. e) removed
    t::Test candidate = test;
    candidate.a.erase(candidate.a.begin() + b, candidate.a.begin() + e);
    return candidate;
  };

  const size_t n = test.a.size();
  if (n >= 2) emit(without(n / 2, n)), emit(without(0, n / 2));
  for (size_t parts = 4; n / parts >= 2; parts *= 2)
    for (size_t k = 0; k < parts && !out.full(); k++) emit(without(n * k / parts, n * (k + 1) / parts));
  if (n >= 2)
    for (size_t i = 0; i < n && !out.full(); i++) emit(without(i, i + 1));
  for (size_t i = 0; i < n && !out.full(); i++) {
    const int64_t v = test.a[i];
    for (int64_t x : tools::toward_zero(v)) {
      t::Test candidate = test;
      candidate.a[i] = x;
      emit(candidate);
    }
  }
  emit(test);
  return 0;
}
