// What the judge's subcommands share on their command lines: the registry's names checked, the
// judge's own folder (the default for --bin and --tools), and each subcommand's entry point.
#pragma once
#include "options.h"
#include "registry.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The problems this build holds (-DPROBLEMS at configure time); the others are not judged.
inline bool built(char problem) { return std::string(BUILT_PROBLEMS).find(problem) != std::string::npos; }

// The folder of the judge's binary, where this build's programs and tools are.
inline fs::path own_directory() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : self.parent_path();
}

// A problem letter the registry knows, in either case ("E" is problem e), or an error naming it.
inline char problem_letter(const CommandLine& c, const std::string& word) {
  const char p = word.size() == 1 ? char(std::tolower(static_cast<unsigned char>(word[0]))) : 0;
  bool known = std::any_of(std::begin(DELIVERABLES), std::end(DELIVERABLES),
                           [&](const Deliverable& d) { return d.problem == p; });
  if (!known) c.fail("no problem '" + word + "' (see judge list)");
  return p;
}

// A deliverable name the registry knows (of the given problem, when one is given), or an error.
inline std::string deliverable_name(const CommandLine& c, const std::string& name, const std::string& problems) {
  for (const auto& d : DELIVERABLES)
    if (name == d.name) {
      if (!problems.empty() && problems.find(d.problem) == std::string::npos)
        c.fail("no program '" + name + "' in problem " + problems + " (see judge list)");
      return name;
    }
  c.fail("no program '" + name + "' (see judge list)");
}

// A folder a run writes into (--out, --report), checked before the run starts, so that a long run
// never ends unable to keep what it found: the folder, or the nearest folder above it that exists
// (the run makes the rest), must take a new entry. That is tried by making a hidden folder there and
// removing it at once; nothing else is made. A refusal names the flag, as a usage error (status 2).
inline void check_writable(const CommandLine& c, const std::string& flag, const fs::path& dir) {
  std::error_code ec;
  const std::string what = flag + " " + dir.string() + ": ";
  const fs::path full = fs::absolute(dir, ec);
  fs::path at = full;
  // The nearest path that exists (a link that leads nowhere counts: nothing can be made in its place).
  while (!fs::exists(fs::symlink_status(at, ec)) && at.has_relative_path()) at = at.parent_path();
  const bool itself = at == full;  // the folder is there already
  if (!fs::is_directory(at, ec))
    c.fail(what + (itself ? "not a folder" : "cannot make the folder (" + at.string() + " is not a folder)"));
  const fs::path probe = at / (".judge-write-check-" + std::to_string(std::random_device{}()));
  if (!fs::create_directory(probe, ec) || ec)
    c.fail(what + (itself ? "cannot write in the folder (" + ec.message() + ")"
                          : "cannot make the folder (cannot write in " + at.string() + ": " + ec.message() + ")"));
  fs::remove(probe, ec);
}

inline std::vector<std::string> split_commas(const std::string& s) {
  std::vector<std::string> r;
  for (size_t start = 0;;) {
    size_t comma = s.find(',', start);
    r.push_back(s.substr(start, comma - start));
    if (comma == std::string::npos) return r;
    start = comma + 1;
  }
}


// The subcommands, each in its own file: args[0] is the subcommand's name (the cases mode takes the
// whole command line, with the overview's usage).
int cases_main(const std::vector<std::string>& args, const char* usage);
extern const char CASES_OPTIONS[];  // the cases mode's options, the second half of judge --help
int bless_main(const std::vector<std::string>& args);
int lint_main(const std::vector<std::string>& args);
int list_main(const std::vector<std::string>& args);
int stress_main(const std::vector<std::string>& args);
int bench_main(const std::vector<std::string>& args);
int robust_main(const std::vector<std::string>& args);
