// The command lines and exit codes every problem's tools share (a tool's own failure, a usage error or
// an unreadable file is 3 for all of them, which the judge reports as a tool failure; the statuses
// are named in tool_status.h, which the judge reads them by):
//   validate_<l> <test> [<deliverable>]   0 within the contract; 1 outside, one line naming the first
//                                         violation on standard output
//   check_<l> <test> <output>             0 accepted; 1 rejected, one line why; 2 cannot decide
//   shrink_<l> <test> <dir>               simpler candidate tests <dir>/0.in, 1.in, ... in trying order
#pragma once
#include "files.h"
#include "shrink_limits.h"
#include "tool_status.h"
#include "reader.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_set>

namespace tools {

[[noreturn]] inline void usage_error(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::exit(tool_status::TOOL_FAILURE);
}

inline std::string read_or_fail(const std::string& tool, const std::string& path) {
  auto text = read_file(path);
  if (!text) usage_error(tool + ": cannot read " + path);
  return *text;
}

// Runs check(text, contract), which throws a Violation; contract_of(name) is nullptr for an unknown
// program and gives the problem's own contract for an empty name.
template <class Contract>
int validator_main(int argc, char** argv, const std::string& tool,
                   const std::function<const Contract*(const std::string&)>& contract_of,
                   const std::function<void(const std::string&, const Contract&)>& check) {
  if (argc < 2 || argc > 3) usage_error("usage: " + tool + " <input-file> [<deliverable>]");
  const Contract* c = contract_of(argc == 3 ? argv[2] : "");
  if (!c) usage_error(tool + ": unknown deliverable " + argv[2]);
  const std::string text = read_or_fail(tool, argv[1]);
  try {
    check(text, *c);
  } catch (const Violation& v) {
    std::printf("%s\n", v.message.c_str());
    return tool_status::OUTSIDE;
  }
  return tool_status::VALID;
}

// check_<l> <test> <output>: the test, read, after the call is checked (a wrong call or an
// unreadable test is a usage error); checker_files reads the output too, as strictly.
inline std::string checker_input(int argc, char** argv, const std::string& tool) {
  if (argc != 3) usage_error("usage: " + tool + " <input-file> <output-file>");
  return read_or_fail(tool, argv[1]);
}
struct CheckerFiles {
  std::string input, output;
};
inline CheckerFiles checker_files(int argc, char** argv, const std::string& tool) {
  std::string input = checker_input(argc, argv, tool);
  return {input, read_or_fail(tool, argv[2])};
}

// Checker verdicts.
[[noreturn]] inline void accept() { std::exit(tool_status::ACCEPTED); }
[[noreturn]] inline void reject(size_t line, const std::string& why) {
  std::printf("line %zu: %s\n", line, why.c_str());
  std::exit(tool_status::REJECTED);
}
[[noreturn]] inline void undecided(const std::string& why) {
  std::printf("cannot decide: %s\n", why.c_str());
  std::exit(tool_status::UNDECIDED);
}

// The shrinkers' output: each candidate once, never the input itself, within the shared limits.
class Candidates {
 public:
  Candidates(const std::string& tool, const std::string& dir, const std::string& input)
      : tool_(tool), dir_(dir), seen_{std::hash<std::string>{}(input)} {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
  }
  bool full() const { return count_ >= SHRINK_CANDIDATES || bytes_ >= SHRINK_BYTES; }
  void emit(const std::string& test) {
    if (full() || !seen_.insert(std::hash<std::string>{}(test)).second) return;
    const std::string path = dir_ + "/" + std::to_string(count_) + ".in";
    if (!write_file(path, test)) usage_error(tool_ + ": cannot write " + path);
    ++count_, bytes_ += test.size();
  }
  int count() const { return count_; }

 private:
  std::string tool_, dir_;
  std::unordered_set<size_t> seen_;
  int count_ = 0;
  size_t bytes_ = 0;
};

}  // namespace tools
