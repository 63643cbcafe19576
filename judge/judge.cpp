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

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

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
      "                    [--bin DIR] [--cases DIR] [--out DIR] [--limit SECONDS]\n"
      "       judge list\n",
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
  return r;
}

static std::vector<fs::path> sorted_entries(const fs::path& dir) {
  std::vector<fs::path> r;
  if (fs::is_directory(dir))
    for (const auto& e : fs::directory_iterator(dir)) r.push_back(e.path());
  std::sort(r.begin(), r.end());
  return r;
}

static int run_cases(const Options& o) {
  int total = 0, passed = 0;
  std::string problems;
  for (const auto* d : selected(o))
    if (problems.find(d->problem) == std::string::npos) problems += d->problem;
  for (char p : problems) {
    std::vector<Case> cases;
    for (const auto& dir : sorted_entries(o.cases_dir / std::string(1, p)))
      if (fs::is_directory(dir) && (o.case_name.empty() || dir.filename() == o.case_name))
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
  std::printf("%d of %d runs OK%s\n", passed, total, passed == total ? "" : " -- FAILURES ABOVE");
  return total > 0 && passed == total ? 0 : 1;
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
    else usage();
  }
  if (o.problems.empty())
    for (const auto& d : DELIVERABLES)
      if (o.problems.find(d.problem) == std::string::npos &&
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
    for (const auto& d : DELIVERABLES)
      std::printf("%c %-22s %s %s\n", d.problem, d.name, d.io == Io::Console ? "console" : "files",
                  d.line_end == LineEnd::CRLF ? "crlf" : "lf");
    return 0;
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
  return run_cases(o);
}
