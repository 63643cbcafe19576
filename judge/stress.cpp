// judge stress: for test i the problem's generator writes a test from seed S + i; the validator
// confirms it lies within the problem's contract, and, per program, within that program's own; every
// program runs on it; its answer is compared with the reference's and judged by the checker. Each
// program is held to its expectation in judge/deliverables.h. The first failure of a program is
// shrunk: the problem's shrinker proposes simpler tests, and the first one that is still valid and
// still fails the same way is kept, until none is. The result is written as a case folder.
//
// Tools of problem L (tools/L/, built into the tools directory):
//   gen_L <seed> <size> [<deliverable>]   a test on standard output
//   validate_L <test> [<deliverable>]     0 within the contract; 1 and one line naming the violation
//   check_L <test> <output>               0 accepted; 1 rejected, with the reason; 2 cannot decide
//   shrink_L <test> <dir>                 candidates <dir>/0.in, 1.in, ... in the order to try them
#include "stress.h"

#include "process.h"
#include "../tools/common/shrink_limits.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Tools {
  fs::path gen, validate, check, shrink;
};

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

ToolRun checked_tool(const fs::path& tool, const std::vector<std::string>& args, int highest_status) {
  ToolRun r = run_tool(tool, args);
  if (r.status < 0 || r.status > highest_status) {
    std::string call = tool.filename().string();
    for (const auto& a : args) call += " " + a;
    std::string how = r.timed_out ? "ran out of time" : r.status < 0 ? "crashed or could not start"
                                                                       : "exited with status " + std::to_string(r.status);
    throw ToolFailure{call + " " + how + (r.out.empty() ? "" : ": " + r.out.substr(0, r.out.find('\n')))};
  }
  return r;
}

Checked validate(const Tools& t, const std::string& test, const std::string& deliverable) {
  TempDir dir;
  write_file(dir.root / "test", test);
  std::vector<std::string> args{(dir.root / "test").string()};
  if (!deliverable.empty()) args.push_back(deliverable);
  ToolRun r = checked_tool(t.validate, args, 1);  // 0 within, 1 outside
  return {r.status, first_line(r.out)};
}

Checked check(const Tools& t, const std::string& test, const std::string& output) {
  TempDir dir;
  write_file(dir.root / "test", test);
  write_file(dir.root / "output", output);
  ToolRun r = checked_tool(t.check, {(dir.root / "test").string(), (dir.root / "output").string()}, 2);
  return {r.status, first_line(r.out)};
}

struct Answer {
  std::string out, crash;  // crash: empty, or how the run ended badly
};

Answer answer(const Deliverable& d, const std::string& test, const StressOptions& o) {
  Run r = run_program(o.bin_dir / d.name, d, test, o.limit);
  Answer a{r.output.value_or(""), ""};
  if (r.timed_out) a.crash = "no answer within " + std::to_string(int(o.limit)) + " s";
  else if (r.signaled || r.exit_status != 0) a.crash = describe_exit(r);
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
  if ((&d != &ref && validate(t, test, d.name).status != 0) ||
      (!ref_answer && validate(t, test, ref.name).status != 0)) {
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
  e.verdict = c.status == 0 ? 0 : c.status == 1 ? 1 : 2;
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

// Greedy shrinking: a candidate is adopted when it is smaller (fewer bytes, or as many and
// lexicographically smaller, so the search always ends), within the contracts, and fails the same way.
std::string shrink(const Deliverable& d, const Deliverable& ref, std::string test, char kind,
                   const StressOptions& o, const Tools& t, int& tries) {
  const int max_tries = tools::SHRINK_TRIES;
  for (bool improved = true; improved && tries < max_tries;) {
    improved = false;
    TempDir dir;
    write_file(dir.root / "test", test);
    fs::create_directory(dir.root / "candidates");
    checked_tool(t.shrink, {(dir.root / "test").string(), (dir.root / "candidates").string()}, 0);
    for (const auto& path : numbered_files(dir.root / "candidates")) {
      std::string candidate = read_file(path).value_or("");
      if (candidate.size() > test.size() || (candidate.size() == test.size() && candidate >= test))
        continue;
      if (++tries > max_tries) break;
      if (validate(t, candidate, "").status != 0) continue;
      Verdicts verdicts;
      Examination e = examine(d, ref, candidate, o, t, nullptr, verdicts);
      if (!e.failure.empty() && e.kind == kind) {
        test = candidate, improved = true;
        break;
      }
    }
  }
  return test;
}

struct Tally {
  int tests = 0, outside = 0, identical = 0, accepted = 0, rejected = 0, undecided = 0, caught = 0;
  bool missing = false;
  std::string failure;
};

const Deliverable* reference_of(char problem) {
  for (const auto& d : DELIVERABLES)
    if (d.problem == problem && (d.expect == Expect::Reference || d.expect == Expect::ReferenceMayMiss))
      return &d;
  return nullptr;
}

// A folder of its own for this run's findings: <out>/seed-<S>, or seed-<S>.2, ... when an earlier
// run's is there, so nothing earlier is overwritten.
fs::path findings_folder(const StressOptions& o) {
  fs::path base = o.out_dir / ("seed-" + std::to_string(o.seed)), dir = base;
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
    if (access((o.bin_dir / d->name).c_str(), X_OK) != 0 || validate(t, test, d->name).status != 0) continue;
    Answer a = answer(*d, test, o);
    if (!a.crash.empty()) continue;
    Checked c = check(t, test, a.out);
    if (c.status == 0) {
      why = std::string("the answer of ") + d->name + ", which the checker accepted";
      return d->line_end == LineEnd::CRLF ? normalized(a.out) + (a.out.empty() ? "" : "\n") : a.out;
    }
    if (c.status == 2) why = "the checker cannot decide this test (" + c.message + ")";
  }
  return "";
}

int stress(const StressOptions& o, const Tools& t) {
  const std::string L(1, o.problem);
  const Deliverable* ref = reference_of(o.problem);
  std::vector<const Deliverable*> programs{ref};
  for (const auto& d : DELIVERABLES)
    if (d.problem == o.problem && &d != ref && (o.deliverable.empty() || o.deliverable == d.name))
      programs.push_back(&d);
  std::map<const Deliverable*, Tally> tally;
  // A program that is not there is MISSING, never run and never shrunk; without the reference
  // nothing can be compared, so nothing runs.
  for (const Deliverable* d : programs)
    tally[d].missing = access((o.bin_dir / d->name).c_str(), X_OK) != 0;
  const int count = tally[ref].missing ? 0 : o.count;

  bool progress = isatty(2);
  auto start = std::chrono::steady_clock::now(), shown = start;
  int invalid_tests = 0;
  fs::path findings;
  for (int i = 0; i < count; ++i) {
    auto now = std::chrono::steady_clock::now();
    if (progress && now - start > std::chrono::seconds(1) && now - shown > std::chrono::milliseconds(100)) {
      std::fprintf(stderr, "\rstress %s: test %d of %d", L.c_str(), i + 1, o.count);
      shown = now;
    }
    const uint64_t seed = o.seed + uint64_t(i);
    const std::string& size = o.sizes[size_t(i) % o.sizes.size()];
    std::vector<std::string> args{std::to_string(seed), size};
    if (!o.deliverable.empty()) args.push_back(o.deliverable);
    const std::string test = checked_tool(t.gen, args, 0).out;
    if (Checked v = validate(t, test, ""); v.status != 0) {
      if (invalid_tests++ == 0) {
        if (findings.empty()) findings = findings_folder(o);
        write_file(findings / ("invalid_" + L + ".in"), test);
        std::printf("generator: seed %llu %s is outside the contract: %s (written to %s)\n",
                    (unsigned long long)seed, size.c_str(), v.message.c_str(),
                    (findings / ("invalid_" + L + ".in")).c_str());
      }
      continue;
    }
    if (validate(t, test, ref->name).status != 0) {
      for (const Deliverable* d : programs) ++tally[d].outside;
      continue;
    }
    Answer ref_answer = answer(*ref, test, o);
    Verdicts verdicts;
    for (const Deliverable* d : programs) {
      Tally& tl = tally[d];
      if (tl.missing || !tl.failure.empty()) continue;  // one shrunk failure per program is enough
      Examination e = examine(*d, *ref, test, o, t, &ref_answer, verdicts);
      if (e.outside) {
        ++tl.outside;
        continue;
      }
      ++tl.tests;
      tl.identical += e.identical;
      tl.accepted += e.verdict == 0, tl.rejected += e.verdict == 1, tl.undecided += e.verdict == 2;
      if (d->expect == Expect::ByDesign && e.own.crash.empty() && (!e.identical || e.verdict == 1))
        ++tl.caught;
      if (e.failure.empty()) continue;

      int tries = 0;
      std::string small = shrink(*d, *ref, test, e.kind, o, t, tries);
      Verdicts small_verdicts;
      Examination s = examine(*d, *ref, small, o, t, nullptr, small_verdicts);
      // <findings>/<program>/case is a case folder ready to copy into cases/<letter>/; beside it
      // the program's answer and the test before shrinking.
      if (findings.empty()) findings = findings_folder(o);
      const fs::path dir = findings / d->name, case_dir = dir / "case";
      fs::create_directories(case_dir);
      write_file(case_dir / "in", small);
      std::string why_out;
      std::string out = accepted_output(*ref, small, o, t, why_out);
      if (!out.empty()) write_file(case_dir / "out", out);
      write_file(dir / ("got." + std::string(d->name)), s.own.out);
      write_file(dir / "original.in", test);
      char found[160];
      std::snprintf(found, sizeof found, "judge stress %s --seed %llu, test %d (%s), shrunk from %zu to %zu bytes",
                    L.c_str(), (unsigned long long)seed, i, size.c_str(), test.size(), small.size());
      write_file(case_dir / "note",
                 std::string(d->name) + " (" + expect_word(d->expect) + ") fails here: " + s.failure + ".\n" +
                     "Found by " + found + ". " +
                     (out.empty() ? "No out: " + why_out + "; write the expected output by hand.\n"
                                  : "out is " + why_out + ".\n"));
      tl.failure = "test " + std::to_string(i) + " (seed " + std::to_string(seed) + "): " + e.failure +
                   "; shrunk from " + std::to_string(test.size()) + " to " +
                   std::to_string(small.size()) + " bytes in " + std::to_string(tries) +
                   " tries, case written to " + case_dir.string();
    }
  }
  if (progress && std::chrono::steady_clock::now() - start > std::chrono::seconds(1))
    std::fprintf(stderr, "\r\033[K");

  std::printf("%-22s %-10s %6s %7s %6s %8s %8s %9s %6s  %s\n", "deliverable", "expect", "tests",
              "outside", "=ref", "accepted", "rejected", "undecided", "caught", "result");
  bool failed = invalid_tests > 0;
  for (const Deliverable* d : programs) {
    const Tally& tl = tally[d];
    std::string result = "ok";
    const int checked = tl.accepted + tl.rejected;
    const int miss_percent = d->expect == Expect::ReferenceMayMiss ? d->miss_percent : 0;
    if (tl.missing) result = "MISSING " + (o.bin_dir / d->name).string(), failed = true;
    else if (tl.missing || tally[ref].missing) result = "not run: the reference is missing";
    else if (!tl.failure.empty()) result = "FAILED " + tl.failure, failed = true;
    else if (tl.tests == 0) result = "no test within its contract", failed |= o.require_caught;
    else if (d->expect == Expect::ByDesign && tl.caught == 0)
      result = "never caught differing", failed |= o.require_caught;
    else if (miss_percent > 0 && checked > 0 && tl.rejected * 100 > miss_percent * checked)
      result = "FAILED rejected on " + std::to_string(tl.rejected) + " of " + std::to_string(checked) +
               " checked tests, more than the expected " + std::to_string(miss_percent) + "%",
      failed = true;
    if (!tl.missing && !tally[ref].missing && tl.tests > 0 && checked * 100 < o.checked_percent * tl.tests) {
      result += "; only " + std::to_string(checked) + " of " + std::to_string(tl.tests) +
                " answers checked (below " + std::to_string(o.checked_percent) + "%)";
      failed |= o.require_checked;
    }
    std::string caught = d->expect == Expect::ByDesign ? std::to_string(tl.caught) : "-";
    std::printf("%-22s %-10s %6d %7d %6d %8d %8d %9d %6s  %s\n", d->name, expect_word(d->expect),
                tl.tests, tl.outside, tl.identical, tl.accepted, tl.rejected, tl.undecided,
                caught.c_str(), result.c_str());
  }
  if (invalid_tests) std::printf("%d generated tests were outside the contract\n", invalid_tests);
  if (!findings.empty()) std::printf("findings written under %s\n", findings.c_str());
  return failed ? 1 : 0;
}

}  // namespace

int run_stress(const StressOptions& o) {
  const std::string L(1, o.problem);
  Tools t{o.tools_dir / ("gen_" + L), o.tools_dir / ("validate_" + L), o.tools_dir / ("check_" + L),
          o.tools_dir / ("shrink_" + L)};
  for (const auto& tool : {t.gen, t.validate, t.check, t.shrink})
    if (access(tool.c_str(), X_OK) != 0) {
      std::fprintf(stderr, "judge: missing tool %s\n", tool.c_str());
      return 3;
    }
  try {
    return stress(o, t);
  } catch (const ToolFailure& f) {
    std::fflush(stdout);
    std::fprintf(stderr, "judge: TOOL FAILURE, the run stops: %s\n", f.what.c_str());
    return 3;
  }
}
