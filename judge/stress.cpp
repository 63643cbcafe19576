// judge stress: for test i the problem's generator writes a test from a seed of its own, a mix of the
// run's seed S and i (so runs with different seeds share no test, and one test replays alone); the validator
// confirms it lies within the problem's contract, and, per program, within that program's own; every
// program runs on it; its answer is compared with the reference's and judged by the checker. Each
// program is held to its expectation in its manifest. The first failure of a program is
// shrunk: the problem's shrinker proposes simpler tests, and the first one that is still valid and
// still fails the same way is kept, until none is. The result is written as a case folder.
//
// Tests run on -j threads, each a whole test (generate, validate, run every program, check); their
// results are folded in test order, so the table, the status and the findings do not depend on the
// number of jobs or on which test ends first. Shrinking tries -j candidates at once and adopts the
// first in candidate order that still fails, the one a one-at-a-time search would adopt.
//
// The raw results of a run go to <out>/shard-K-of-N.tsv (tab separated, fields escaped with \t, \n,
// \r and \\): a header of the run's settings, one row per test and program as folded, one row per
// shrunk failure, and "end". --merge folds the shard files of one run back into the table a run of all
// the tests prints.
//
// Tools of problem L (problems/L/tools/, built into the tools directory):
//   gen_L <seed> <size> [<deliverable>]   a test on standard output
//   validate_L <test> [<deliverable>]     0 within the contract; 1 and one line naming the violation
//   check_L <test> <output>               0 accepted; 1 rejected, with the reason; 2 cannot decide
//   shrink_L <test> <dir>                 candidates <dir>/0.in, 1.in, ... in the order to try them
#include "stress.h"
#include "tool_status.h"

#include "parallel.h"
#include "process.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

struct Tools {
  fs::path gen, validate, check, shrink;
  double limit = TOOL_LIMIT_SECONDS;  // wall-clock seconds per tool run
};

// The generator's seed for test `index` of the run seeded `seed`: two splitmix64 steps, so that the
// tests of runs with different seeds are unrelated (the old S + i gave runs S and S + 1 all tests but
// one in common), and the tests of one run are too.
uint64_t mix(uint64_t z) {
  z += 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
uint64_t test_seed(uint64_t seed, int index) { return mix(mix(seed) + uint64_t(index)); }

// The generator's arguments for one test: its seed, its size, and the program whose contract it
// must keep to when the run names one (--deliverable).
std::vector<std::string> generator_args(uint64_t seed, const std::string& size, const std::string& deliverable) {
  std::vector<std::string> args{std::to_string(seed), size};
  if (!deliverable.empty()) args.push_back(deliverable);
  return args;
}

// "gen_e 1234 small e_op_tree": the command that writes one test alone.
std::string generator_call(const std::string& letter, uint64_t seed, const std::string& size,
                           const std::string& deliverable) {
  return tool_call("gen_" + letter, generator_args(seed, size, deliverable));
}

// Line ends and final line feeds aside, so that programs that differ only there compare equal.
std::string normalized(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i)
    if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) r += s[i];
  while (!r.empty() && r.back() == '\n') r.pop_back();
  return r;
}

std::string first_line(const std::string& s) {
  std::string line = s.substr(0, s.find('\n'));
  return line.empty() ? "(no reason given)" : line;
}

struct Checked {
  int status;
  std::string message;
};

// A tool that crashed, ran out of time, could not be started or answered with a status outside
// its convention: the run cannot be trusted, so it stops.
struct ToolFailure {
  std::string what;
};

ToolRun checked_tool(const Tools& t, const fs::path& tool, const std::vector<std::string>& args, int highest_status) {
  ToolRun r = run_tool(tool, args, t.limit);
  if (r.status < 0 || r.status > highest_status) {
    std::string how = r.timed_out ? tool_timeout(t.limit)
                      : r.status < 0 ? "crashed or could not start"
                                     : "exited with status " + std::to_string(r.status);
    throw ToolFailure{tool_call(tool, args) + " " + how + (r.out.empty() ? "" : ": " + r.out.substr(0, r.out.find('\n')))};
  }
  return r;
}

Checked validate(const Tools& t, const std::string& test, const std::string& deliverable) {
  TempDir dir;
  write_file(dir.root / "test", test);
  std::vector<std::string> args{(dir.root / "test").string()};
  if (!deliverable.empty()) args.push_back(deliverable);
  ToolRun r = checked_tool(t, t.validate, args, tool_status::OUTSIDE);
  return {r.status, first_line(r.out)};
}

Checked check(const Tools& t, const std::string& test, const std::string& output) {
  TempDir dir;
  write_file(dir.root / "test", test);
  write_file(dir.root / "output", output);
  ToolRun r = checked_tool(t, t.check, {(dir.root / "test").string(), (dir.root / "output").string()},
                           tool_status::UNDECIDED);
  return {r.status, first_line(r.out)};
}

struct Answer {
  std::string out, crash;  // crash: empty, or how the run ended badly
  std::string word;        // with a crash: TIME, MEMORY, OUTPUT or CRASH
  double cpu_seconds = 0, wall_seconds = 0;
  long max_rss_kb = 0;
};

// The program within its problem's limits (an exhaustive one within its larger CPU time; --limit
// replaces the CPU time of every program).
Answer answer(const Deliverable& d, const std::string& test, const StressOptions& o) {
  const Limits l = problem_limits(d, o.limit);
  Run r = run_program(o.bin_dir / d.name, d, test, l);
  Answer a{r.output.value_or(""), "", "", r.cpu_seconds, r.seconds, r.max_rss_kb};
  if (LimitVerdict v = limit_verdict(r, l); !v.word.empty()) a.word = v.word, a.crash = v.detail;
  else if (r.signaled || r.exit_status != 0) a.word = "CRASH", a.crash = describe_exit(r);
  return a;
}

// One program on one test, against its expectation.
struct Examination {
  bool outside = false;  // not within the program's (or the reference's) contract
  bool identical = false;
  int verdict = 2;       // the checker's: 0 accepted, 1 rejected, 2 undecided
  std::string failure;   // the expectation failed: why
  char kind = 0;         // 'c' crash, 'd' differs from the reference, 'r' rejected
  Answer ref, own;
};

// The checker's verdicts on one test, by answer: programs that agree are checked once.
using Verdicts = std::map<std::string, Checked>;

// ref_answer: the reference's answer when the caller has already run it, on a test it has found
// within the reference's contract.
Examination examine(const Deliverable& d, const Deliverable& ref, const std::string& test,
                    const StressOptions& o, const Tools& t, const Answer* ref_answer,
                    Verdicts& verdicts) {
  Examination e;
  if ((&d != &ref && validate(t, test, d.name).status != tool_status::VALID) ||
      (!ref_answer && validate(t, test, ref.name).status != tool_status::VALID)) {
    e.outside = true;
    return e;
  }
  e.ref = ref_answer ? *ref_answer : answer(ref, test, o);
  e.own = &d == &ref ? e.ref : answer(d, test, o);
  if (!e.own.crash.empty()) {
    e.failure = e.own.crash, e.kind = 'c';
    return e;
  }
  e.identical = e.ref.crash.empty() && normalized(e.own.out) == normalized(e.ref.out);
  auto known = verdicts.find(e.own.out);
  if (known == verdicts.end()) known = verdicts.emplace(e.own.out, check(t, test, e.own.out)).first;
  const Checked& c = known->second;
  e.verdict = c.status == tool_status::ACCEPTED ? 0 : c.status == tool_status::REJECTED ? 1 : 2;
  switch (d.expect) {
    case Expect::Reference:
    case Expect::Correct:
      if (e.verdict == 1) e.failure = "checker: " + c.message, e.kind = 'r';
      break;
    case Expect::Identical:
      if (e.ref.crash.empty() && !e.identical)
        e.failure = "differs from " + std::string(ref.name) + ": " +
                    first_difference(normalized(e.ref.out) + "\n", normalized(e.own.out) + "\n"),
        e.kind = 'd';
      break;
    case Expect::ReferenceMayMiss:
    case Expect::ByDesign: break;
  }
  return e;
}

std::vector<fs::path> numbered_files(const fs::path& dir) {
  std::vector<std::pair<long, fs::path>> files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".in")
      files.push_back({std::atol(entry.path().stem().c_str()), entry.path()});
  std::sort(files.begin(), files.end());
  std::vector<fs::path> r;
  for (auto& f : files) r.push_back(f.second);
  return r;
}

double seconds_since(steady_clock::time_point start) {
  return std::chrono::duration<double>(steady_clock::now() - start).count();
}

// "shrinking e_op_tree: 120 tries, 1523 -> 40 bytes, 12 of 60 s" on standard error, on a terminal.
class ShrinkLine {
 public:
  explicit ShrinkLine(std::string name) : name_(std::move(name)), on_(isatty(2)) {}
  ~ShrinkLine() {
    if (drawn_) std::fprintf(stderr, "\r\033[K"), std::fflush(stderr);
  }
  void update(int tries, size_t from, size_t to, double spent, double budget) {
    auto now = steady_clock::now();
    if (!on_ || now - shown_ < std::chrono::milliseconds(100)) return;
    shown_ = now, drawn_ = true;
    std::fprintf(stderr, "\r\033[Kshrinking %s: %d tries, %zu -> %zu bytes, %d of %g s", name_.c_str(), tries,
                 from, to, int(spent), budget);
    std::fflush(stderr);
  }

 private:
  std::string name_;
  bool on_, drawn_ = false;
  steady_clock::time_point shown_{};
};

struct Shrunk {
  std::string test;
  int tries = 0;
  bool budget_spent = false;  // stopped by the time budget, not because no candidate was left
};

// Greedy shrinking: a candidate is adopted when it is smaller (fewer bytes, or as many and
// lexicographically smaller, so the search always ends), within the contracts, and fails the same way.
// Candidates are tried `jobs` at a time, and the first of them in order that fails is adopted, so the
// result and the count of tries are those of trying them one by one (the budget aside).
Shrunk shrink(const Deliverable& d, const Deliverable& ref, const std::string& original, char kind,
              const StressOptions& o, const Tools& t, int jobs) {
  const int max_tries = tools::SHRINK_TRIES;
  const auto start = steady_clock::now();
  Shrunk s{original};
  ShrinkLine line(d.name);
  for (bool improved = true; improved && s.tries < max_tries;) {
    improved = false;
    if (seconds_since(start) >= o.shrink_budget) {
      s.budget_spent = true;
      break;
    }
    TempDir dir;
    write_file(dir.root / "test", s.test);
    fs::create_directory(dir.root / "candidates");
    checked_tool(t, t.shrink, {(dir.root / "test").string(), (dir.root / "candidates").string()}, 0);
    std::vector<std::string> candidates;
    for (const auto& path : numbered_files(dir.root / "candidates")) {
      std::string candidate = read_file(path).value_or("");
      if (candidate.size() < s.test.size() || (candidate.size() == s.test.size() && candidate < s.test))
        candidates.push_back(std::move(candidate));
    }
    for (size_t first = 0; first < candidates.size() && !improved;) {
      if (seconds_since(start) >= o.shrink_budget) {
        s.budget_spent = true;
        break;
      }
      if (s.tries >= max_tries) {  // counted as the one-by-one search counts the try beyond the cap
        ++s.tries;
        break;
      }
      const size_t n = std::min({size_t(jobs), candidates.size() - first, size_t(max_tries - s.tries)});
      std::vector<char> fails(n, 0);
      std::vector<std::optional<ToolFailure>> failure(n);
      run_parallel(
          n, jobs, {},
          [&](size_t k) {
            try {
              const std::string& c = candidates[first + k];
              if (validate(t, c, "").status != tool_status::VALID) return;
              Verdicts verdicts;
              Examination e = examine(d, ref, c, o, t, nullptr, verdicts);
              fails[k] = !e.failure.empty() && e.kind == kind;
            } catch (const ToolFailure& f) {
              failure[k] = f;
            }
          },
          [](size_t) {},
          [&] { line.update(s.tries, original.size(), s.test.size(), seconds_since(start), o.shrink_budget); });
      for (size_t k = 0; k < n && !improved; ++k) {
        ++s.tries;
        if (failure[k]) throw *failure[k];
        if (fails[k]) s.test = candidates[first + k], improved = true;
      }
      first += n;
      line.update(s.tries, original.size(), s.test.size(), seconds_since(start), o.shrink_budget);
    }
  }
  return s;
}

const Deliverable* reference_of(char problem) {
  for (const auto& d : DELIVERABLES)
    if (d.problem == problem && (d.expect == Expect::Reference || d.expect == Expect::ReferenceMayMiss))
      return &d;
  return nullptr;
}

// A folder of its own for findings: <out>/<name>, or <name>.2, ... when an earlier run's is there, so
// nothing earlier is overwritten.
fs::path new_folder(const fs::path& out, const std::string& name) {
  fs::path base = out / name, dir = base;
  for (int k = 2; fs::exists(dir); ++k) dir = base.string() + "." + std::to_string(k);
  fs::create_directories(dir);
  return dir;
}

// The expected output for a shrunk case: the first answer the checker accepts, the reference's
// first, then the other programs' in the table's order; "" with the reason in why when none is.
std::string accepted_output(const Deliverable& ref, const std::string& test, const StressOptions& o,
                            const Tools& t, std::string& why) {
  std::vector<const Deliverable*> order{&ref};
  for (const auto& d : DELIVERABLES)
    if (d.problem == ref.problem && &d != &ref) order.push_back(&d);
  why = "no program's answer was accepted by the checker";
  for (const Deliverable* d : order) {
    if (access((o.bin_dir / d->name).c_str(), X_OK) != 0 || validate(t, test, d->name).status != tool_status::VALID) continue;
    Answer a = answer(*d, test, o);
    if (!a.crash.empty()) continue;
    Checked c = check(t, test, a.out);
    if (c.status == tool_status::ACCEPTED) {
      why = std::string("the answer of ") + d->name + ", which the checker accepted";
      return d->line_end == LineEnd::CRLF ? normalized(a.out) + (a.out.empty() ? "" : "\n") : a.out;
    }
    if (c.status == tool_status::UNDECIDED) why = "the checker cannot decide this test (" + c.message + ")";
  }
  return "";
}

// ---------------------------------------------------------------------------------------------
// One test's results, and their fold in test order

// One program on one test, as far as the table and the report need it.
struct ProgramResult {
  bool examined = false;  // run on this test (not skipped as already failed on an earlier one)
  bool outside = false, identical = false, caught = false;
  int verdict = 2;
  char kind = 0;
  std::string failure, word;  // word: OK, WRONG, CRASH or TIME
  double cpu_seconds = 0, wall_seconds = 0;
  long max_rss_kb = 0;
  std::optional<ToolFailure> tool_failure;
};

struct TestResult {
  int index = 0;
  uint64_t seed = 0;
  std::string size;
  bool invalid = false, ref_outside = false;
  std::string invalid_message, invalid_path;  // invalid_path: where a shard wrote it (merging)
  std::vector<ProgramResult> programs;        // in the table's order; empty when no program ran
  std::string test;  // kept while it may be shrunk or written out
  std::optional<ToolFailure> tool_failure;
};

struct Tally {
  int tests = 0, outside = 0, identical = 0, accepted = 0, rejected = 0, undecided = 0, caught = 0;
  bool missing = false;
  std::string failure;  // the table's text
};

// A program's first failure, in test order.
struct FirstFailure {
  int test = -1;
  uint64_t seed = 0;
  std::string size, text, failure;
  char kind = 0;
};

struct Table {
  std::vector<const Deliverable*> programs;  // the reference first
  std::vector<fs::path> binaries;
  std::vector<Tally> tally;
  std::vector<FirstFailure> first;
  int invalid_tests = 0;
  std::vector<StressRecord> records;
};

std::string escaped(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (c == '\\') r += "\\\\";
    else if (c == '\t') r += "\\t";
    else if (c == '\n') r += "\\n";
    else if (c == '\r') r += "\\r";
    else r += c;
  }
  return r;
}

std::string unescaped(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      r += s[i];
      continue;
    }
    char c = s[++i];
    r += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
  }
  return r;
}

std::string tsv_row(const std::vector<std::string>& fields) {
  std::string r;
  for (size_t i = 0; i < fields.size(); ++i) r += (i ? "\t" : "") + escaped(fields[i]);
  return r + "\n";
}

std::string number(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6f", x);
  return buf;
}

// Folds one test into the table. The first invalid test is reported through first_invalid; rows
// for the raw results file go to rows. A tool failure that the one-by-one run would have met is
// returned, and nothing after it counts.
template <class FirstInvalid>
std::optional<ToolFailure> fold(Table& tb, TestResult& r, std::string& rows, FirstInvalid first_invalid) {
  const std::string i = std::to_string(r.index), seed = std::to_string(r.seed);
  if (r.tool_failure) return r.tool_failure;
  if (r.invalid) {
    if (tb.invalid_tests++ == 0) first_invalid(r);
    rows += tsv_row({"invalid", i, seed, r.size, r.invalid_message, r.invalid_path});
    return std::nullopt;
  }
  if (r.ref_outside) {
    for (Tally& tl : tb.tally) ++tl.outside;
    rows += tsv_row({"outside", i, seed, r.size});
    return std::nullopt;
  }
  for (size_t p = 0; p < tb.programs.size() && p < r.programs.size(); ++p) {
    Tally& tl = tb.tally[p];
    const ProgramResult& e = r.programs[p];
    if (tl.missing || tb.first[p].test >= 0 || !e.examined) continue;  // one failure per program is enough
    if (e.tool_failure) return e.tool_failure;
    rows += tsv_row({"run", i, seed, r.size, tb.programs[p]->name, e.outside ? "1" : "0", e.identical ? "1" : "0",
                     std::to_string(e.verdict), e.caught ? "1" : "0", e.kind ? std::string(1, e.kind) : "-",
                     e.failure, e.word, number(e.cpu_seconds), number(e.wall_seconds),
                     std::to_string(e.max_rss_kb)});
    if (e.outside) {
      ++tl.outside;
      continue;
    }
    ++tl.tests;
    tl.identical += e.identical;
    tl.accepted += e.verdict == 0, tl.rejected += e.verdict == 1, tl.undecided += e.verdict == 2;
    tl.caught += e.caught;
    tb.records.push_back({r.index, r.seed, tb.programs[p]->name, e.word, e.failure, e.identical, e.verdict,
                          e.cpu_seconds, e.wall_seconds, e.max_rss_kb, ""});
    if (!e.failure.empty()) tb.first[p] = {r.index, r.seed, r.size, r.test, e.failure, e.kind};
  }
  return std::nullopt;
}

// The shrunk case's folder on the record of the failure it came from.
void note_finding(Table& tb, const std::string& program, int test, const fs::path& case_dir) {
  for (StressRecord& r : tb.records)
    if (r.program == program && r.test == test) r.finding = case_dir.string();
}

// The failure's text in the table.
std::string failure_text(const FirstFailure& f, size_t from, size_t to, int tries, bool budget_spent,
                         double budget, const fs::path& case_dir) {
  char spent[80] = "";
  if (budget_spent) std::snprintf(spent, sizeof spent, " (the shrink budget of %g s ran out)", budget);
  return "test " + std::to_string(f.test) + " (seed " + std::to_string(f.seed) + "): " + f.failure +
         "; shrunk from " + std::to_string(from) + " to " + std::to_string(to) + " bytes in " +
         std::to_string(tries) + (tries == 1 ? " try" : " tries") + spent + ", case written to " + case_dir.string();
}

// The run's first lines: its seed (a fresh one unless --seed gave it), its tests, and the limits its
// programs run within, so that the run can be repeated and its verdicts read against them.
void print_run(const StressOptions& o, const std::vector<const Deliverable*>& programs) {
  std::string sizes;
  for (const auto& z : o.sizes) sizes += (sizes.empty() ? "" : ",") + z;
  std::printf("stress %c: seed %llu, %d %s (sizes %s)", o.problem, (unsigned long long)o.seed, o.count,
              o.count == 1 ? "test" : "tests", sizes.c_str());
  if (o.shards > 1) std::printf(", shard %d of %d", o.shard, o.shards);
  const Deliverable* ordinary = nullptr;
  std::string exhaustive;
  for (const Deliverable* d : programs)
    if (!d->slow && !ordinary) ordinary = d;
    else if (d->slow) exhaustive += (exhaustive.empty() ? "" : ", ") + std::string(d->name);
  const Limits l = problem_limits(ordinary ? *ordinary : *programs[0]);
  std::string memory = l.memory_mb > 0 ? std::to_string(l.memory_mb) + " MiB" : "no memory limit";
  if (o.limit > 0)
    std::printf("\nlimits: %g s CPU (--limit) for every program, %s, %ld MiB of output\n", o.limit, memory.c_str(),
                l.output_bytes >> 20);
  else if (!ordinary)
    std::printf("\nlimits: %g s CPU (exhaustive: %s), %s, %ld MiB of output\n", l.cpu_seconds, exhaustive.c_str(),
                memory.c_str(), l.output_bytes >> 20);
  else {
    std::printf("\nlimits: %g s CPU, %s, %ld MiB of output", l.cpu_seconds, memory.c_str(), l.output_bytes >> 20);
    for (const Deliverable* d : programs)
      if (d->slow) std::printf("; %s (exhaustive) %g s CPU", d->name, problem_limits(*d).cpu_seconds);
    std::printf("\n");
  }
  std::fflush(stdout);
}

int print_table(const Table& tb, const StressOptions& o, const fs::path& findings) {
  std::printf("%-22s %-10s %6s %7s %6s %8s %8s %9s %6s  %s\n", "deliverable", "expect", "tests",
              "outside", "=ref", "accepted", "rejected", "undecided", "caught", "result");
  bool failed = tb.invalid_tests > 0;
  const bool ref_missing = tb.tally[0].missing;
  for (size_t p = 0; p < tb.programs.size(); ++p) {
    const Deliverable* d = tb.programs[p];
    const Tally& tl = tb.tally[p];
    std::string result = "ok";
    const int checked = tl.accepted + tl.rejected;
    const int miss_percent = d->expect == Expect::ReferenceMayMiss ? d->miss_percent : 0;
    if (tl.missing) result = "MISSING " + tb.binaries[p].string(), failed = true;
    else if (ref_missing) result = "not run: the reference is missing";
    else if (!tl.failure.empty()) result = "FAILED " + tl.failure, failed = true;
    else if (tl.tests == 0) result = "no test within its contract", failed |= o.require_caught;
    else if (d->expect == Expect::ByDesign && tl.caught == 0)
      result = "never caught differing", failed |= o.require_caught;
    else if (miss_percent > 0 && checked > 0 && tl.rejected * 100 > miss_percent * checked)
      result = "FAILED rejected on " + std::to_string(tl.rejected) + " of " + std::to_string(checked) +
               " checked tests, more than the expected " + std::to_string(miss_percent) + "%",
      failed = true;
    if (!tl.missing && !ref_missing && tl.tests > 0 && checked * 100 < o.checked_percent * tl.tests) {
      result += "; only " + std::to_string(checked) + " of " + std::to_string(tl.tests) +
                " answers checked (below " + std::to_string(o.checked_percent) + "%)";
      failed |= o.require_checked;
    }
    std::string caught = d->expect == Expect::ByDesign ? std::to_string(tl.caught) : "-";
    std::printf("%-22s %-10s %6d %7d %6d %8d %8d %9d %6s  %s\n", d->name, expect_word(d->expect),
                tl.tests, tl.outside, tl.identical, tl.accepted, tl.rejected, tl.undecided,
                caught.c_str(), result.c_str());
  }
  if (tb.invalid_tests)
    std::printf("%s outside the contract\n", tb.invalid_tests == 1 ? "1 generated test was"
                                           : (std::to_string(tb.invalid_tests) + " generated tests were").c_str());
  if (!findings.empty()) std::printf("findings written under %s\n", findings.c_str());
  return failed ? 1 : 0;
}

// The run's settings, the first lines of its raw results file; shards of one run have the same
// lines but for "shard".
std::string header(const StressOptions& o, const Table& tb) {
  std::string sizes;
  for (const auto& z : o.sizes) sizes += (sizes.empty() ? "" : ",") + z;
  std::string h = "# judge stress raw results: the run's settings, then one row per test and program\n";
  h += tsv_row({"format", "2"}) + tsv_row({"problem", std::string(1, o.problem)}) +
       tsv_row({"deliverable", o.deliverable}) + tsv_row({"seed", std::to_string(o.seed)}) +
       tsv_row({"count", std::to_string(o.count)}) + tsv_row({"sizes", sizes}) +
       tsv_row({"require-caught", o.require_caught ? "1" : "0"}) +
       tsv_row({"require-checked", o.require_checked ? "1" : "0"}) +
       tsv_row({"checked", std::to_string(o.checked_percent)}) + tsv_row({"limit", number(o.limit)});
  for (size_t p = 0; p < tb.programs.size(); ++p)
    h += tsv_row({"program", tb.programs[p]->name, tb.tally[p].missing ? "1" : "0", tb.binaries[p].string()});
  return h + tsv_row({"shard", std::to_string(o.shard), std::to_string(o.shards)});
}

// Written under a temporary name and renamed, so a file that is there is whole.
void write_results(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  fs::path tmp = path.string() + ".part";
  write_file(tmp, text);
  fs::rename(tmp, path);
}

// Runs the tests of this shard and shrinks each program's first failure.
int stress(const StressOptions& o, const Tools& t, std::vector<StressRecord>* records) {
  const std::string L(1, o.problem);
  const int jobs = o.jobs > 0 ? o.jobs : default_jobs();
  const Deliverable* ref = reference_of(o.problem);
  Table tb;
  tb.programs.push_back(ref);
  for (const auto& d : DELIVERABLES)
    if (d.problem == o.problem && &d != ref && (o.deliverable.empty() || o.deliverable == d.name))
      tb.programs.push_back(&d);
  const size_t P = tb.programs.size();
  tb.tally.resize(P), tb.first.resize(P);
  // A program that is not there is MISSING, never run and never shrunk; without the reference
  // nothing can be compared, so nothing runs.
  for (size_t p = 0; p < P; ++p) {
    tb.binaries.push_back(o.bin_dir / tb.programs[p]->name);
    tb.tally[p].missing = access(tb.binaries[p].c_str(), X_OK) != 0;
  }
  print_run(o, tb.programs);
  std::vector<int> tests;  // this shard's
  if (!tb.tally[0].missing)
    for (int i = o.shard - 1; i < o.count; i += o.shards) tests.push_back(i);

  const bool sharded = o.shards > 1;
  const std::string findings_name =
      "seed-" + std::to_string(o.seed) +
      (sharded ? "-shard-" + std::to_string(o.shard) + "-of-" + std::to_string(o.shards) : "");
  fs::path findings;
  auto findings_folder = [&] {
    if (findings.empty()) findings = new_folder(o.out_dir, findings_name);
    return findings;
  };

  // The earliest test each program is known to fail on: a job skips the program on later tests.
  std::vector<std::atomic<int>> known_failure(P);
  for (auto& k : known_failure) k = INT_MAX;
  std::vector<TestResult> results(tests.size());
  std::atomic<bool> stop{false};
  auto job = [&](size_t k) {
    TestResult& r = results[k];
    const int i = tests[k];
    r.index = i, r.seed = test_seed(o.seed, i), r.size = o.sizes[size_t(i) % o.sizes.size()];
    if (stop) return;
    try {
      r.test = checked_tool(t, t.gen, generator_args(r.seed, r.size, o.deliverable), 0).out;
      if (Checked v = validate(t, r.test, ""); v.status != tool_status::VALID) {
        r.invalid = true, r.invalid_message = v.message;
        return;
      }
      if (validate(t, r.test, ref->name).status != tool_status::VALID) {
        r.ref_outside = true, r.test.clear();
        return;
      }
    } catch (const ToolFailure& f) {
      r.tool_failure = f;
      return;
    }
    r.programs.resize(P);
    std::optional<Answer> ref_answer;
    Verdicts verdicts;
    bool failed_here = false;
    for (size_t p = 0; p < P; ++p) {
      if (tb.tally[p].missing || known_failure[p] < i) continue;
      ProgramResult& pr = r.programs[p];
      pr.examined = true;
      try {
        if (!ref_answer) ref_answer = answer(*ref, r.test, o);
        const Deliverable& d = *tb.programs[p];
        Examination e = examine(d, *ref, r.test, o, t, &*ref_answer, verdicts);
        pr.outside = e.outside, pr.identical = e.identical, pr.verdict = e.verdict, pr.kind = e.kind;
        pr.failure = e.failure;
        pr.caught = d.expect == Expect::ByDesign && e.own.crash.empty() && (!e.identical || e.verdict == 1);
        pr.word = e.kind == 'c' ? e.own.word : e.kind ? "WRONG" : "OK";
        pr.cpu_seconds = e.own.cpu_seconds, pr.wall_seconds = e.own.wall_seconds;
        pr.max_rss_kb = e.own.max_rss_kb;
        if (!e.failure.empty()) {
          failed_here = true;
          for (int seen = known_failure[p]; i < seen && !known_failure[p].compare_exchange_weak(seen, i);) {}
        }
      } catch (const ToolFailure& f) {
        pr.tool_failure = f;  // the run stops here: the later programs on this test are not run
        break;
      }
    }
    if (!failed_here) r.test.clear();
  };

  std::string rows;
  std::optional<ToolFailure> failure;
  size_t folded = 0, failures = 0;
  Progress progress("stress " + L, tests.size(), "tests");
  auto done = [&](size_t k) {
    if (failure) return;
    failure = fold(tb, results[k], rows, [&](TestResult& r) {
      const fs::path path = findings_folder() / ("invalid_" + L + ".in");
      write_file(path, r.test);
      r.invalid_path = fs::relative(path, o.out_dir).string();
      progress.clear();
      std::printf("generator: %s wrote a test outside the contract: %s (written to %s)\n",
                  generator_call(L, r.seed, r.size, o.deliverable).c_str(), r.invalid_message.c_str(), path.c_str());
      std::fflush(stdout);
    });
    if (failure) stop = true;
    results[k] = TestResult{};  // its test is in tb.first where it is still needed
    ++folded;
    failures = size_t(std::count_if(tb.first.begin(), tb.first.end(), [](const FirstFailure& f) { return f.test >= 0; }));
    progress.update(folded, failures);
  };
  run_parallel(tests.size(), jobs, {}, job, done, [&] { progress.update(folded, failures); });
  progress.clear();
  if (failure) throw *failure;

  for (size_t p = 0; p < P; ++p) {
    const FirstFailure& f = tb.first[p];
    if (f.test < 0) continue;
    const Deliverable* d = tb.programs[p];
    Shrunk small = shrink(*d, *ref, f.text, f.kind, o, t, jobs);
    Verdicts small_verdicts;
    Examination s = examine(*d, *ref, small.test, o, t, nullptr, small_verdicts);
    // <findings>/<program>/case is a case folder ready to copy into problems/<letter>/cases/; beside it
    // the program's answer and the test before shrinking.
    const fs::path dir = findings_folder() / d->name, case_dir = dir / "case";
    fs::create_directories(case_dir);
    write_file(case_dir / "in", small.test);
    std::string why_out;
    std::string out = accepted_output(*ref, small.test, o, t, why_out);
    if (!out.empty()) write_file(case_dir / "out", out);
    write_file(dir / ("got." + std::string(d->name)), s.own.out);
    write_file(dir / "original.in", f.text);
    // The run that found it and the test's place in it, and the exact generator call that writes the
    // test alone (original.in).
    std::string sizes;
    for (const auto& z : o.sizes) sizes += (sizes.empty() ? "" : ",") + z;
    const std::string found = "judge stress " + L + " --seed " + std::to_string(o.seed) + " --size " + sizes +
                              (o.deliverable.empty() ? "" : " --deliverable " + o.deliverable) + ", test " +
                              std::to_string(f.test) + " (" + generator_call(L, f.seed, f.size, o.deliverable) +
                              "), shrunk from " + std::to_string(f.text.size()) + " to " +
                              std::to_string(small.test.size()) + " bytes";
    char budget[160] = "";
    if (small.budget_spent)
      std::snprintf(budget, sizeof budget,
                    "The shrink budget of %g s ran out after %d %s: a smaller test may fail the same way.\n",
                    o.shrink_budget, small.tries, small.tries == 1 ? "try" : "tries");
    write_file(case_dir / "note",
               std::string(d->name) + " (" + expect_word(d->expect) + ") fails here: " + s.failure + ".\n" +
                   "Found by " + found + ". " +
                   (out.empty() ? "No out: " + why_out + "; write the expected output by hand.\n"
                                : "out is " + why_out + ".\n") +
                   budget);
    tb.tally[p].failure = failure_text(f, f.text.size(), small.test.size(), small.tries, small.budget_spent,
                                       o.shrink_budget, case_dir);
    note_finding(tb, d->name, f.test, case_dir);
    rows += tsv_row({"shrunk", d->name, std::to_string(f.test), std::to_string(f.text.size()),
                     std::to_string(small.test.size()), std::to_string(small.tries), small.budget_spent ? "1" : "0",
                     number(o.shrink_budget), fs::relative(dir, o.out_dir).string()});
  }
  for (size_t p = 0; p < P; ++p)
    if (tb.tally[p].missing) tb.records.push_back({-1, 0, tb.programs[p]->name, "MISSING", "", false, 2, 0, 0, 0, ""});
  write_results(o.out_dir / ("shard-" + std::to_string(o.shard) + "-of-" + std::to_string(o.shards) + ".tsv"),
                header(o, tb) + rows + tsv_row({"end"}));
  if (records) *records = tb.records;
  return print_table(tb, o, findings);
}

// ---------------------------------------------------------------------------------------------
// Merging shards

struct MergeRefusal {
  std::string why;
};

struct ShardFile {
  fs::path path, dir;
  std::vector<std::vector<std::string>> settings;  // the header rows but "shard"
  int shard = 0, shards = 0;
  std::vector<std::vector<std::string>> rows;
};

std::vector<std::string> fields_of(const std::string& line) {
  std::vector<std::string> f;
  for (size_t pos = 0;;) {
    size_t tab = line.find('\t', pos);
    f.push_back(unescaped(line.substr(pos, tab == std::string::npos ? std::string::npos : tab - pos)));
    if (tab == std::string::npos) return f;
    pos = tab + 1;
  }
}

ShardFile read_shard(const fs::path& path) {
  ShardFile s{path, path.parent_path(), {}, 0, 0, {}};
  std::optional<std::string> text = read_file(path);
  if (!text) throw MergeRefusal{"cannot read " + path.string()};
  auto bad = [&](const std::string& why) { return MergeRefusal{path.string() + " is not a whole shard file: " + why}; };
  bool in_header = true, ended = false;
  size_t pos = 0;
  for (int line_no = 1; pos < text->size(); ++line_no) {
    size_t nl = text->find('\n', pos);
    if (nl == std::string::npos) throw bad("its last line is cut short");
    const std::string line = text->substr(pos, nl - pos);
    pos = nl + 1;
    if (line.empty() || line[0] == '#') continue;
    if (ended) throw bad("rows after \"end\"");
    std::vector<std::string> f = fields_of(line);
    const std::string& key = f[0];
    if (in_header && key == "shard") {
      if (f.size() != 3) throw bad("line " + std::to_string(line_no));
      s.shard = std::atoi(f[1].c_str()), s.shards = std::atoi(f[2].c_str());
      if (s.shards < 1 || s.shard < 1 || s.shard > s.shards) throw bad("shard " + f[1] + " of " + f[2]);
      in_header = false;
    } else if (in_header) {
      s.settings.push_back(f);
    } else if (key == "end") {
      ended = true;
    } else {
      static const std::map<std::string, size_t> widths{{"invalid", 6}, {"outside", 4}, {"run", 15}, {"shrunk", 9}};
      auto w = widths.find(key);
      if (w == widths.end() || f.size() != w->second) throw bad("line " + std::to_string(line_no));
      s.rows.push_back(std::move(f));
    }
  }
  if (!ended) throw bad("no \"end\" line (the run did not finish)");
  if (s.settings.empty() || s.settings[0] != std::vector<std::string>{"format", "2"})
    throw bad("not of format 2");
  return s;
}

std::string setting(const ShardFile& s, const std::string& key) {
  for (const auto& f : s.settings)
    if (f[0] == key && f.size() >= 2) return f[1];
  throw MergeRefusal{s.path.string() + " is not a whole shard file: no " + key};
}

std::string joined(const std::vector<std::string>& f) {
  std::string r;
  for (size_t i = 1; i < f.size(); ++i) r += (i > 1 ? " " : "") + f[i];
  return r;
}

// Every shard file of every folder, checked to be the N shards of one run, each once.
std::vector<ShardFile> read_shards(const std::vector<fs::path>& dirs) {
  std::vector<ShardFile> shards;
  for (const auto& dir : dirs) {
    if (!fs::is_directory(dir)) throw MergeRefusal{"no folder " + dir.string()};
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      int k = 0, n = 0;
      char tail = 0;
      if (std::sscanf(name.c_str(), "shard-%d-of-%d.ts%c", &k, &n, &tail) == 3 && tail == 'v' &&
          name == "shard-" + std::to_string(k) + "-of-" + std::to_string(n) + ".tsv")
        files.push_back(entry.path());
    }
    if (files.empty()) throw MergeRefusal{dir.string() + " holds no shard file (shard-K-of-N.tsv)"};
    std::sort(files.begin(), files.end());
    for (const auto& f : files) shards.push_back(read_shard(f));
  }
  const ShardFile& a = shards[0];
  for (const ShardFile& b : shards) {
    if (b.shards != a.shards)
      throw MergeRefusal{a.path.string() + " is one of " + std::to_string(a.shards) + " shards, " + b.path.string() +
                         " one of " + std::to_string(b.shards)};
    for (size_t i = 0; i < std::max(a.settings.size(), b.settings.size()); ++i) {
      std::vector<std::string> none{"(nothing)"};
      const auto& x = i < a.settings.size() ? a.settings[i] : none;
      const auto& y = i < b.settings.size() ? b.settings[i] : none;
      if (x != y)
        throw MergeRefusal{a.path.string() + " and " + b.path.string() + " are shards of different runs: " + x[0] + " " +
                           joined(x) + " against " + y[0] + " " + joined(y)};
    }
  }
  std::vector<const ShardFile*> by_shard(size_t(a.shards) + 1, nullptr);
  for (const ShardFile& s : shards) {
    if (by_shard[size_t(s.shard)])
      throw MergeRefusal{"shard " + std::to_string(s.shard) + " of " + std::to_string(s.shards) + " given twice: " +
                         by_shard[size_t(s.shard)]->path.string() + " and " + s.path.string()};
    by_shard[size_t(s.shard)] = &s;
  }
  for (int k = 1; k <= a.shards; ++k)
    if (!by_shard[size_t(k)])
      throw MergeRefusal{"shard " + std::to_string(k) + " of " + std::to_string(a.shards) + " is missing"};
  return shards;
}

int merge(const StressOptions& given, std::vector<StressRecord>* records) {
  const std::vector<ShardFile> shards = read_shards(given.merge);
  const ShardFile& first = shards[0];
  const std::string L(1, given.problem);
  if (setting(first, "problem") != L)
    throw MergeRefusal{first.path.string() + " is a stress run of problem " + setting(first, "problem") + ", not " + L};
  StressOptions o = given;
  o.deliverable = setting(first, "deliverable");
  o.seed = std::strtoull(setting(first, "seed").c_str(), nullptr, 10);
  o.count = std::atoi(setting(first, "count").c_str());
  o.require_caught = setting(first, "require-caught") == "1";
  o.require_checked = setting(first, "require-checked") == "1";
  o.checked_percent = std::atoi(setting(first, "checked").c_str());
  o.limit = std::atof(setting(first, "limit").c_str());
  o.sizes.clear();
  for (size_t from = 0, comma = 0; comma != std::string::npos; from = comma + 1) {
    comma = setting(first, "sizes").find(',', from);
    o.sizes.push_back(setting(first, "sizes").substr(from, comma - from));
  }
  o.shard = 1, o.shards = 1;  // the merge prints the whole run's lines
  Table tb;
  std::map<std::string, size_t> program_index;
  for (const auto& f : first.settings) {
    if (f[0] != "program") continue;
    const Deliverable* d = nullptr;
    for (const auto& x : DELIVERABLES)
      if (f.size() == 4 && x.name == f[1] && x.problem == given.problem) d = &x;
    if (!d) throw MergeRefusal{first.path.string() + " names an unknown program " + f[1]};
    program_index[f[1]] = tb.programs.size();
    tb.programs.push_back(d);
    tb.binaries.push_back(f[3]);
    tb.tally.push_back({});
    tb.tally.back().missing = f[2] == "1";
  }
  if (tb.programs.empty()) throw MergeRefusal{first.path.string() + " names no program"};
  tb.first.resize(tb.programs.size());
  print_run(o, tb.programs);

  struct ShrunkRow {
    size_t from, to;
    int tries;
    bool budget_spent;
    double budget;
    fs::path dir;
  };
  std::map<int, TestResult> tests;
  std::map<std::pair<std::string, int>, ShrunkRow> shrunk;
  for (const ShardFile& s : shards)
    for (const auto& f : s.rows) {
      auto bad = [&] { return MergeRefusal{s.path.string() + " is not a whole shard file: a row of " + f[0]}; };
      if (f[0] == "shrunk") {
        if (!program_index.count(f[1])) throw bad();
        shrunk[{f[1], std::atoi(f[2].c_str())}] = {std::stoul(f[3]), std::stoul(f[4]), std::atoi(f[5].c_str()),
                                                    f[6] == "1", std::atof(f[7].c_str()), s.dir / f[8]};
        continue;
      }
      const int i = std::atoi(f[1].c_str());
      if (i < 0 || i >= o.count || i % s.shards != s.shard - 1) throw bad();
      TestResult& r = tests[i];
      r.index = i, r.seed = std::strtoull(f[2].c_str(), nullptr, 10), r.size = f[3];
      if (f[0] == "invalid") {
        r.invalid = true, r.invalid_message = f[4];
        if (!f[5].empty()) r.invalid_path = (s.dir / f[5]).string();
      } else if (f[0] == "outside") {
        r.ref_outside = true;
      } else {
        auto p = program_index.find(f[4]);
        if (p == program_index.end()) throw bad();
        r.programs.resize(tb.programs.size());
        ProgramResult& pr = r.programs[p->second];
        pr.examined = true;
        pr.outside = f[5] == "1", pr.identical = f[6] == "1", pr.verdict = std::atoi(f[7].c_str());
        pr.caught = f[8] == "1", pr.kind = f[9] == "-" ? 0 : f[9][0], pr.failure = f[10], pr.word = f[11];
        pr.cpu_seconds = std::atof(f[12].c_str()), pr.wall_seconds = std::atof(f[13].c_str());
        pr.max_rss_kb = std::atol(f[14].c_str());
      }
    }

  fs::path findings;
  auto findings_folder = [&] {
    if (findings.empty()) findings = new_folder(o.out_dir, "merged-seed-" + std::to_string(o.seed));
    return findings;
  };
  std::string rows;
  for (auto& [i, r] : tests)
    fold(tb, r, rows, [&](TestResult& t) {
      const fs::path path = findings_folder() / ("invalid_" + L + ".in");
      std::error_code ec;
      fs::copy_file(t.invalid_path, path, fs::copy_options::overwrite_existing, ec);
      std::printf("generator: %s wrote a test outside the contract: %s (written to %s)\n",
                  generator_call(L, t.seed, t.size, o.deliverable).c_str(), t.invalid_message.c_str(), path.c_str());
    });
  for (size_t p = 0; p < tb.programs.size(); ++p) {
    const FirstFailure& f = tb.first[p];
    if (f.test < 0) continue;
    auto s = shrunk.find({tb.programs[p]->name, f.test});
    if (s == shrunk.end())
      throw MergeRefusal{std::string("no shard file holds the shrunk case of ") + tb.programs[p]->name + " on test " +
                         std::to_string(f.test)};
    const fs::path dir = findings_folder() / tb.programs[p]->name;
    std::error_code ec;
    fs::copy(s->second.dir, dir, fs::copy_options::recursive, ec);
    if (ec) throw MergeRefusal{"cannot copy " + s->second.dir.string() + ": " + ec.message()};
    tb.tally[p].failure = failure_text(f, s->second.from, s->second.to, s->second.tries, s->second.budget_spent,
                                       s->second.budget, dir / "case");
    note_finding(tb, tb.programs[p]->name, f.test, dir / "case");
  }
  for (size_t p = 0; p < tb.programs.size(); ++p)
    if (tb.tally[p].missing) tb.records.push_back({-1, 0, tb.programs[p]->name, "MISSING", "", false, 2, 0, 0, 0, ""});
  if (records) *records = tb.records;
  return print_table(tb, o, findings);
}

}  // namespace

int run_stress(const StressOptions& o, std::vector<StressRecord>* records) {
  end_children_on_interrupt();
  if (!o.merge.empty()) {
    try {
      return merge(o, records);
    } catch (const MergeRefusal& r) {
      std::fflush(stdout);
      std::fprintf(stderr, "judge: cannot merge: %s\n", r.why.c_str());
      return 2;
    }
  }
  const std::string L(1, o.problem);
  Tools t{o.tools_dir / ("gen_" + L), o.tools_dir / ("validate_" + L), o.tools_dir / ("check_" + L),
          o.tools_dir / ("shrink_" + L), o.tool_limit > 0 ? o.tool_limit : TOOL_LIMIT_SECONDS};
  for (const auto& tool : {t.gen, t.validate, t.check, t.shrink})
    if (access(tool.c_str(), X_OK) != 0) {
      std::fprintf(stderr, "judge: missing tool %s\n", tool.c_str());
      return 3;
    }
  try {
    return stress(o, t, records);
  } catch (const ToolFailure& f) {
    std::fflush(stdout);
    std::fprintf(stderr, "judge: TOOL FAILURE, the run stops: %s\n", f.what.c_str());
    return 3;
  }
}
