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

#include "findings.h"
#include "parallel.h"
#include "shards.h"
#include "table.h"
#include "tool_status.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace stress {
namespace {

// Runs the tests of this shard and shrinks each program's first failure.
int run_tests(const StressOptions& o, const Tools& t, std::vector<StressRecord>* records) {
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
  std::vector<fs::path> used = tb.binaries;
  used.insert(used.end(), {t.gen, t.validate, t.check, t.shrink});
  will_run(used);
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
  // The earliest test a tool failed on: a later test stops at its next step, at once, as the run ends
  // there (the fold, in test order, never reaches a later test), while an earlier one goes on.
  std::atomic<int> tool_failed_at{INT_MAX};
  auto tool_failed = [&](int i) {
    for (int seen = tool_failed_at; i < seen && !tool_failed_at.compare_exchange_weak(seen, i);) {}
  };
  auto job = [&](size_t k) {
    TestResult& r = results[k];
    const int i = tests[k];
    r.index = i, r.seed = test_seed(o.seed, i), r.size = o.sizes[size_t(i) % o.sizes.size()];
    if (stop || i > tool_failed_at) return;
    std::optional<Test> test;
    try {
      r.test = checked_tool(t, t.gen, generator_args(r.seed, r.size, o.deliverable), 0).out;
      test.emplace(r.test);
      if (Checked v = validate(t, *test, ""); v.status != tool_status::VALID) {
        r.invalid = true, r.invalid_message = v.message;
        return;
      }
      if (validate(t, *test, ref->name).status != tool_status::VALID) {
        r.ref_outside = true, r.test.clear();
        return;
      }
    } catch (const ToolFailure& f) {
      r.tool_failure = f;
      tool_failed(i);
      return;
    }
    r.programs.resize(P);
    std::optional<Answer> ref_answer;
    Verdicts verdicts;
    bool failed_here = false;
    for (size_t p = 0; p < P; ++p) {
      if (i > tool_failed_at) return;
      if (tb.tally[p].missing || known_failure[p] < i) continue;
      ProgramResult& pr = r.programs[p];
      pr.examined = true;
      try {
        if (!ref_answer) ref_answer = answer(*ref, test->text, o);
        const Deliverable& d = *tb.programs[p];
        Examination e = examine(d, *ref, *test, o, t, &*ref_answer, verdicts);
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
        tool_failed(i);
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
    ShrunkRow row = write_finding(*d, *ref, f, o, t, jobs, findings_folder() / d->name);
    tb.tally[p].failure = failure_text(f, row.from, row.to, row.tries, row.budget_spent, row.budget, row.dir / "case");
    note_finding(tb, d->name, f.test, row.dir / "case");
    rows += shrunk_row(row, o.out_dir);
  }
  for (size_t p = 0; p < P; ++p)
    if (tb.tally[p].missing) tb.records.push_back({-1, 0, tb.programs[p]->name, "MISSING", "", false, 2, 0, 0, 0, ""});
  write_results(o.out_dir / ("shard-" + std::to_string(o.shard) + "-of-" + std::to_string(o.shards) + ".tsv"),
                header(o, tb) + rows + tsv_row({"end"}));
  if (records) *records = tb.records;
  return print_table(tb, o, findings);
}

int merge(const StressOptions& given, std::vector<StressRecord>* records) {
  const std::vector<ShardFile> shards = read_shards(given.merge, given.problem);  // every field checked
  const ShardFile& first = shards[0];
  const std::string L(1, given.problem);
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
    tb.binaries.push_back(printable(f[3]));
    tb.tally.push_back({});
    tb.tally.back().missing = f[2] == "1";
  }
  if (tb.programs.empty()) throw MergeRefusal{first.path.string() + " names no program"};
  tb.first.resize(tb.programs.size());
  print_run(o, tb.programs);

  std::map<int, TestResult> tests;
  std::map<std::pair<std::string, int>, ShrunkRow> shrunk;
  for (const ShardFile& s : shards)
    for (const Row& row : s.rows) {
      auto bad = [&] { return MergeRefusal{s.path.string() + " is not a whole shard file: a row of " + row.kind}; };
      if (row.kind == "shrunk") {
        if (!program_index.count(row["program"])) throw bad();
        ShrunkRow sr = shrunk_of(row, s.dir);
        shrunk[{sr.program, sr.test}] = sr;
        continue;
      }
      const int i = std::atoi(row["test"].c_str());
      if (i < 0 || i >= o.count || i % s.shards != s.shard - 1) throw bad();
      TestResult& r = tests[i];
      read_test(row, r, s.dir);
      if (row.kind == "run") {
        auto p = program_index.find(row["program"]);
        if (p == program_index.end()) throw bad();
        r.programs.resize(tb.programs.size());
        r.programs[p->second] = program_result(row);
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
}  // namespace stress

using namespace stress;

int run_stress(const StressOptions& o, std::vector<StressRecord>* records) {
  end_children_on_interrupt();
  if (!o.merge.empty()) {
    try {
      return merge(o, records);
    } catch (const MergeRefusal& r) {
      std::fflush(stdout);
      std::fprintf(stderr, "judge: cannot merge: %s\n", printable(r.why).c_str());
      return 2;
    }
  }
  const std::string L(1, o.problem);
  Tools t{o.tools_dir / ("gen_" + L), o.tools_dir / ("validate_" + L), o.tools_dir / ("check_" + L),
          o.tools_dir / ("shrink_" + L), o.tool_limit > 0 ? o.tool_limit : TOOL_LIMIT_SECONDS, o.problem};
  for (const auto& tool : {t.gen, t.validate, t.check, t.shrink})
    if (access(tool.c_str(), X_OK) != 0) {
      std::fprintf(stderr, "judge: missing tool %s\n", tool.c_str());
      return 3;
    }
  try {
    return run_tests(o, t, records);
  } catch (const ToolFailure& f) {
    std::fflush(stdout);
    std::fprintf(stderr, "judge: TOOL FAILURE, the run stops: %s\n", f.what.c_str());
    return 3;
  }
}

