// Shrinking a program's first failure: the problem's shrinker proposes simpler tests, and the first
// that is still valid and still fails the same way is kept, until none is.
#pragma once
#include "examine.h"

#include <string>

namespace stress {

struct Shrunk {
  std::string test;
  int tries = 0;
  bool budget_spent = false;  // stopped by the time budget, not because no candidate was left
};

Shrunk shrink(const Deliverable& d, const Deliverable& ref, const std::string& original, char kind,
              const StressOptions& o, const Tools& t, int jobs);

}  // namespace stress
