// The commit of the source tree the judge was built from, for the reports and notes a run writes:
// `git rev-parse HEAD` and whether `git status --porcelain` lists anything (a dirty tree). Outside a
// checkout, or without git, the hash is "unknown" and the tree is not called dirty.
#pragma once
#include <cstdio>
#include <string>

#ifndef SOURCE_ROOT
#define SOURCE_ROOT "."
#endif

struct SourceCommit {
  std::string hash;
  bool dirty = false;
};

namespace source_commit_detail {

// The path in single quotes for sh, each ' written '\''.
inline std::string shell_quoted(const std::string& s) {
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

// What the command prints on standard output (its standard error discarded) into out; false when
// it could not run or did not exit 0.
inline bool output_of(const std::string& command, std::string& out) {
  out.clear();
  FILE* p = popen((command + " 2>/dev/null").c_str(), "r");
  if (!p) return false;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  return pclose(p) == 0;
}

}  // namespace source_commit_detail

inline SourceCommit source_commit() {
  using namespace source_commit_detail;
  const std::string git = "git -C " + shell_quoted(SOURCE_ROOT) + " ";
  std::string hash, status;
  if (!output_of(git + "rev-parse HEAD", hash)) return {"unknown", false};
  while (!hash.empty() && (hash.back() == '\n' || hash.back() == '\r')) hash.pop_back();
  if (hash.empty()) return {"unknown", false};
  const bool dirty = !output_of(git + "status --porcelain", status) || !status.empty();
  return {hash, dirty};
}
