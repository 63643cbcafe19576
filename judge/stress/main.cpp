// judge stress's command line, and its report.
#include "command.h"
#include "parallel.h"
#include "process.h"
#include "report_rows.h"
#include "stress.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <random>

// Turns the command line of a stress run into StressOptions, then starts a run, a merge or the
// bare process floor. Options are parsed and their combinations checked first, paths are made
// absolute next, and only then does work begin. With --report, the run also hands back its
// records, which are regrouped into programs, cases and runs for the report writer; without it,
// the run's status is returned directly.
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
    "  --floor                the same tests' processes run directly, with no sandbox, limits or\n"
    "                         judging (a benchmark's floor, bench/stress): prints their count only\n"
    "  --merge DIR...         the shard files in these folders folded into one table\n"
    "  --report DIR           DIR/stress-<L>.json, .xml and the page index.html written\n";

// --report for a stress run: one "case" per generated test, a run per program on it.
static bool write_stress_report(const fs::path& dir, const StressOptions& o, const ReportStamp& stamp,
                                const std::vector<StressRecord>& records) {
  const std::string L(1, o.problem);
  auto test_name = [](const StressRecord& r) {
    // This text is also what ties a run to its case in the report, so cases and runs must both
    // build it here. Test -1 has no number to show.
    return r.test < 0 ? std::string("(not run)") : "test " + std::to_string(r.test) + " (seed " + std::to_string(r.seed) + ")";
  };
  // The limits the programs ran within: the problem's (an exhaustive program's larger CPU time is in its runs'
  // limit_s), or the CPU time --limit gave every program.
  auto limits_of = [&](const std::string& name) {
    for (const auto& d : DELIVERABLES)
      if (d.name == name) return problem_limits(d, o.limit);
    // A name that is not in the table gets default-built limits instead of stopping the report.
    return Limits{};
  };
  // Picks one set of limits to stand for the problem. Programs not marked slow overwrite it, so
  // the last of them wins; a slow one is taken only while the CPU time is still 0. With a slow
  // program at 10 s and an ordinary one at 2 s, the result is 2 s in either order.
  Limits problem{};
  for (const auto& d : DELIVERABLES)
    if (d.problem == o.problem && (!d.slow || problem.cpu_seconds == 0)) problem = problem_limits(d, o.limit);
  // The run's settings, as `judge stress` takes them again (a merge reads them from its shard files).
  auto settings = [&](report::Json& j) {
    // In a merge, o.seed, o.count and o.sizes hold only what this command line gave or defaulted
    // to, with a random seed if none was given, so writing them would misstate the merged run.
    if (o.merge.empty()) {
      j.field("seed", o.seed).field("count", o.count).key("sizes").begin_array();
      for (const auto& z : o.sizes) j.value(z);
      j.end_array();
    }
    j.field("out", o.out_dir.string()).field("jobs", o.jobs);
  };
  Report r{"stress", "judge stress " + L, "stress-" + L, stamp, settings, {}, {}, {}};
  // The shift turns bytes into whole MiB, rounding down: 67108864 becomes 64.
  ReportProblem rp{L, problem.cpu_seconds, problem.memory_mb, problem.output_bytes >> 20, {}, {}};
  for (const auto& rec : records)
    if (std::find(rp.programs.begin(), rp.programs.end(), rec.program) == rp.programs.end())
      rp.programs.push_back(rec.program);
  // Only the last case is compared, so the records of one test must be adjacent. Test 0 by two
  // programs and then test 1 gives two cases; were test 0 to come back after test 1, it would be
  // listed again.
  for (const auto& rec : records)
    if (rp.cases.empty() || rp.cases.back() != test_name(rec)) rp.cases.push_back(test_name(rec));
  r.problems.push_back(rp);
  for (const auto& rec : records) {
    ReportRun run;
    run.problem = L, run.program = rec.program, run.case_name = test_name(rec);
    // OK is the one verdict counted as expected, so a MISSING program shows as a failure just as
    // WRONG does.
    run.verdict = rec.verdict, run.expected = rec.verdict == "OK", run.detail = rec.failure;
    run.cpu_s = rec.cpu_seconds, run.wall_s = rec.wall_seconds, run.peak_kb = rec.max_rss_kb;
    run.limit_s = limits_of(rec.program).cpu_seconds;
    run.test = rec.test, run.seed = rec.seed, run.identical = rec.identical;
    // Values other than 0 and 1 read as undecided, including the default 2 of a record the checker
    // never set.
    run.checker = rec.checker == 0 ? "accepted" : rec.checker == 1 ? "rejected" : "undecided";
    run.finding = rec.finding;
    r.runs.push_back(run);
  }
  return write_report(dir, r);
}

// A seed from the operating system's entropy (std::random_device reads getrandom), below 2^32 so that
// it is short to type back with --seed.
static uint64_t fresh_seed() {
  std::random_device entropy;
  return uint64_t(entropy());
}

int stress_main(const std::vector<std::string>& args) {
  CommandLine c(args, 1,
                {"--deliverable=", "--seed=", "--count=", "--size=", "--bin=", "--tools=", "--out=",
                 "--limit=", "--require-caught", "--require-checked", "--checked=", "-j=", "--jobs=",
                 "--shrink-budget=", "--shard=", "--merge=", "--report=", "--tool-limit=", "--floor"},
                STRESS_USAGE, "judge stress");
  // --merge DIR...: the folders after the letter are all merged.
  if (c.positional().empty() || (c.positional().size() != 1 && !c.has("--merge")))
    c.fail("judge stress takes one problem letter");
  StressOptions o;
  o.problem = problem_letter(c, c.positional()[0]);
  if (c.has("--deliverable")) o.deliverable = deliverable_name(c, c.text("--deliverable"), std::string(1, o.problem));
  // A fresh seed unless --seed repeats a run; the run prints it. Shards of one run must share one.
  o.seed = c.has("--seed") ? uint64_t(c.integer("--seed", 1, 0, INT64_MAX)) : fresh_seed();
  if (c.has("--shard") && !c.has("--seed")) c.fail("--shard needs --seed: the shards of one run share its seed");
  o.count = int(c.integer("--count", 100, 1, MAX_TESTS));
  if (c.has("--size")) {
    // Order matters here: the floor run gives test i the entry at i % the list's length, so
    // tiny,small makes test 0 tiny and test 1 small.
    o.sizes = split_commas(c.text("--size"));
    for (const auto& z : o.sizes)
      if (z != "tiny" && z != "small" && z != "medium" && z != "large")
        c.fail("--size takes tiny, small, medium and large, separated by commas, not '" + z + "'");
  }
  o.bin_dir = c.text("--bin", own_directory().string());
  o.tools_dir = c.text("--tools", own_directory().string());
  o.out_dir = c.text("--out", (own_directory().parent_path() / "stress").string());
  o.limit = c.seconds("--limit", 0);
  o.tool_limit = c.seconds("--tool-limit", TOOL_LIMIT_SECONDS);
  o.require_caught = c.has("--require-caught");
  o.require_checked = c.has("--require-checked");
  o.checked_percent = int(c.integer("--checked", 50, 0, 100));
  o.jobs = c.jobs(default_jobs());
  // The field's initial value serves as the default, so the number is kept in one place.
  o.shrink_budget = c.seconds("--shrink-budget", o.shrink_budget);
  if (c.has("--shard")) {
    int k = 0, n = 0;
    const std::string v = c.text("--shard");
    // Without a slash, find returns npos, which min turns into the text's length, so the first
    // parse stays in bounds. For "7", slash is 1, equal to the size, and the check below refuses
    // it before slash + 1 is used.
    const size_t slash = std::min(v.find('/'), v.size());
    auto whole = [&](size_t from, size_t to, int& x) {
      auto [end, error] = std::from_chars(v.data() + from, v.data() + to, x);
      // from_chars stops quietly at the first character it cannot use, so the end must be reached
      // as well: "3x/8" fails on its x, "/8" on its empty first part, and a number too large for
      // int on the error code.
      return from < to && error == std::errc() && end == v.data() + to;
    };
    if (!whole(0, slash, k) || slash == v.size() || !whole(slash + 1, v.size(), n) || k < 1 || k > n ||
        n > MAX_SHARDS)
      c.fail("--shard takes K/N with 1 <= K <= N <= " + std::to_string(MAX_SHARDS) + ", not '" + v + "'");
    // Here 1 <= k <= n holds, so n is never 0 as a step or modulus. For 2/4 the tests are 1, 5, 9
    // and so on.
    o.shard = k, o.shards = n;
  }
  if (c.has("--merge")) {
    if (c.has("--shard")) c.fail("--merge and --shard given together");
    o.merge.push_back(fs::absolute(c.text("--merge")));
    // The option itself takes a single folder, and the others arrive as positional arguments.
    // Index 0 is the problem letter, so the loop starts at 1.
    for (size_t i = 1; i < c.positional().size(); ++i) o.merge.push_back(fs::absolute(c.positional()[i]));
  }
  // Programs can be started in another working directory, as the floor run does, where a relative
  // path would no longer lead to them.
  o.bin_dir = fs::absolute(o.bin_dir), o.tools_dir = fs::absolute(o.tools_dir);
  o.out_dir = fs::absolute(o.out_dir);
  // Checked after the path is absolute and before any test runs, so an unusable folder shows up
  // now and not after a long run.
  check_writable(c, "--out", o.out_dir);
  if (c.has("--report")) check_writable(c, "--report", fs::absolute(c.text("--report")));
  if (c.has("--floor")) {
    if (c.has("--merge") || c.has("--report")) c.fail("--floor runs tests: not with --merge or --report");
    return stress::run_floor(o);
  }
  if (!c.has("--report")) return run_stress(o);
  const ReportStamp stamp = report_stamp();
  std::vector<StressRecord> records;
  const int status = run_stress(o, &records);
  if (!o.merge.empty() && status == 2) return status;  // a refused merge writes nothing, no report either
  // A report that could not be written raises the status to at least 2: 0 and 1 become 2, while 3
  // stays 3.
  return write_stress_report(fs::absolute(c.text("--report")), o, stamp, records) ? status : std::max(status, 2);
}

