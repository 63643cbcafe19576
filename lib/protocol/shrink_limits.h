// Limits shared by the shrinkers and the judge's shrinking loop, so a test near capacity shrinks in
// seconds: a shrinker writes at most this many candidates and bytes per round, the judge tries at
// most this many candidates in all, and spends at most this many seconds on one failure by default.
#pragma once
#include <cstddef>

namespace tools {
inline constexpr int SHRINK_CANDIDATES = 3000;
inline constexpr size_t SHRINK_BYTES = size_t(64) << 20;
inline constexpr int SHRINK_TRIES = 3000;
inline constexpr double SHRINK_BUDGET_SECONDS = 60;
}  // namespace tools
