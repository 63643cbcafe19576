// The judge: runs deliverables on test cases and reports one verdict per deliverable and case.
//
//   judge [--problem L] [--deliverable NAME] [--case NAME] [--cases DIR] [--bin DIR]
//   judge bench DIR [--problem L] [--deliverable NAME] [--bin DIR] [--baseline-bin DIR] [--runs N]
//               [--limit SECONDS]
//   judge stress L [--deliverable NAME] [--seed S] [--count N] [--size tiny,small] [--require-caught]
//   judge robust [L ...] [--deliverable NAME] [--sample N] [--seed S] [--write DIR]
//   judge list
//
// Every run happens in a fresh empty temporary directory that holds only the case's input as
// <letter>.in (the console build also gets it on standard input). The output file (standard output
// for the console build), the exit status and, where the case fixes it, standard error are compared
// byte for byte with the case's expectation; cases/README.md describes a case folder.
// Verdicts: OK, WRONG (first differing line), CRASH (signal or unexpected status), TIME, MISSING
// (no binary). The exit status is 1 when any verdict is not OK, 2 on a usage or setup error.
#include "bench.h"
#include "process.h"
#include "robust.h"
#include "stress.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The problems this build holds (-DPROBLEMS at configure time); the others are not judged.
static bool built(char problem) { return std::string(BUILT_PROBLEMS).find(problem) != std::string::npos; }

// ---------------------------------------------------------------------------------------------
// Cases

struct Case {
  fs::path dir;
  std::string name;
};

// The file <base>.<deliverable> if present, else <base>.
static std::optional<std::string> expectation(const Case& c, const std::string& base,
                                              const Deliverable& d) {
  if (auto own = read_file(c.dir / (base + "." + d.name))) return own;
  return read_file(c.dir / base);
}

static bool applies(const Case& c, const Deliverable& d) {
  if (auto only = read_file(c.dir / "only")) {
    auto names = words(*only);
    if (std::find(names.begin(), names.end(), d.name) == names.end()) return false;
  }
  if (auto skip = read_file(c.dir / "skip")) {
    auto names = words(*skip);
    if (std::find(names.begin(), names.end(), d.name) != names.end()) return false;
  }
  return true;
}

// Every mistake in a case folder that would make the judge check less than the case means: an
// unknown file name (a misspelt "ouput" is never compared), a program name that does not exist, a
// limit that does not parse, a missing note, a case that applies to no program. Empty when clean.
static std::vector<std::string> lint_cases(const fs::path& cases_dir) {
  std::vector<std::string> errors;
  auto of_problem = [](char p, const std::string& name) {
    for (const auto& d : DELIVERABLES)
      if (d.problem == p && name == d.name) return true;
    return false;
  };
  std::error_code ec;
  for (const auto& top : fs::directory_iterator(cases_dir, ec)) {
    const std::string letter = top.path().filename().string();
    if (!top.is_directory()) continue;  // README.md and the like
    bool known = letter.size() == 1 && std::any_of(std::begin(DELIVERABLES), std::end(DELIVERABLES),
                                                    [&](const Deliverable& d) { return d.problem == letter[0]; });
    if (!known) {
      errors.push_back(top.path().string() + ": no problem '" + letter + "' (see judge list)");
      continue;
    }
    const char p = letter[0];
    for (const auto& entry : fs::directory_iterator(top.path())) {
      const fs::path dir = entry.path();
      if (!entry.is_directory()) {
        errors.push_back(dir.string() + ": a file where a case folder is expected");
        continue;
      }
      if (!fs::exists(dir / "note")) errors.push_back((dir / "note").string() + ": missing (say why the case exists)");
      for (const auto& f : fs::directory_iterator(dir)) {
        const std::string name = f.path().filename().string();
        static const std::vector<std::string> plain = {"note", "in", "out", "err", "status", "only", "skip", "limit"};
        if (std::find(plain.begin(), plain.end(), name) != plain.end()) continue;
        size_t dot = name.find('.');
        std::string base = name.substr(0, dot);
        if (dot != std::string::npos && (base == "out" || base == "err" || base == "status")) {
          if (!of_problem(p, name.substr(dot + 1)))
            errors.push_back(f.path().string() + ": no program '" + name.substr(dot + 1) + "' in problem " + letter);
          continue;
        }
        errors.push_back(f.path().string() + ": unknown file (cases/README.md lists the files of a case)");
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
    }
  }
  std::sort(errors.begin(), errors.end());
  return errors;
}

struct Verdict {
  std::string word, detail;
};

static Verdict judge_case(const Case& c, const Deliverable& d, const fs::path& binary, Run& run) {
  if (!fs::exists(binary)) return {"MISSING", binary.string()};
  double limit = 10;
  if (auto l = read_file(c.dir / "limit")) limit = std::atof(l->c_str());
  run = run_program(binary, d, read_file(c.dir / "in"), limit);
  if (run.timed_out) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "killed after %.1f s", limit);
    return {"TIME", buf};
  }

  std::string want_status = "0";
  if (auto s = expectation(c, "status", d)) want_status = words(*s).empty() ? "0" : words(*s)[0];
  bool want_abort = want_status == "abort";
  bool status_ok = want_abort ? run.signaled && run.signal == SIGABRT
                              : !run.signaled && std::to_string(run.exit_status) == want_status;
  if (!status_ok) {
    std::string detail = describe_exit(run) + ", expected " +
                         (want_abort ? std::string("abort") : "status " + want_status);
    std::string err = lines_of(run.error).empty() ? "" : "; stderr '" + show(lines_of(run.error)[0]) + "'";
    bool crashed = run.signaled || (run.exit_status != 0 && want_status == "0");
    return {crashed ? "CRASH" : "WRONG", detail + err};
  }

  if (auto want = expectation(c, "out", d)) {
    std::string expected = d.line_end == LineEnd::CRLF ? to_crlf(*want) : *want;
    if (!run.output) return {"WRONG", "no output file"};
    if (auto diff = first_difference(expected, *run.output); !diff.empty()) return {"WRONG", diff};
  }
  if (auto want = expectation(c, "err", d)) {
    // "{name}" stands for the program's name, so one file serves every program's own message.
    for (size_t at; (at = want->find("{name}")) != std::string::npos;) want->replace(at, 6, d.name);
    if (auto diff = first_difference(*want, run.error); !diff.empty())
      return {"WRONG", "stderr " + diff};
  }
  return {"OK", ""};
}

// ---------------------------------------------------------------------------------------------
// Command line

struct Options {
  std::string problem, deliverable, case_name;
  fs::path cases_dir = CASES_DIR, bin_dir;
  double limit = 300;
};

static fs::path own_directory() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : self.parent_path();
}

[[noreturn]] static void usage() {
  std::fputs(
      "usage: judge [--problem L] [--deliverable NAME] [--case NAME] [--cases DIR] [--bin DIR]\n"
      "       judge bench DIR [--problem L] [--deliverable NAME] [--bin DIR] [--baseline-bin DIR]\n"
      "                   [--runs N] [--limit SECONDS]\n"
      "       judge stress L [--deliverable NAME] [--seed S] [--count N] [--size tiny,small,...]\n"
      "                      [--require-caught] [--bin DIR] [--tools DIR] [--out DIR] [--limit SECONDS]\n"
      "       judge robust [L ...] [--deliverable NAME] [--sample N] [--seed S] [--write DIR]\n"
      "                    [--bin DIR] [--cases DIR] [--out DIR] [--limit SECONDS] [--memory MIB]\n"
      "       judge list [--tsv]\n"
      "       judge lint [--cases DIR]\n",
      stderr);
  std::exit(2);
}

static std::vector<const Deliverable*> selected(const Options& o) {
  std::vector<const Deliverable*> r;
  for (const auto& d : DELIVERABLES)
    if ((o.problem.empty() || o.problem[0] == d.problem) &&
        (o.deliverable.empty() || o.deliverable == d.name))
      r.push_back(&d);
  if (r.empty()) {
    std::fprintf(stderr, "judge: no deliverable matches (see judge list)\n");
    std::exit(2);
  }
  // Programs of another build (--bin) are all there; this build's own directory holds its problems.
  if (fs::absolute(o.bin_dir) == own_directory())
    std::erase_if(r, [](const Deliverable* d) { return !built(d->problem); });
  if (r.empty()) {
    std::fprintf(stderr, "judge: this build holds only problems '%s' (configured with -DPROBLEMS)\n",
                 BUILT_PROBLEMS);
    std::exit(2);
  }
  return r;
}

static std::vector<fs::path> sorted_entries(const fs::path& dir) {
  std::vector<fs::path> r;
  if (fs::is_directory(dir))
    for (const auto& e : fs::directory_iterator(dir)) r.push_back(e.path());
  std::sort(r.begin(), r.end());
  return r;
}

// --case takes a case's name, its printed letter/name form, or a glob of either ("e/n*", "*limit*").
static bool case_matches(const std::string& pattern, char problem, const std::string& name) {
  if (pattern.empty()) return true;
  const std::string full = std::string(1, problem) + "/" + name;
  return fnmatch(pattern.c_str(), name.c_str(), 0) == 0 || fnmatch(pattern.c_str(), full.c_str(), 0) == 0;
}

static int run_cases(const Options& o) {
  int total = 0, passed = 0;
  std::string problems;
  for (const auto* d : selected(o))
    if (problems.find(d->problem) == std::string::npos) problems += d->problem;
  for (char p : problems) {
    std::vector<Case> cases;
    for (const auto& dir : sorted_entries(o.cases_dir / std::string(1, p)))
      if (fs::is_directory(dir) && case_matches(o.case_name, p, dir.filename().string()))
        cases.push_back({dir, dir.filename().string()});
    for (const auto& c : cases)
      for (const auto* d : selected(o)) {
        if (d->problem != p || !applies(c, *d)) continue;
        Run run;
        Verdict v = judge_case(c, *d, o.bin_dir / d->name, run);
        ++total;
        passed += v.word == "OK";
        std::printf("%-7s %-22s %c/%-30s %7.3fs  %s\n", v.word.c_str(), d->name, p, c.name.c_str(),
                    run.seconds, v.detail.c_str());
        std::fflush(stdout);
      }
  }
  if (total == 0) {
    std::fprintf(stderr, "judge: no case matches%s%s (cases are named letter/name, as printed)\n",
                 o.case_name.empty() ? "" : " --case ", o.case_name.c_str());
    return 1;
  }
  std::printf("%d of %d runs OK%s\n", passed, total, passed == total ? "" : " -- FAILURES ABOVE");
  return passed == total ? 0 : 1;
}

static std::vector<std::string> split_commas(const std::string& s) {
  std::vector<std::string> r;
  for (size_t start = 0;;) {
    size_t comma = s.find(',', start);
    r.push_back(s.substr(start, comma - start));
    if (comma == std::string::npos) return r;
    start = comma + 1;
  }
}

static int stress_main(const std::vector<std::string>& args) {
  if (args.size() < 2 || args[1].size() != 1) usage();
  StressOptions o;
  o.problem = args[1][0];
  o.bin_dir = o.tools_dir = own_directory();
  o.out_dir = own_directory().parent_path() / "stress";
  for (size_t i = 2; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--require-caught") {
      o.require_caught = true;
      continue;
    }
    if (i + 1 >= args.size()) usage();
    const std::string& v = args[++i];
    if (a == "--deliverable") o.deliverable = v;
    else if (a == "--seed") o.seed = std::strtoull(v.c_str(), nullptr, 10);
    else if (a == "--count") o.count = std::atoi(v.c_str());
    else if (a == "--size") o.sizes = split_commas(v);
    else if (a == "--bin") o.bin_dir = v;
    else if (a == "--tools") o.tools_dir = v;
    else if (a == "--out") o.out_dir = v;
    else if (a == "--limit") o.limit = std::atof(v.c_str());
    else usage();
  }
  bool known = false;
  for (const auto& d : DELIVERABLES)
    known |= d.problem == o.problem && (o.deliverable.empty() || o.deliverable == d.name);
  if (!known) {
    std::fprintf(stderr, "judge: no deliverable of problem %c matches (see judge list)\n", o.problem);
    return 2;
  }
  o.bin_dir = fs::absolute(o.bin_dir), o.tools_dir = fs::absolute(o.tools_dir);
  o.out_dir = fs::absolute(o.out_dir);
  return run_stress(o);
}

static int bench_main(const std::vector<std::string>& args) {
  if (args.size() < 2) usage();
  BenchOptions o;
  o.dir = args[1];
  o.bin_dir = own_directory();
  for (size_t i = 2; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (i + 1 >= args.size()) usage();
    const std::string& v = args[++i];
    if (a == "--problem") o.problem = v;
    else if (a == "--deliverable") o.deliverable = v;
    else if (a == "--bin") o.bin_dir = v;
    else if (a == "--baseline-bin") o.baseline_dir = v;
    else if (a == "--runs") o.runs = std::atoi(v.c_str());
    else if (a == "--limit") o.limit = std::atof(v.c_str());
    else usage();
  }
  if (o.runs < 1) usage();
  // the programs run in another directory
  o.bin_dir = fs::absolute(o.bin_dir);
  if (!o.baseline_dir.empty()) o.baseline_dir = fs::absolute(o.baseline_dir);
  o.dir = fs::absolute(o.dir);
  return run_bench(o);
}

static int robust_main(const std::vector<std::string>& args) {
  RobustOptions o;
  o.cases_dir = CASES_DIR;
  o.bin_dir = own_directory();
  o.out_dir = own_directory().parent_path() / "robust";
  size_t i = 1;
  for (; i < args.size() && args[i].size() == 1; ++i) o.problems += args[i];
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (i + 1 >= args.size()) usage();
    const std::string& v = args[++i];
    if (a == "--deliverable") o.deliverable = v;
    else if (a == "--sample") o.sample = std::atoi(v.c_str());
    else if (a == "--seed") o.seed = std::strtoull(v.c_str(), nullptr, 10);
    else if (a == "--write") o.write_dir = v;
    else if (a == "--bin") o.bin_dir = v;
    else if (a == "--cases") o.cases_dir = v;
    else if (a == "--out") o.out_dir = v;
    else if (a == "--limit") o.limit = std::atof(v.c_str());
    else if (a == "--memory") {
      char* end = nullptr;
      o.memory_mb = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end || o.memory_mb <= 0) {
        std::fprintf(stderr, "judge: --memory takes a positive number of MiB, not '%s'\n", v.c_str());
        return 2;
      }
    }
    else usage();
  }
  if (o.problems.empty())
    for (const auto& d : DELIVERABLES)
      if (o.problems.find(d.problem) == std::string::npos && built(d.problem) &&
          (o.deliverable.empty() || o.deliverable == d.name))
        o.problems += d.problem;
  o.bin_dir = fs::absolute(o.bin_dir), o.out_dir = fs::absolute(o.out_dir);
  return run_robust(o);
}

int main(int argc, char** argv) {
  Options o;
  o.bin_dir = own_directory();
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "list") {
    if (args.size() > 2 || (args.size() == 2 && args[1] != "--tsv")) usage();
    if (args.size() == 2) {  // every field, for scripts
      std::printf("name\tproblem\tio\tline_end\texpect\tasserts\tbudget_ms\tbuilt\n");
      for (const auto& d : DELIVERABLES)
        std::printf("%s\t%c\t%s\t%s\t%s\t%d\t%d\t%d\n", d.name, d.problem,
                    d.io == Io::Console ? "console" : "files", d.line_end == LineEnd::CRLF ? "crlf" : "lf",
                    expect_word(d.expect), d.asserts, d.budget_ms, built(d.problem));
      return 0;
    }
    for (const auto& d : DELIVERABLES)
      std::printf("%c %-22s %s %s\n", d.problem, d.name, d.io == Io::Console ? "console" : "files",
                  d.line_end == LineEnd::CRLF ? "crlf" : "lf");
    return 0;
  }
  if (!args.empty() && args[0] == "lint") {
    fs::path dir = CASES_DIR;
    if (args.size() == 3 && args[1] == "--cases") dir = args[2];
    else if (args.size() != 1) usage();
    auto errors = lint_cases(dir);
    for (const auto& e : errors) std::fprintf(stderr, "judge: %s\n", e.c_str());
    if (errors.empty()) std::printf("every case folder in %s is well formed\n", dir.c_str());
    return errors.empty() ? 0 : 1;
  }
  if (!args.empty() && args[0] == "stress") return stress_main(args);
  if (!args.empty() && args[0] == "robust") return robust_main(args);
  if (!args.empty() && args[0] == "bench") return bench_main(args);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (i + 1 >= args.size()) usage();
    const std::string& v = args[++i];
    if (a == "--problem") o.problem = v;
    else if (a == "--deliverable") o.deliverable = v;
    else if (a == "--case") o.case_name = v;
    else if (a == "--cases") o.cases_dir = v;
    else if (a == "--bin") o.bin_dir = v;
    else if (a == "--limit") o.limit = std::atof(v.c_str());
    else usage();
  }
  o.bin_dir = fs::absolute(o.bin_dir);  // the programs run in another directory
  if (auto errors = lint_cases(o.cases_dir); !errors.empty()) {  // a wrong case must not pass silently
    for (const auto& e : errors) std::fprintf(stderr, "judge: %s\n", e.c_str());
    std::fprintf(stderr, "judge: %zu mistakes in the case folders; nothing was run\n", errors.size());
    return 2;
  }
  return run_cases(o);
}
