// The exit statuses of a problem's tools, as they write them and the judge reads them:
//   validate_<l>  VALID within the contract, OUTSIDE outside it (one line naming the first violation)
//   check_<l>     ACCEPTED, REJECTED (one line why), UNDECIDED (the checker's method has a limit here)
//   every tool    TOOL_FAILURE: its own failure, a usage error or an unreadable file
// Any other status, a signal or no end in time is a tool failure to the judge as well.
#pragma once

namespace tool_status {
inline constexpr int VALID = 0, OUTSIDE = 1;
inline constexpr int ACCEPTED = 0, REJECTED = 1, UNDECIDED = 2;
inline constexpr int TOOL_FAILURE = 3;
}  // namespace tool_status
