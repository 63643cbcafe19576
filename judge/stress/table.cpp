// The fold of each test into the table, in test order, and the table as printed.
#include "table.h"

#include "shards.h"

#include <cstdio>

namespace stress {

// Folds one test into the table. The first invalid test is reported through first_invalid; rows
// for the raw results file go to rows. A tool failure that the one-by-one run would have met is
// returned, and nothing after it counts.
std::optional<ToolFailure> fold(Table& tb, TestResult& r, std::string& rows,
                                const std::function<void(TestResult&)>& first_invalid) {
  // Returned before anything is counted or written, so a test whose tool failed leaves no trace in
  // the table or in rows.
  if (r.tool_failure) return r.tool_failure;
  if (r.invalid) {
    // The post-increment lets only the first invalid test reach the callback, which already sees a
    // count of 1.
    if (tb.invalid_tests++ == 0) first_invalid(r);
    rows += invalid_row(r);
    return std::nullopt;
  }
  if (r.ref_outside) {
    // Outside the reference's contract there is no answer to compare with, so the test counts as
    // outside for every program and no run rows follow.
    for (Tally& tl : tb.tally) ++tl.outside;
    rows += outside_row(r);
    return std::nullopt;
  }
  rows += valid_row(r);
  for (size_t p = 0; p < tb.programs.size() && p < r.programs.size(); ++p) {
    Tally& tl = tb.tally[p];
    const ProgramResult& e = r.programs[p];
    // This check has to stay ahead of the tool failure below: once a program has failed, its later
    // results are dropped whole, including a tool failure that a one-by-one run would never have
    // reached.
    if (tl.missing || tb.first[p].test >= 0 || !e.examined) continue;  // one failure per program is enough
    // Rows and tallies already added for this test, its valid row and those of earlier programs,
    // stay in place when this returns.
    if (e.tool_failure) return e.tool_failure;
    // Written before the contract check, so a run outside the program's own contract still leaves
    // a row, though it adds nothing to tests or records.
    rows += run_row(r, tb.programs[p]->name, e);
    if (e.outside) {
      ++tl.outside;
      continue;
    }
    ++tl.tests;
    tl.identical += e.identical;
    // A verdict other than 0, 1 or 2 adds to none of the three, so their sum can be below tests.
    tl.accepted += e.verdict == 0, tl.rejected += e.verdict == 1, tl.undecided += e.verdict == 2;
    tl.caught += e.caught;
    // The last field, the finding, starts empty; note_finding fills it once the case has a folder.
    tb.records.push_back({r.index, r.seed, tb.programs[p]->name, e.word, e.failure, e.identical, e.verdict,
                          e.cpu_seconds, e.wall_seconds, e.max_rss_kb, ""});
    // Setting a test index of 0 or more here is what closes the check at the top of the loop for
    // this program.
    if (!e.failure.empty()) tb.first[p] = {r.index, r.seed, r.size, r.test, e.failure, e.kind};
  }
  return std::nullopt;
}

// The shrunk case's folder on the record of the failure it came from.
void note_finding(Table& tb, const std::string& program, int test, const fs::path& case_dir) {
  // The program name and test index together pick the record; if none matches, nothing changes.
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
  // The first program that isn't slow supplies the general limits, while every slow one is
  // collected by name.
  for (const Deliverable* d : programs)
    if (!d->slow && !ordinary) ordinary = d;
    else if (d->slow) exhaustive += (exhaustive.empty() ? "" : ", ") + std::string(d->name);
  // With only slow programs the first stands in, so the list must not be empty.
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

// Returns the exit status: 1 if a test was invalid or some row set failed, otherwise 0. The first
// program must be the reference, since its tally decides whether the others ran.
int print_table(const Table& tb, const StressOptions& o, const fs::path& findings) {
  std::printf("%-22s %-10s %6s %7s %6s %8s %8s %9s %6s  %s\n", "deliverable", "expect", "tests",
              "outside", "=ref", "accepted", "rejected", "undecided", "caught", "result");
  bool failed = tb.invalid_tests > 0;
  const bool ref_missing = tb.tally[0].missing;
  for (size_t p = 0; p < tb.programs.size(); ++p) {
    const Deliverable* d = tb.programs[p];
    const Tally& tl = tb.tally[p];
    std::string result = "ok";
    // Undecided answers are left out, so both percentages below rest on real verdicts.
    const int checked = tl.accepted + tl.rejected;
    // Zero switches the miss check off. With 5 percent and 40 checked, 2 rejections pass (200 >
    // 200 is false) and 3 fail (300 > 200).
    const int miss_percent = d->expect == Expect::ReferenceMayMiss ? d->miss_percent : 0;
    // The first matching case wins. The failure text must be in the tally by now: fold records a
    // failure only in tb.first, and without the text a failing program would fall through to the
    // later cases.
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
    // Added to whatever result was chosen, even "ok". At 80 percent, 9 checked of 12 gives 900 <
    // 960 and is noted, but it fails the run only under require_checked.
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

}  // namespace stress
