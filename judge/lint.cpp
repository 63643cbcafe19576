// judge lint: the case folders checked, nothing run (but the validators, with --contracts).
#include "lint.h"

#include "cases.h"
#include "command.h"
#include "parallel.h"
#include "tool_status.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

static const char LINT_USAGE[] =
    "usage: judge lint [--cases DIR] [--contracts [--tools DIR] [-j N]]\n"
    "  --cases DIR            the case tree DIR/<letter>/<case>/ (default: each problem's own cases)\n"
    "  --contracts            each problem's validator run on every case as well, which must agree\n"
    "                         with the case's `outside` marker\n"
    "  --tools DIR            the validators (default: this judge's folder)\n"
    "  --tool-limit SECONDS   wall time per validator run (default 5; 50 on the sanitizer build)\n"
    "  -j N, --jobs N         validator runs at once (default: every core this process may use)\n";

static std::vector<fs::path> sorted_dirs(const fs::path& dir) {
  std::vector<fs::path> r;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_directory()) r.push_back(e.path());
  std::sort(r.begin(), r.end());
  return r;
}


std::optional<double> case_limit_seconds(const std::string& text) {
  const auto w = words(text);
  if (w.size() != 1) return std::nullopt;
  const std::string& s = w[0];
  const auto digits = std::count_if(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
  const auto points = std::count(s.begin(), s.end(), '.');
  if (digits == 0 || points > 1 || size_t(digits + points) != s.size()) return std::nullopt;
  const double v = std::strtod(s.c_str(), nullptr);
  if (!(v > 0 && v <= CASE_LIMIT_MAX_SECONDS)) return std::nullopt;
  return v;
}

std::optional<long> case_memory_mib(const std::string& text) {
  const auto w = words(text);
  if (w.size() != 1 || w[0].size() > 9 ||
      !std::all_of(w[0].begin(), w[0].end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  const long v = std::stol(w[0]);
  if (v < 1 || v > CASE_MEMORY_MAX_MIB) return std::nullopt;
  return v;
}

bool case_status_ok(const std::string& text) {
  const auto w = words(text);
  if (w.size() != 1) return false;
  const std::string& s = w[0];
  if (s == "abort") return true;
  if (s.size() > 3 || !std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
  return (s.size() == 1 || s[0] != '0') && std::stoi(s) <= 255;
}

// What a file that is not a regular one is, for the message.
static std::string kind_of(fs::file_type t) {
  switch (t) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a FIFO";
    case fs::file_type::block:
    case fs::file_type::character: return "a device";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::not_found: return "a link to nothing";
    default: return "not a plain file";
  }
}

// The files of a case folder that are not regular files. Nothing of a case is read before every
// file is known to be regular: reading a FIFO waits for ever, a device may give endless bytes, and
// a run would be given either as its input.
static std::vector<std::string> irregular_files(const fs::path& dir) {
  std::vector<std::string> errors;
  std::error_code ec;
  for (const auto& f : fs::directory_iterator(dir, ec)) {
    std::error_code type_ec;
    const fs::file_type t = fs::status(f.path(), type_ec).type();  // through a link, to what it names
    if (t != fs::file_type::regular)
      errors.push_back(f.path().string() + ": not a regular file (" + kind_of(t) + ")");
  }
  return errors;
}

std::vector<std::string> case_file_mistakes(const fs::path& dir) {
  std::vector<std::string> errors = irregular_files(dir);
  if (!errors.empty()) return errors;
  std::error_code ec;
  char max[64];
  if (auto l = read_file(dir / "limit"); l && !case_limit_seconds(*l)) {
    std::snprintf(max, sizeof max, "%g", CASE_LIMIT_MAX_SECONDS);
    errors.push_back((dir / "limit").string() + ": not a positive number of seconds, at most " + max +
                     " (a decimal such as 2 or 0.5)");
  }
  if (auto m = read_file(dir / "memory"); m && !case_memory_mib(*m))
    errors.push_back((dir / "memory").string() + ": not a positive number of MiB, at most " +
                     std::to_string(CASE_MEMORY_MAX_MIB));
  for (const auto& f : fs::directory_iterator(dir, ec)) {
    const std::string name = f.path().filename().string();
    if (name != "status" && name.rfind("status.", 0) != 0) continue;
    if (!case_status_ok(read_file(f.path()).value_or("")))
      errors.push_back(f.path().string() + ": not an exit status (0 to 255 without sign or leading zeros, or abort)");
  }
  return errors;
}

// Every mistake in a case folder that would make the judge check less than the case means: an
// unknown file name (a misspelt "ouput" is never compared), a file that is no regular file, a
// program name that does not exist, a limit, memory or status out of its form, a missing note, a
// case that applies to no program, a case that compares nothing of some program's run. Empty when
// clean.
std::vector<CaseMistake> lint_cases(const fs::path& cases_dir) {
  std::vector<CaseMistake> mistakes;
  std::vector<std::string> errors;  // the current problem's
  auto of_problem = [](char p, const std::string& name) {
    for (const auto& d : DELIVERABLES)
      if (d.problem == p && name == d.name) return true;
    return false;
  };
  for (const auto& [letter, top_dir] : case_folders(cases_dir)) {
    if (!fs::is_directory(top_dir)) continue;  // a problem without cases
    bool known = letter.size() == 1 && std::any_of(std::begin(DELIVERABLES), std::end(DELIVERABLES),
                                                    [&](const Deliverable& d) { return d.problem == letter[0]; });
    if (!known) {
      mistakes.push_back({letter, top_dir.string() + ": no problem '" + letter + "' (see judge list)"});
      continue;
    }
    const char p = letter[0];
    for (const auto& entry : fs::directory_iterator(top_dir)) {
      const fs::path dir = entry.path();
      if (!entry.is_directory()) {
        errors.push_back(dir.string() + ": a file where a case folder is expected");
        continue;
      }
      if (!fs::exists(dir / "note")) errors.push_back((dir / "note").string() + ": missing (say why the case exists)");
      for (const auto& f : fs::directory_iterator(dir)) {
        const std::string name = f.path().filename().string();
        static const std::vector<std::string> plain = {"note", "in", "out", "err", "status", "only", "skip",
                                                       "limit", "memory", "outside"};
        if (std::find(plain.begin(), plain.end(), name) != plain.end()) continue;
        size_t dot = name.find('.');
        std::string base = name.substr(0, dot);
        if (dot != std::string::npos && (base == "out" || base == "err" || base == "status")) {
          if (!of_problem(p, name.substr(dot + 1)))
            errors.push_back(f.path().string() + ": no program '" + name.substr(dot + 1) + "' in problem " + letter);
          continue;
        }
        errors.push_back(f.path().string() + ": unknown file (problems/README.md lists the files of a case)");
      }
      if (const auto irregular = irregular_files(dir); !irregular.empty()) {
        errors.insert(errors.end(), irregular.begin(), irregular.end());
        continue;  // none of its files is read
      }
      const auto file_errors = case_file_mistakes(dir);
      errors.insert(errors.end(), file_errors.begin(), file_errors.end());
      for (const char* list : {"only", "skip"})
        if (auto names = read_file(dir / list))
          for (const auto& n : words(*names))
            if (!of_problem(p, n)) errors.push_back((dir / list).string() + ": no program '" + n + "' in problem " + letter);
      bool any = false;
      for (const auto& d : DELIVERABLES) any = any || (d.problem == p && applies(Case{dir, ""}, d));
      if (!any) errors.push_back(dir.string() + ": applies to no program (only and skip leave none)");
      // A run that is held to nothing but its exit passes whatever it writes. An exhaustive program
      // is the exception: a case that pins nothing of it shows that it runs past the limit (its
      // expected TIME), and the judge warns when it ends within the limit there instead.
      std::string unchecked;
      for (const auto& d : DELIVERABLES)
        if (d.problem == p && !d.slow && applies(Case{dir, ""}, d) && !checks_output(Case{dir, ""}, d))
          unchecked += (unchecked.empty() ? "" : ", ") + std::string(d.name);
      if (!unchecked.empty())
        errors.push_back(dir.string() + ": compares nothing of the runs of " + unchecked +
                         " (no out, out.<program>, err or err.<program> applies to them)");
    }
    for (auto& e : errors) mistakes.push_back({letter, std::move(e)});
    errors.clear();
  }
  std::sort(mistakes.begin(), mistakes.end());
  return mistakes;
}


// Whether each case's input lies inside the contract of every program it runs on, as its problem's
// validator says, must agree with the case: a case marked `outside` (bad input on purpose; the file
// says which rule it breaks) must be refused by the validator for at least one of its programs, any
// other case accepted for all of them. Empty when every case agrees.
static std::vector<std::string> check_contracts(const fs::path& cases_dir, const fs::path& tools_dir, int jobs,
                                                double tool_limit) {
  std::vector<std::string> errors;
  const bool own_build = tools_dir == own_directory();  // this build's tools: only its problems
  struct Check {
    fs::path validator, dir;
    const Deliverable* d;
    ToolRun result;
  };
  std::vector<Check> checks;  // every validator run, in case and table order
  for (const auto& [letter, top] : case_folders(cases_dir)) {
    const fs::path validator = tools_dir / ("validate_" + letter);
    if (letter.size() != 1 || (own_build && !built(letter[0]))) continue;
    if (access(validator.c_str(), X_OK) != 0) {
      errors.push_back(validator.string() + ": missing");
      continue;
    }
    for (const auto& dir : sorted_dirs(top)) {
      if (!fs::exists(dir / "in")) continue;  // the missing-input cases have no input to judge
      for (const auto& d : DELIVERABLES)
        if (d.problem == letter[0] && applies(Case{dir, ""}, d)) checks.push_back({validator, dir, &d, {}});
    }
  }
  run_parallel(
      checks.size(), jobs,
      [&](size_t i) {
        checks[i].result = run_tool(checks[i].validator, {(checks[i].dir / "in").string(), checks[i].d->name}, tool_limit);
      },
      [](size_t) {});
  for (size_t i = 0; i < checks.size();) {
    const fs::path dir = checks[i].dir;
    std::string refused;
    int runs = 0;
    for (; i < checks.size() && checks[i].dir == dir; ++i) {
      const ToolRun& r = checks[i].result;
      ++runs;
      if (r.status != tool_status::VALID && r.status != tool_status::OUTSIDE) {
        errors.push_back(checks[i].validator.string() + " " + (dir / "in").string() + " " + checks[i].d->name +
                         ": tool failure" + (r.timed_out ? ", " + tool_timeout(tool_limit) : ""));
        continue;
      }
      if (r.status == tool_status::OUTSIDE && refused.empty()) refused = std::string(checks[i].d->name) + ": " + r.out.substr(0, r.out.find('\n'));
    }
    const bool marked = fs::exists(dir / "outside");
    if (marked && refused.empty() && runs > 0)
      errors.push_back((dir / "outside").string() + ": the validator accepts the input for every program it runs on");
    if (!marked && !refused.empty())
      errors.push_back(dir.string() + ": the input is outside the contract (" + refused +
                       "); mark the case with a file `outside` saying which rule it breaks");
  }
  return errors;
}

int lint_main(const std::vector<std::string>& args) {
  CommandLine c(args, 1, {"--cases=", "--contracts", "--tools=", "--tool-limit=", "-j=", "--jobs="}, LINT_USAGE, "judge lint");
  if (!c.positional().empty()) c.fail("judge lint takes no words, only --cases DIR, --contracts, --tools DIR");
  const fs::path dir = c.text("--cases", "");
  if (!dir.empty() && !fs::is_directory(dir)) c.fail("no directory " + dir.string());
  std::vector<std::string> errors;
  for (const auto& m : lint_cases(dir)) errors.push_back(m.text);
  if (errors.empty() && c.has("--contracts"))
    errors = check_contracts(dir, fs::absolute(c.text("--tools", own_directory().string())), c.jobs(default_jobs()),
                             c.seconds("--tool-limit", TOOL_LIMIT_SECONDS));
  for (const auto& e : errors) std::fprintf(stderr, "judge: %s\n", e.c_str());
  if (errors.empty()) std::printf("every case folder in %s is well formed\n", tree_name(dir).c_str());
  return errors.empty() ? 0 : 1;
}
