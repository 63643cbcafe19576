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


// Every mistake in a case folder that would make the judge check less than the case means: an
// unknown file name (a misspelt "ouput" is never compared), a program name that does not exist, a
// limit that does not parse, a missing note, a case that applies to no program, a case that compares
// nothing of some program's run. Empty when clean.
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
      for (const char* list : {"only", "skip"})
        if (auto names = read_file(dir / list))
          for (const auto& n : words(*names))
            if (!of_problem(p, n)) errors.push_back((dir / list).string() + ": no program '" + n + "' in problem " + letter);
      if (auto l = read_file(dir / "limit")) {
        auto w = words(*l);
        char* end = nullptr;
        double v = w.size() == 1 ? std::strtod(w[0].c_str(), &end) : 0;
        if (w.size() != 1 || *end || !(v > 0))
          errors.push_back((dir / "limit").string() + ": not a positive number of seconds");
      }
      if (auto m = read_file(dir / "memory")) {
        auto w = words(*m);
        bool ok = w.size() == 1 && !w[0].empty() && w[0].size() < 8 &&
                  std::all_of(w[0].begin(), w[0].end(), ::isdigit) && std::stol(w[0]) > 0;
        if (!ok) errors.push_back((dir / "memory").string() + ": not a positive number of MiB");
      }
      for (const auto& f : fs::directory_iterator(dir)) {
        const std::string name = f.path().filename().string();
        if (name.rfind("status", 0) != 0) continue;
        auto w = words(read_file(f.path()).value_or(""));
        bool ok = w.size() == 1 && (w[0] == "abort" || std::all_of(w[0].begin(), w[0].end(), ::isdigit));
        if (!ok) errors.push_back(f.path().string() + ": not an exit status (a number, or abort)");
      }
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
