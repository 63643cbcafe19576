// The judge: runs deliverables on test cases and reports one verdict per deliverable and case.
//
//   judge [options]                the programs on the bundled cases
//   judge bench DIR... [options]   the programs timed on benchmark tests
//   judge stress L [options]       generated tests, checked and compared; failures shrunk
//   judge robust [L ...] [options] the programs on bad inputs
//   judge list [--tsv], judge lint [options]
// `judge SUBCOMMAND --help` prints a subcommand's options and their defaults (the USAGE texts below).
//
// Every run happens in a fresh empty temporary directory that holds only the case's input as
// <letter>.in (the console build also gets it on standard input). The output file (standard output
// for the console build), the exit status and, where the case fixes it, standard error are compared
// byte for byte with the case's expectation; problems/README.md describes a case folder.
// Verdicts: OK, WRONG (first differing line), CRASH (signal or unexpected status), TIME, MISSING
// (no binary). The exit status is 1 when any verdict is not OK, 2 on a usage or setup error.
#include "bench.h"
#include "bless.h"
#include "cases.h"
#include "parallel.h"
#include "process.h"
#include "robust.h"
#include "options.h"
#include "report_files.h"
#include "report/json.h"
#include "stress.h"
#include "tool_status.h"

#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The problems this build holds (-DPROBLEMS at configure time); the others are not judged.
static bool built(char problem) { return std::string(BUILT_PROBLEMS).find(problem) != std::string::npos; }

// ---------------------------------------------------------------------------------------------
// Cases

static std::vector<fs::path> sorted_dirs(const fs::path& dir) {
  // An error code instead of exceptions lets a folder that does not exist or cannot be opened come
  // back as an empty list, so callers need no test of their own.
  std::vector<fs::path> r;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_directory()) r.push_back(e.path());
  // A directory iterator gives entries in no fixed order; sorting makes the order of the checks
  // and messages the same on each machine.
  std::sort(r.begin(), r.end());
  return r;
}

// A mistake found in a case tree, with the folder name of the problem whose cases hold it.
struct CaseMistake {
  // The letter is kept apart from the text because a run on the cases decides by it whether the
  // mistake stops the run or is only a warning. It is the folder's name as found, so it can be
  // longer than one character when the folder belongs to no problem.
  std::string letter, text;
  // Ordered by text alone. The texts begin with the path they concern, so sorting brings the
  // mistakes of one case folder together.
  bool operator<(const CaseMistake& o) const { return text < o.text; }
};

// Every mistake in a case folder that would make the judge check less than the case means: an
// unknown file name (a misspelt "ouput" is never compared), a program name that does not exist, a
// limit that does not parse, a missing note, a case that applies to no program, a case that compares
// nothing of some program's run. Empty when clean.
static std::vector<CaseMistake> lint_cases(const fs::path& cases_dir) {
  // The walk goes problem by problem: messages gather in errors while one problem's folder is
  // read, then move to mistakes with that problem's letter attached. A mistake does not end the
  // walk, so one call reports them all.
  std::vector<CaseMistake> mistakes;
  std::vector<std::string> errors;  // the current problem's
  // A name counts only within its own problem. A program that exists but belongs to another
  // problem is reported like a misspelt one, since a file such as out.NAME would never be used for
  // it here.
  auto of_problem = [](char p, const std::string& name) {
    for (const auto& d : DELIVERABLES)
      if (d.problem == p && name == d.name) return true;
    return false;
  };
  for (const auto& [letter, top_dir] : case_folders(cases_dir)) {
    if (!fs::is_directory(top_dir)) continue;  // a problem without cases
    // The length is tested first, so letter[0] is read only from a name of exactly one character;
    // a folder called ab is unknown even when problem a exists.
    bool known = letter.size() == 1 && std::any_of(std::begin(DELIVERABLES), std::end(DELIVERABLES),
                                                    [&](const Deliverable& d) { return d.problem == letter[0]; });
    // An unknown folder gets one mistake and its contents are left unread, because there is no
    // list of programs to check the names inside against.
    if (!known) {
      mistakes.push_back({letter, top_dir.string() + ": no problem '" + letter + "' (see judge list)"});
      continue;
    }
    const char p = letter[0];
    for (const auto& entry : fs::directory_iterator(top_dir)) {
      const fs::path dir = entry.path();
      // A plain file here cannot be a case, and the checks below would try to open it as a folder,
      // so the loop goes on to the next entry.
      if (!entry.is_directory()) {
        errors.push_back(dir.string() + ": a file where a case folder is expected");
        continue;
      }
      if (!fs::exists(dir / "note")) errors.push_back((dir / "note").string() + ": missing (say why the case exists)");
      for (const auto& f : fs::directory_iterator(dir)) {
        const std::string name = f.path().filename().string();
        // The names a case may use without a program suffix; being static, the list is built once.
        // A new kind of case file has to be added here, or each case that uses it is reported as
        // holding an unknown file.
        static const std::vector<std::string> plain = {"note", "in", "out", "err", "status", "only", "skip",
                                                       "limit", "memory", "outside"};
        if (std::find(plain.begin(), plain.end(), name) != plain.end()) continue;
        // The split is at the first dot, so out.abc gives base out and program abc. Without a dot,
        // find returns npos and substr keeps the whole name, which then falls through to the
        // unknown-file message.
        size_t dot = name.find('.');
        std::string base = name.substr(0, dot);
        // Only out, err and status have a form for a single program. A name such as limit.abc or
        // in.abc is therefore unknown, even when abc is a program of this problem.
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
      // A limit must be one word that strtod reads to its end: 2.5 passes, while 2s leaves end at
      // the s and is refused. The pointer is still null when the word count is not one, so the
      // count has to be tested before *end. Writing !(v > 0) rather than v <= 0 also refuses a
      // NaN, for which both comparisons are false.
      if (auto l = read_file(dir / "limit")) {
        auto w = words(*l);
        char* end = nullptr;
        double v = w.size() == 1 ? std::strtod(w[0].c_str(), &end) : 0;
        if (w.size() != 1 || *end || !(v > 0))
          errors.push_back((dir / "limit").string() + ": not a positive number of seconds");
      }
      // The tests run in an order that protects the last one. Fewer than 8 characters, all digits,
      // means at most 9999999, so stol can neither overflow nor throw on a stray character; only
      // then is zero ruled out.
      if (auto m = read_file(dir / "memory")) {
        auto w = words(*m);
        bool ok = w.size() == 1 && !w[0].empty() && w[0].size() < 8 &&
                  std::all_of(w[0].begin(), w[0].end(), ::isdigit) && std::stol(w[0]) > 0;
        if (!ok) errors.push_back((dir / "memory").string() + ": not a positive number of MiB");
      }
      // A second pass over the folder covers status and each status.NAME by their common prefix.
      // An empty file gives no words and is a mistake; a minus sign is not a digit, so a negative
      // number is refused too.
      for (const auto& f : fs::directory_iterator(dir)) {
        const std::string name = f.path().filename().string();
        if (name.rfind("status", 0) != 0) continue;
        auto w = words(read_file(f.path()).value_or(""));
        bool ok = w.size() == 1 && (w[0] == "abort" || std::all_of(w[0].begin(), w[0].end(), ::isdigit));
        if (!ok) errors.push_back(f.path().string() + ": not an exit status (a number, or abort)");
      }
      // The Case is built from the folder alone, which is enough for applies to weigh the case's
      // own files against each program. One program of this problem that applies is enough.
      bool any = false;
      for (const auto& d : DELIVERABLES) any = any || (d.problem == p && applies(Case{dir, ""}, d));
      if (!any) errors.push_back(dir.string() + ": applies to no program (only and skip leave none)");
      // A run that is held to nothing but its exit passes whatever it writes. An exhaustive program
      // is the exception: a case that pins nothing of it shows that it runs past the limit (its
      // expected TIME), and the judge warns when it ends within the limit there instead.
      std::string unchecked;
      // The names are joined into one message per case: two unchecked programs x1 and x2 appear as
      // "x1, x2" rather than as two mistakes.
      for (const auto& d : DELIVERABLES)
        if (d.problem == p && !d.slow && applies(Case{dir, ""}, d) && !checks_output(Case{dir, ""}, d))
          unchecked += (unchecked.empty() ? "" : ", ") + std::string(d.name);
      if (!unchecked.empty())
        errors.push_back(dir.string() + ": compares nothing of the runs of " + unchecked +
                         " (no out, out.<program>, err or err.<program> applies to them)");
    }
    // The strings are moved out, which leaves the vector full of emptied strings; the clear that
    // follows is needed so that the next problem does not report them under its own letter.
    for (auto& e : errors) mistakes.push_back({letter, std::move(e)});
    errors.clear();
  }
  // Sorted at the end because the folders were read in the order the file system gave them.
  std::sort(mistakes.begin(), mistakes.end());
  return mistakes;
}

// The folder that holds the running binary, found through the link the Linux kernel keeps at
// /proc/self/exe, so the default places for programs and tools do not depend on where the judge is
// started. When the link cannot be read, the current directory stands in.
static fs::path own_directory() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : self.parent_path();
}

// Whether each case's input lies inside the contract of every program it runs on, as its problem's
// validator says, must agree with the case: a case marked `outside` (bad input on purpose; the file
// says which rule it breaks) must be refused by the validator for at least one of its programs, any
// other case accepted for all of them. Empty when every case agrees.
static std::vector<std::string> check_contracts(const fs::path& cases_dir, const fs::path& tools_dir, int jobs,
                                                double tool_limit) {
  // The work has three steps: list a check for each case and program, run the validators in
  // parallel, then go through the results case by case. Messages are made in the last step and not
  // by the jobs, so their order does not depend on which validator ends first.
  std::vector<std::string> errors;
  const bool own_build = tools_dir == own_directory();  // this build's tools: only its problems
  // One validator run together with the place for its result. The pointer refers to the registry
  // table, which lives as long as the program does.
  struct Check {
    fs::path validator, dir;
    const Deliverable* d;
    ToolRun result;
  };
  std::vector<Check> checks;  // every validator run, in case and table order
  for (const auto& [letter, top] : case_folders(cases_dir)) {
    const fs::path validator = tools_dir / ("validate_" + letter);
    // With this build's own tools, a problem left out at configure time has no validator to expect
    // and is passed over. With another tools folder each problem is checked, and an absent
    // validator is an error.
    if (letter.size() != 1 || (own_build && !built(letter[0]))) continue;
    // One message for the whole problem, not one per case, and none of its cases is listed for
    // running.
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
  // Each job writes only the result of its own element, and the vector no longer grows at this
  // point, so the jobs need no lock and the references stay valid. The second callback has nothing
  // to do, since the results are read after all the runs. The program's name is passed because the
  // validator judges the input for that program.
  run_parallel(
      checks.size(), jobs,
      [&](size_t i) {
        checks[i].result = run_tool(checks[i].validator, {(checks[i].dir / "in").string(), checks[i].d->name}, tool_limit);
      },
      [](size_t) {});
  // The outer loop has no step of its own: the inner one advances i over all checks of one case.
  // This works because the checks of a case were added one after another. With the folders A, A, B
  // the inner loop stops at 2, and the next round begins there with B.
  for (size_t i = 0; i < checks.size();) {
    const fs::path dir = checks[i].dir;
    std::string refused;
    int runs = 0;
    for (; i < checks.size() && checks[i].dir == dir; ++i) {
      const ToolRun& r = checks[i].result;
      ++runs;
      // Any other status, a run ended at the time limit included, says nothing about the input, so
      // it is reported as the tool's failure and not counted as a refusal. The continue still
      // advances i through the loop header.
      if (r.status != tool_status::VALID && r.status != tool_status::OUTSIDE) {
        errors.push_back(checks[i].validator.string() + " " + (dir / "in").string() + " " + checks[i].d->name +
                         ": tool failure" + (r.timed_out ? ", " + tool_timeout(tool_limit) : ""));
        continue;
      }
      // Only the first refusal is kept, as the program's name and the first line of the
      // validator's output; when the output has no line end, all of it is taken.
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

// ---------------------------------------------------------------------------------------------
// Command line

struct Options {
  // What selected() chooses the programs by. An empty problem or deliverable means no restriction,
  // which is why the problem is a string and not a character. The folder must be absolute before
  // selected() compares it with the judge's own.
  std::string problem, deliverable;
  fs::path bin_dir;
};


// The text for a run on the cases, also given with the error for an unknown subcommand. The
// options named here and the list main hands to CommandLine are kept by hand, so a new option
// belongs in both.
static const char USAGE[] =
    "usage: judge [options]                  the programs on the bundled cases (options below)\n"
    "       judge bench DIR... [options]     the programs timed on benchmark tests\n"
    "       judge stress L [options]         generated tests, checked and compared; failures shrunk\n"
    "       judge stress L --merge DIR... [--out DIR]\n"
    "       judge bless CASE... [options]    a case's expected output written from the reference\n"
    "       judge robust [L ...] [options]   the programs on bad inputs\n"
    "       judge list [--tsv]               the registry of programs\n"
    "       judge lint [options]             the case folders checked, nothing run\n"
    "judge SUBCOMMAND --help gives a subcommand's options and their defaults. A problem letter may be\n"
    "given in either case; a value follows its option as the next word or after '=' (--seed=7), and\n"
    "-j's also joined (-j4). Exit status: 0 all passed, 1 a run failed, 2 a usage or setup error\n"
    "(and in judge stress 3, a tool failed).\n"
    "\n"
    "Options of a run on the cases:\n"
    "  --problem L            only problem L (default: every problem of this build)\n"
    "  --deliverable NAME     only that program\n"
    "  --case PATTERN         only the cases named NAME or L/NAME, or matching a glob of either;\n"
    "                         may be given again (a case any pattern matches)\n"
    "  --cases DIR            the case tree DIR/<letter>/<case>/ (default: each problem's own cases)\n"
    "  --bin DIR              the programs (default: this judge's folder)\n"
    "  --tools DIR            the checkers, for programs free in their answer (default: this judge's folder)\n"
    "  -j N, --jobs N         runs at once (default: every core this process may use, or JUDGE_JOBS)\n"
    "  --verbose              one row per run as well\n"
    "  --report DIR           DIR/cases.json, cases.xml and the page index.html written\n"
    "  --limit SECONDS        CPU time per run (default: the case's `limit`, else the problem's)\n"
    "  --memory MIB           address space per run, 0 for none (default: the case's `memory`, else\n"
    "                         the problem's)\n";

// The text calls --cases needed, and main enforces that before anything else is set up; the other
// options have defaults.
static const char BLESS_USAGE[] =
    "usage: judge bless CASE... [options]\n"
    "Runs the problem's reference on each case's in and, once the problem's checker accepts the answer,\n"
    "writes it as the case's out, with a line in its note naming the program and the source commit.\n"
    "A CASE is a name, L/NAME, or a glob of either, as --case takes them.\n"
    "  --cases DIR            the case tree DIR/<letter>/<case>/ (needed: the package's own cases are\n"
    "                         written by hand)\n"
    "  --program NAME         that program's answer, written as out.NAME (a program that differs on purpose)\n"
    "  --bin DIR              the programs (default: this judge's folder)\n"
    "  --tools DIR            the checkers (default: this judge's folder)\n";

// The defaults 5 and 300 are written again in bench_main, where they take effect; a change has to
// be made in both places.
static const char BENCH_USAGE[] =
    "usage: judge bench DIR... [options]\n"
    "Times every program that <test>.run names on <test>.in, for each test of each DIR (bench/README.md\n"
    "describes the files).\n"
    "  --problem L            only problem L's programs\n"
    "  --deliverable NAME     only that program\n"
    "  --bin DIR              the programs (default: this judge's folder)\n"
    "  --baseline-bin DIR     a baseline build's programs, timed in turn with the new ones\n"
    "  --runs N               runs per program, test and side (default 5)\n"
    "  --limit SECONDS        CPU time per run (default 300); the wall clock ends a run that waits\n"
    "                         at 3 x that + 10 s\n"
    "  --margin-limit SECONDS the time each program's slowest run is set against (default: its\n"
    "                         problem's time limit)\n"
    "  -j N, --jobs N         programs timed at once (default: every core this process may use)\n"
    "  --report DIR           DIR/bench.json, bench.xml and the page index.html written\n";

// The defaults for --count and --checked repeat the numbers in stress_main. Those for --tool-limit
// and --shrink-budget come from a constant and from a field of StressOptions, so changing either
// of these means changing this text as well.
static const char STRESS_USAGE[] =
    "usage: judge stress L [options]\n"
    "       judge stress L --merge DIR... [--out DIR]\n"
    "  --deliverable NAME     only that program\n"
    "  --seed S               the run's seed, printed in the table (default: a fresh random one)\n"
    "  --count N              tests (default 100)\n"
    "  --size LIST            test sizes, separated by commas: tiny, small, medium, large\n"
    "                         (default tiny,small)\n"
    "  --require-caught       fail when a program that differs by design was never seen to differ\n"
    "  --require-checked      fail when a program's checked share is below --checked\n"
    "  --checked PERCENT      the share of answers the checker should decide (default 50)\n"
    "  --bin DIR              the programs (default: this judge's folder)\n"
    "  --tools DIR            the problem's tools (default: this judge's folder)\n"
    "  --out DIR              findings under DIR/seed-<S>/ (default: stress/ beside this judge's folder)\n"
    "  --limit SECONDS        CPU time per program run (default: the problem's limit; an exhaustive\n"
    "                         program 10 s, or the problem's limit where larger)\n"
    "  --tool-limit SECONDS   wall time per tool run: generator, validator, checker, shrinker\n"
    "                         (default 5; 50 on the sanitizer build)\n"
    "  -j N, --jobs N         tests at once (default: every core this process may use)\n"
    "  --shrink-budget SECONDS  the time one failure's shrinking may take (default 60)\n"
    "  --shard K/N            only the tests i with i % N = K - 1\n"
    "  --merge DIR...         the shard files in these folders folded into one table\n"
    "  --report DIR           DIR/stress-<L>.json, .xml and the page index.html written\n";

// Several defaults here, such as all inputs or the problem's own limit, are not values a user
// could type: robust_main marks them with 0 or -1 when the option is absent.
static const char ROBUST_USAGE[] =
    "usage: judge robust [L ...] [options]   (default: every problem of this build)\n"
    "  --deliverable NAME     only that program\n"
    "  --sample N             a seeded sample of N bad inputs per problem (default: all of them)\n"
    "  --seed S               the sample's seed (default 1)\n"
    "  --write DIR            the corpus kept in DIR/<letter>/\n"
    "  --bin DIR              the programs (default: this judge's folder)\n"
    "  --cases DIR            the case tree the corpus is derived from (default: each problem's own)\n"
    "  --out DIR              each failing input kept under DIR/<program>/ (default: robust/ beside\n"
    "                         this judge's folder)\n"
    "  --limit SECONDS        CPU time per run (default: ten times the problem's limit, as the bad\n"
    "                         inputs go far beyond its largest test)\n"
    "  --memory MIB           address space per run, 0 for none (default: the problem's limit)\n"
    "  --inputs DIR           the files of DIR judged instead of the derived corpus\n"
    "  --verdicts FILE        one line per run written to FILE, for scripts\n"
    "  -j N, --jobs N         runs at once (default: every core this process may use)\n"
    "  --report DIR           DIR/robust.json, robust.xml and the page index.html written\n";

static const char LIST_USAGE[] =
    "usage: judge list [--tsv]\n"
    "  --tsv                  every field of the registry, tab-separated under a header line\n";

// The two folder defaults differ in kind: the cases come from each problem's own place, the
// validators from the folder of the running judge.
static const char LINT_USAGE[] =
    "usage: judge lint [--cases DIR] [--contracts [--tools DIR] [-j N]]\n"
    "  --cases DIR            the case tree DIR/<letter>/<case>/ (default: each problem's own cases)\n"
    "  --contracts            each problem's validator run on every case as well, which must agree\n"
    "                         with the case's `outside` marker\n"
    "  --tools DIR            the validators (default: this judge's folder)\n"
    "  --tool-limit SECONDS   wall time per validator run (default 5; 50 on the sanitizer build)\n"
    "  -j N, --jobs N         validator runs at once (default: every core this process may use)\n";

// A problem letter the registry knows, in either case ("E" is problem e), or an error naming it.
static char problem_letter(const CommandLine& c, const std::string& word) {
  // An empty word or one of several characters becomes 0, which no problem uses as its letter, so
  // both end in the same error. The cast is needed because tolower is undefined for a negative
  // char. The letter returned is lower case, and callers can compare it directly.
  const char p = word.size() == 1 ? char(std::tolower(static_cast<unsigned char>(word[0]))) : 0;
  bool known = std::any_of(std::begin(DELIVERABLES), std::end(DELIVERABLES),
                           [&](const Deliverable& d) { return d.problem == p; });
  if (!known) c.fail("no problem '" + word + "' (see judge list)");
  return p;
}

// A deliverable name the registry knows (of the given problem, when one is given), or an error.
static std::string deliverable_name(const CommandLine& c, const std::string& name, const std::string& problems) {
  // The last argument is a set of letters, not one problem: given "be", a program of problem b or
  // of problem e is accepted, and an empty string accepts a program of any problem. Names are
  // compared exactly, case included.
  for (const auto& d : DELIVERABLES)
    if (name == d.name) {
      if (!problems.empty() && problems.find(d.problem) == std::string::npos)
        c.fail("no program '" + name + "' in problem " + problems + " (see judge list)");
      return name;
    }
  // No return follows, so the function counts on fail() ending the process.
  c.fail("no program '" + name + "' (see judge list)");
}

// The programs come back in registry order, as pointers into the table, so they stay valid for the
// whole run. The result is never empty: either kind of empty selection ends the process with
// status 2, because a run of nothing would otherwise look like a pass.
static std::vector<const Deliverable*> selected(const Options& o) {
  std::vector<const Deliverable*> r;
  for (const auto& d : DELIVERABLES)
    if ((o.problem.empty() || o.problem[0] == d.problem) &&
        (o.deliverable.empty() || o.deliverable == d.name))
      r.push_back(&d);
  // Empty at this point means the two options contradict the registry or each other; the same test
  // further down means that the programs exist but this build does not hold them.
  if (r.empty()) {
    std::fprintf(stderr, "judge: no deliverable matches (see judge list)\n");
    std::exit(2);
  }
  // Programs of another build (--bin) are all there; this build's own directory holds its problems.
  if (fs::absolute(o.bin_dir) == own_directory()) {
    // The size before the removal shows whether anything was left out. The note is printed only
    // for a run that asked for everything; a user who named a problem or program either still has
    // it or meets the error below.
    const size_t all = r.size();
    std::erase_if(r, [](const Deliverable* d) { return !built(d->problem); });
    if (r.size() < all && o.problem.empty() && o.deliverable.empty())  // never silent about a problem left out
      std::fprintf(stderr, "judge: this build holds only problems '%s' (configured with -DPROBLEMS); the others are not judged\n",
                   BUILT_PROBLEMS);
  }
  if (r.empty()) {
    std::fprintf(stderr, "judge: this build holds only problems '%s' (configured with -DPROBLEMS)\n",
                 BUILT_PROBLEMS);
    std::exit(2);
  }
  return r;
}

// Empty pieces are kept: "tiny,,small" gives three strings with an empty one in the middle, and an
// empty text gives one empty string. The caller's check of the names then refuses them instead of
// a typing slip passing unseen.
static std::vector<std::string> split_commas(const std::string& s) {
  std::vector<std::string> r;
  for (size_t start = 0;;) {
    size_t comma = s.find(',', start);
    // For "tiny,small" the first comma is at 4, so the first piece is 4 characters from 0 and the
    // next starts at 5. At the last piece comma is npos and the count becomes huge, which substr
    // cuts down to the end of the text.
    r.push_back(s.substr(start, comma - start));
    if (comma == std::string::npos) return r;
    start = comma + 1;
  }
}

// --report for a stress run: one "case" per generated test, a run per program on it.
static bool write_stress_report(const fs::path& dir, const StressOptions& o, const ReportStamp& stamp,
                                const std::vector<StressRecord>& records) {
  const std::string L(1, o.problem);
  // The name ties a run to its entry in the list of cases, so both must come from here. A negative
  // test number marks a record that stands for no generated test; such records share one name.
  auto test_name = [](const StressRecord& r) {
    return r.test < 0 ? std::string("(not run)") : "test " + std::to_string(r.test) + " (seed " + std::to_string(r.seed) + ")";
  };
  report::Json j;
  // The limits the programs ran within: the problem's (an exhaustive program's larger CPU time is in its runs'
  // limit_s), or the CPU time --limit gave every program.
  auto limits_of = [&](const std::string& name) {
    for (const auto& d : DELIVERABLES)
      if (d.name == name) return problem_limits(d, o.limit);
    return Limits{};
  };
  // An exhaustive program sets these limits only while none are known, and an ordinary one
  // replaces them. In the order slow, ordinary, the second overwrites the first; in the order
  // ordinary, slow, the second is passed over because cpu_seconds is no longer 0. A problem with
  // only exhaustive programs still gets limits.
  Limits problem{};
  for (const auto& d : DELIVERABLES)
    if (d.problem == o.problem && (!d.slow || problem.cpu_seconds == 0)) problem = problem_limits(d, o.limit);
  // The JSON is written in one pass, so each object and array opened here has to be closed in the
  // reverse order further down; moving a field across a begin or end call puts it in another
  // object.
  j.begin_object().field("kind", "stress").field("title", "judge stress " + L);
  stamp_fields(j, stamp);
  // The run's settings, as `judge stress` takes them again.
  j.field("seed", o.seed).field("count", o.count).key("sizes").begin_array();
  for (const auto& z : o.sizes) j.value(z);
  j.end_array().field("out", o.out_dir.string()).field("jobs", o.jobs).key("problems").begin_array().begin_object().field("letter", L);
  j.field("time_limit_s", problem.cpu_seconds).field("memory_mib", problem.memory_mb);
  // Shifting right by 20 bits divides by 1048576, turning bytes into MiB: 67108864 bytes are
  // written as 64.
  j.field("output_mib", problem.output_bytes >> 20).key("programs").begin_array();
  // Both lists keep the order of first appearance. A program is searched for in the whole list,
  // since its records are spread over the tests. A test is compared only with the last name added,
  // so this counts on the records of one test standing next to each other.
  std::vector<std::string> programs, tests;
  for (const auto& r : records)
    if (std::find(programs.begin(), programs.end(), r.program) == programs.end()) programs.push_back(r.program);
  for (const auto& r : records)
    if (tests.empty() || tests.back() != test_name(r)) tests.push_back(test_name(r));
  for (const auto& p : programs) j.value(p);
  j.end_array().key("cases").begin_array();
  for (const auto& n : tests) j.value(n);
  j.end_array().end_object().end_array().key("runs").begin_array();
  int ok = 0;
  report::TestSuite suite{"stress." + L, {}};
  for (const auto& r : records) {
    // The comparison adds 1 or 0, which leaves the number of passed runs for the summary.
    ok += r.verdict == "OK";
    j.begin_object().field("problem", L).field("program", r.program).field("case", test_name(r));
    // In this report a run is expected exactly when it is OK; no other verdict counts as a pass.
    j.field("verdict", r.verdict).field("expected", r.verdict == "OK").field("detail", r.failure);
    j.field("cpu_s", r.cpu_seconds).field("wall_s", r.wall_seconds).field("peak_kb", r.max_rss_kb);
    j.field("limit_s", limits_of(r.program).cpu_seconds);
    // The test's own seed, the answer against the reference's and the checker's, and the shrunk
    // case of a program's first failure.
    if (r.test >= 0) {
      // These fields describe a generated test, so a record without one leaves them out instead of
      // showing a negative number. For the checker, 0 is accepted and 1 rejected; any other value
      // is written as undecided.
      j.field("test", r.test).field("seed", r.seed).field("identical", r.identical);
      j.field("checker", r.checker == 0 ? "accepted" : r.checker == 1 ? "rejected" : "undecided");
    }
    if (!r.finding.empty()) j.field("finding", r.finding);
    j.end_object();
    report::TestCase tc;
    tc.classname = "stress." + L + "." + r.program;
    tc.name = test_name(r);
    tc.seconds = r.wall_seconds;
    // The comma joins both assignments under the one condition, so a passed run keeps both failure
    // fields at their initial values.
    if (r.verdict != "OK") tc.failure_type = r.verdict, tc.failure_message = r.verdict + ": " + r.failure;
    suite.cases.push_back(tc);
  }
  // Nothing here computes margins or expects a TIME verdict, so the keys are present with an empty
  // array and 0. The failed count is what is left over: 200 records with 197 OK give 3.
  j.end_array().key("margins").begin_array().end_array().key("summary").begin_object();
  j.field("runs", int(records.size())).field("ok", ok).field("failed", int(records.size()) - ok).field("expected_time", 0);
  j.end_object().end_object();
  return write_report_files(dir, "stress-" + L, j.text(), {suite});
}

// A seed from the operating system's entropy (std::random_device reads getrandom), below 2^32 so that
// it is short to type back with --seed.
static uint64_t fresh_seed() {
  std::random_device entropy;
  return uint64_t(entropy());
}

// Turns the words of judge stress into a StressOptions, refusing bad values before any test is
// generated, then hands over to run_stress, whose status becomes the exit status unless the report
// cannot be written.
static int stress_main(const std::vector<std::string>& args) {
  // The 1 skips the subcommand's own word, so the first positional word is the problem letter.
  CommandLine c(args, 1,
                {"--deliverable=", "--seed=", "--count=", "--size=", "--bin=", "--tools=", "--out=",
                 "--limit=", "--require-caught", "--require-checked", "--checked=", "-j=", "--jobs=",
                 "--shrink-budget=", "--shard=", "--merge=", "--report=", "--tool-limit="},
                STRESS_USAGE, "judge stress");
  // --merge DIR...: the folders after the letter are all merged.
  if (c.positional().empty() || (c.positional().size() != 1 && !c.has("--merge")))
    c.fail("judge stress takes one problem letter");
  StressOptions o;
  o.problem = problem_letter(c, c.positional()[0]);
  if (c.has("--deliverable")) o.deliverable = deliverable_name(c, c.text("--deliverable"), std::string(1, o.problem));
  // A fresh seed unless --seed repeats a run; the run prints it. Shards of one run must share one.
  o.seed = c.has("--seed") ? uint64_t(c.integer("--seed", 1, 0, INT64_MAX)) : fresh_seed();
  // Left to themselves, two shards would each draw a random seed and take their parts from
  // different series of tests, and the merged table would not describe one run.
  if (c.has("--shard") && !c.has("--seed")) c.fail("--shard needs --seed: the shards of one run share its seed");
  o.count = int(c.integer("--count", 100, 1, 1000000));
  if (c.has("--size")) {
    o.sizes = split_commas(c.text("--size"));
    for (const auto& z : o.sizes)
      if (z != "tiny" && z != "small" && z != "medium" && z != "large")
        c.fail("--size takes tiny, small, medium and large, separated by commas, not '" + z + "'");
  }
  // The defaults for programs and tools are the judge's own folder, while findings go beside it: a
  // judge in /work/build writes under /work/stress. That keeps them out of the build folder.
  o.bin_dir = c.text("--bin", own_directory().string());
  o.tools_dir = c.text("--tools", own_directory().string());
  o.out_dir = c.text("--out", (own_directory().parent_path() / "stress").string());
  // Here 0 means that the option was not given, and the limits then come from the problem and the
  // kind of program.
  o.limit = c.seconds("--limit", 0);
  o.tool_limit = c.seconds("--tool-limit", TOOL_LIMIT_SECONDS);
  o.require_caught = c.has("--require-caught");
  o.require_checked = c.has("--require-checked");
  o.checked_percent = int(c.integer("--checked", 50, 0, 100));
  o.jobs = c.jobs(default_jobs());
  // The default is the value the field already holds, so it is set in StressOptions alone.
  o.shrink_budget = c.seconds("--shrink-budget", o.shrink_budget);
  // The %n stores how many characters were read and is not counted in sscanf's result, hence the
  // comparison with 2. For 3/8 it gives k = 3, n = 8 and end = 3, the full length; for 3/8x the
  // length is 4 and the text is refused. As k is at least 1 and at most n, n cannot be 0 or
  // negative, which matters because tests are shared out by a remainder.
  if (c.has("--shard")) {
    int k = 0, n = 0, end = 0;
    const std::string v = c.text("--shard");
    if (std::sscanf(v.c_str(), "%d/%d%n", &k, &n, &end) != 2 || size_t(end) != v.size() || k < 1 || k > n)
      c.fail("--shard takes K/N with 1 <= K <= N, not '" + v + "'");
    o.shard = k, o.shards = n;
  }
  if (c.has("--merge")) {
    if (c.has("--shard")) c.fail("--merge and --shard given together");
    // The option itself takes only one value, so the other folders arrive as positional words. In
    // "stress e --merge d1 d2" the value is d1 and the positional words are e and d2; counting
    // from 1 skips the letter.
    o.merge.push_back(fs::absolute(c.text("--merge")));
    for (size_t i = 1; i < c.positional().size(); ++i) o.merge.push_back(fs::absolute(c.positional()[i]));
  }
  // Programs run in temporary directories of their own, where a relative path would lead somewhere
  // else, so the paths are made absolute while the judge's working directory still applies.
  o.bin_dir = fs::absolute(o.bin_dir), o.tools_dir = fs::absolute(o.tools_dir);
  o.out_dir = fs::absolute(o.out_dir);
  // Without a report no list of records is passed, and run_stress is called in its plain form.
  // With one, the stamp is taken before the run begins.
  if (!c.has("--report")) return run_stress(o);
  const ReportStamp stamp = report_stamp();
  std::vector<StressRecord> records;
  const int status = run_stress(o, &records);
  // A report that cannot be written raises the status to at least 2: 0 and 1 become 2, while 3, a
  // failed tool, stays 3.
  return write_stress_report(fs::absolute(c.text("--report")), o, stamp, records) ? status : std::max(status, 2);
}

// Fills a BenchOptions from the words after bench and starts the timing. Everything that can be
// refused is checked first, since a benchmark may run for a long time.
static int bench_main(const std::vector<std::string>& args) {
  CommandLine c(args, 1,
                {"--problem=", "--deliverable=", "--bin=", "--baseline-bin=", "--runs=", "--limit=", "-j=",
                 "--jobs=", "--margin-limit=", "--report="},
                BENCH_USAGE, "judge bench");
  if (c.positional().empty()) c.fail("judge bench takes one or more directories of tests");
  BenchOptions o;
  // Each folder is checked right after it is made absolute, so the message shows the full path
  // that was looked for.
  for (const auto& dir : c.positional()) {
    o.dirs.push_back(fs::absolute(dir));
    if (!fs::is_directory(o.dirs.back())) c.fail("no directory " + o.dirs.back().string());
  }
  // The problem must be settled before the deliverable, whose check uses it; with no --problem the
  // empty string lets a program of any problem through.
  if (c.has("--problem")) o.problem = std::string(1, problem_letter(c, c.text("--problem")));
  if (c.has("--deliverable")) o.deliverable = deliverable_name(c, c.text("--deliverable"), o.problem);
  o.bin_dir = fs::absolute(c.text("--bin", own_directory().string()));
  // The folder stays empty when the option is absent, which is how a run without a baseline is
  // told from one with it.
  if (c.has("--baseline-bin")) o.baseline_dir = fs::absolute(c.text("--baseline-bin"));
  o.runs = int(c.integer("--runs", 5, 1, 1000));
  o.limit = c.seconds("--limit", 300);
  o.jobs = c.jobs(default_jobs());
  // 0 stands for an absent option; the slowest runs are then set against each problem's own time
  // limit.
  o.margin_limit = c.seconds("--margin-limit", 0);
  if (c.has("--report")) o.report_dir = fs::absolute(c.text("--report"));
  return run_bench(o);
}

// Fills a RobustOptions and hands it to run_robust. The order matters in two places: the letters
// are read before --deliverable is checked against them, and --bin before the default set of
// problems is worked out from it.
static int robust_main(const std::vector<std::string>& args) {
  CommandLine c(args, 1,
                {"--deliverable=", "--sample=", "--seed=", "--write=", "--bin=", "--cases=", "--out=",
                 "--limit=", "--memory=", "--inputs=", "--verdicts=", "-j=", "--jobs=", "--report="},
                ROBUST_USAGE, "judge robust");
  RobustOptions o;
  for (const auto& word : c.positional()) {
    char p = problem_letter(c, word);
    // The letter is already in lower case here, so "robust E e" is caught as a repeat as well.
    if (o.problems.find(p) != std::string::npos) c.fail("problem " + word + " given twice");
    o.problems += p;
  }
  if (c.has("--deliverable")) o.deliverable = deliverable_name(c, c.text("--deliverable"), o.problems);
  // The default 0 lies outside the allowed 1 to 1000000, so it can only mean that no sample was
  // asked for and that all inputs are used.
  o.sample = int(c.integer("--sample", 0, 1, 1000000));
  o.seed = uint64_t(c.integer("--seed", 1, 0, INT64_MAX));
  o.write_dir = c.text("--write");
  o.bin_dir = fs::absolute(c.text("--bin", own_directory().string()));
  o.cases_dir = c.text("--cases", "");
  o.out_dir = fs::absolute(c.text("--out", (own_directory().parent_path() / "robust").string()));
  o.limit = c.seconds("--limit", 0);
  // Since 0 is a real choice here, meaning no limit on the address space, an absent option needs
  // another mark, -1.
  o.memory_mb = c.mebibytes("--memory", -1);
  if (c.has("--inputs")) {
    o.inputs_dir = fs::absolute(c.text("--inputs"));
    if (!fs::is_directory(o.inputs_dir)) c.fail("no directory " + o.inputs_dir.string());
  }
  if (c.has("--verdicts")) o.verdicts_file = fs::absolute(c.text("--verdicts"));
  if (c.has("--report")) o.report_dir = fs::absolute(c.text("--report"));
  o.jobs = c.jobs(default_jobs());
  if (!o.cases_dir.empty() && !fs::is_directory(o.cases_dir)) c.fail("no directory " + o.cases_dir.string());
  // Both sides are absolute paths, and the answer decides below whether the problems left out of
  // this build are skipped.
  const bool own_build = o.bin_dir == own_directory();
  // With no letters given, the set is gathered from the registry, each letter once and in table
  // order. The programs of another build are taken to cover every problem. When --deliverable is
  // given, only that program's problem is added, so no inputs are prepared for the others.
  if (o.problems.empty())
    for (const auto& d : DELIVERABLES)
      if (o.problems.find(d.problem) == std::string::npos && (!own_build || built(d.problem)) &&
          (o.deliverable.empty() || o.deliverable == d.name))
        o.problems += d.problem;
  return run_robust(o);
}

// The first word picks the subcommand, and each branch parses its own options and returns its own
// exit status. What remains after the branches is the run on the cases: options are read, programs
// chosen, the case folders checked, and only then is run_cases called.
int main(int argc, char** argv) {
  // Called before any subcommand is chosen, so it is in force by the time the first child process
  // can start.
  end_children_on_interrupt();
  std::vector<std::string> args(argv + 1, argv + argc);
  // Calling rfind with position 0 tests only the start of the word. No words at all, or a first
  // word that is an option, as in "judge --problem e", leaves the mode empty and means a run on
  // the cases.
  const std::string mode = args.empty() || args[0].rfind("-", 0) == 0 ? "" : args[0];
  if (mode == "stress") return stress_main(args);
  if (mode == "robust") return robust_main(args);
  if (mode == "bench") return bench_main(args);
  if (mode == "list") {
    CommandLine c(args, 1, {"--tsv"}, LIST_USAGE, "judge list");
    if (!c.positional().empty()) c.fail("judge list takes no words, only --tsv");
    // The header and the row format each list the same 14 columns and must stay in step, because
    // scripts find a field by its place. A new column needs a name, a format and a value.
    if (c.has("--tsv")) {  // every field, for scripts
      std::printf("name\tproblem\tio\tline_end\texpect\tasserts\tbudget_ms\tbuilt\tmiss_percent\tslow\tcost"
                  "\ttime_limit_ms\tmemory_mib\toutput_mib\n");
      for (const auto& d : DELIVERABLES) {
        // The three limits belong to the problem, so they repeat on the row of each of its
        // programs.
        const Problem& p = problem_of(d.problem);
        std::printf("%s\t%c\t%s\t%s\t%s\t%d\t%d\t%d\t%d\t%d\t%s\t%d\t%d\t%d\n", d.name, d.problem,
                    d.io == Io::Console ? "console" : "files", d.line_end == LineEnd::CRLF ? "crlf" : "lf",
                    expect_word(d.expect), d.asserts, d.budget_ms, built(d.problem), d.miss_percent, d.slow,
                    d.cost, p.time_limit_ms, p.memory_mib, p.output_mib);
      }
      return 0;
    }
    for (const auto& d : DELIVERABLES)
      std::printf("%c %-22s %s %s\n", d.problem, d.name, d.io == Io::Console ? "console" : "files",
                  d.line_end == LineEnd::CRLF ? "crlf" : "lf");
    return 0;
  }
  if (mode == "bless") {
    CommandLine c(args, 1, {"--cases=", "--program=", "--bin=", "--tools="}, BLESS_USAGE, "judge bless");
    if (c.positional().empty()) c.fail("judge bless takes one or more cases (names, letter/name forms or globs)");
    // Blessing overwrites expected output, so the tree has to be named outright and there is no
    // default to fall back on.
    if (!c.has("--cases"))
      c.fail("judge bless writes only a case tree kept elsewhere (--cases DIR): the package's own cases are written by hand");
    BlessOptions o;
    o.cases_dir = c.text("--cases");
    if (!fs::is_directory(o.cases_dir)) c.fail("no directory " + o.cases_dir.string());
    o.patterns = c.positional();
    if (c.has("--program")) {
      // The empty last argument accepts a program of any problem. The name is known to exist after
      // this call, so the loop that follows finds its table entry.
      const std::string name = deliverable_name(c, c.text("--program"), "");
      for (const auto& d : DELIVERABLES)
        if (name == d.name) o.program = &d;
    }
    o.bin_dir = fs::absolute(c.text("--bin", own_directory().string()));
    o.tools_dir = fs::absolute(c.text("--tools", own_directory().string()));
    return run_bless(o);
  }
  if (mode == "lint") {
    CommandLine c(args, 1, {"--cases=", "--contracts", "--tools=", "--tool-limit=", "-j=", "--jobs="}, LINT_USAGE, "judge lint");
    if (!c.positional().empty()) c.fail("judge lint takes no words, only --cases DIR, --contracts, --tools DIR");
    // An empty path stands for each problem's own cases, so only a folder the user named is
    // checked for existence.
    const fs::path dir = c.text("--cases", "");
    if (!dir.empty() && !fs::is_directory(dir)) c.fail("no directory " + dir.string());
    std::vector<std::string> errors;
    for (const auto& m : lint_cases(dir)) errors.push_back(m.text);
    // The validators run only once the folders themselves are in order, because check_contracts
    // reads the same only, skip and outside files; a misspelt name there would change which
    // programs a case is checked for.
    if (errors.empty() && c.has("--contracts"))
      errors = check_contracts(dir, fs::absolute(c.text("--tools", own_directory().string())), c.jobs(default_jobs()),
                               c.seconds("--tool-limit", TOOL_LIMIT_SECONDS));
    for (const auto& e : errors) std::fprintf(stderr, "judge: %s\n", e.c_str());
    if (errors.empty()) std::printf("every case folder in %s is well formed\n", tree_name(dir).c_str());
    // Mistakes found by lint give 1, as this is the result of the check itself. The same mistakes
    // before a run on the cases give 2, because they prevent the run.
    return errors.empty() ? 0 : 1;
  }
  // This CommandLine exists only to report the error with the general usage text. Since fail()
  // does not come back, the code below can take it that no subcommand was given.
  if (!mode.empty()) CommandLine(args, 0, {}, USAGE).fail("unknown subcommand " + mode);

  // Nothing is skipped here, as there is no subcommand word. In the list of options a name ending
  // in = takes a value, =+ allows it several times, and a bare name is a switch.
  CommandLine c(args, 0,
                {"--problem=", "--deliverable=", "--case=+", "--cases=", "--bin=", "--tools=", "-j=", "--jobs=",
                 "--verbose", "--report=", "--limit=", "--memory="},
                USAGE);
  // A stray word, such as a case name typed without --case, is refused; ignoring it would run far
  // more than the user asked for.
  if (!c.positional().empty()) c.fail("unexpected word " + c.positional()[0]);
  Options o;
  if (c.has("--problem")) o.problem = std::string(1, problem_letter(c, c.text("--problem")));
  if (c.has("--deliverable")) o.deliverable = deliverable_name(c, c.text("--deliverable"), o.problem);
  o.bin_dir = fs::absolute(c.text("--bin", own_directory().string()));  // programs run elsewhere
  CasesOptions co;
  co.case_patterns = c.texts("--case");
  co.cases_dir = c.text("--cases", "");
  co.bin_dir = o.bin_dir;
  co.tools_dir = fs::absolute(c.text("--tools", own_directory().string()));
  co.jobs = c.jobs(default_jobs());
  co.verbose = c.has("--verbose");
  if (c.has("--report")) co.report_dir = fs::absolute(c.text("--report"));
  // The two marks for an absent option differ: 0 for the time, where it is not a useful limit, and
  // -1 for the memory, where 0 means none.
  co.limit_seconds = c.seconds("--limit", 0);
  co.memory_mib = c.mebibytes("--memory", -1);
  if (!co.cases_dir.empty() && !fs::is_directory(co.cases_dir)) c.fail("no directory " + co.cases_dir.string());
  const auto programs = selected(o);
  // A wrong case must not pass silently: a mistake in the cases of a problem this run judges stops
  // it. The other problems' cases are not run, so their mistakes are one warning line per problem
  // (and a folder that is no problem's stops only a run of every problem).
  std::string judged;
  // The letters are taken from the programs actually chosen, each once, so problems that this
  // build leaves out count as not judged.
  for (const auto* d : programs)
    if (judged.find(d->problem) == std::string::npos) judged += d->problem;
  // True only for a run narrowed by neither option; --case does not count, as it chooses cases and
  // not problems.
  const bool every_problem = o.problem.empty() && o.deliverable.empty();
  std::vector<std::string> errors;
  std::map<std::string, std::vector<std::string>> elsewhere;
  for (const auto& m : lint_cases(co.cases_dir)) {
    // Tells a mistake inside a known problem's cases from a folder that belongs to no problem,
    // because the two are weighed differently just below.
    const bool problem = std::any_of(std::begin(PROBLEMS), std::end(PROBLEMS),
                                     [&](const Problem& p) { return m.letter == std::string(1, p.letter); });
    // With --problem e, a mistake in e's cases stops the run, while one in b's cases or a folder
    // called zz is only a warning. With neither option given, zz stops it as well, since the
    // folder may be a misnamed problem whose cases would go unjudged.
    if (problem ? judged.find(m.letter) != std::string::npos : every_problem) errors.push_back(m.text);
    else elsewhere[m.letter].push_back(m.text);
  }
  for (const auto& [letter, list] : elsewhere)
    std::fprintf(stderr, "judge: warning: %s (%s in the cases of '%s', which this run does not judge; judge lint lists them)\n",
                 list[0].c_str(), list.size() == 1 ? "a mistake" : (std::to_string(list.size()) + " mistakes").c_str(),
                 letter.c_str());
  // All the mistakes are printed before leaving, so they can be corrected in one go.
  if (!errors.empty()) {
    for (const auto& e : errors) std::fprintf(stderr, "judge: %s\n", e.c_str());
    std::fprintf(stderr, "judge: %zu mistake%s in the case folders; nothing was run\n", errors.size(),
                 errors.size() == 1 ? "" : "s");
    return 2;
  }
  return run_cases(co, programs);
}
