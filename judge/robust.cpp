// judge robust: every program of a problem on a corpus of bad inputs. The corpus is derived from the
// problem's case inputs (each cut short after a field, tokens replaced by letters, signs, values
// beyond 32 and 64 bits and very long digit runs, CR LF line ends, bytes overwritten with garbage) plus
// a fixed set (no input file, an empty file, blanks only, a huge count, a megabyte of garbage or of one
// token). Every run is held to its problem's limits of memory and output, as the cases are, and to ten
// times its CPU time (an exhaustive program's larger one): the corpus holds counts up to ten times and
// more beyond the largest its tests use, on which a program within its capacity rightly computes for
// longer (k_doubling_prune takes 0.8 s of K's 0.75 s at n = 1,000,000); a hang still ends there. A program passes an input when it ends within the time limit with status 0, or with status 1
// and a message on standard error, or, where its method stops through assertions, by abort() after an
// "Assertion failed: " line. Anything else fails: a signal, another status (99 is a sanitizer report on
// the sanitizer build), a sanitizer message, a hang.
#include "robust.h"
#include "command.h"
#include "cases.h"

#include "report/json.h"
#include "parallel.h"
#include "process.h"
#include "report_rows.h"

#include <signal.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <ctime>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct BadInput {
  std::string what;
  std::optional<std::string> bytes;  // nullopt: no input file at all
};

uint64_t next(uint64_t& state) {  // splitmix64
  uint64_t z = (state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// Byte offsets where tokens end.
std::vector<size_t> token_ends(const std::string& s) {
  std::vector<size_t> ends;
  for (size_t i = 0; i < s.size(); ++i)
    if (!isspace((unsigned char)s[i]) && (i + 1 == s.size() || isspace((unsigned char)s[i + 1])))
      ends.push_back(i + 1);
  return ends;
}

// The first `fixed` inputs (the fixed set and the counts) are in every sample.
std::vector<BadInput> corpus_of(char problem, const fs::path& cases_dir, uint64_t seed, size_t& fixed) {
  const std::vector<std::string> nasty = {
      "x", "-1", "-2147483649", "2147483648", "4294967296", "9223372036854775808",
      "-9223372036854775809", "99999999999999999999999", "0", "1e9", "--5", "+7", "0x10",
      std::string(100000, '9')};
  std::vector<BadInput> corpus = {
      {"no input file", std::nullopt},
      {"empty file", ""},
      {"blanks and line ends only", "  \n\t\r\n \n"},
      {"the largest 32-bit count alone", "2147483647\n"},
      {"the smallest 32-bit count alone", "-2147483648\n"},
      {"a megabyte of one digit token", std::string(1 << 20, '7') + "\n"},
  };
  uint64_t state = seed;
  std::string garbage;
  for (int i = 0; i < (1 << 20); ++i) garbage += char(next(state) & 0xff);
  corpus.push_back({"a megabyte of garbage bytes", garbage});

  std::vector<fs::path> dirs;
  for (const auto& e : fs::directory_iterator(cases_of(cases_dir, problem))) dirs.push_back(e.path());
  std::sort(dirs.begin(), dirs.end());

  // Counts a test author could write beyond the tests' largest: every power of ten above it, and the
  // largest 32-bit value; alone, and as the first or second field of the problem's smallest case with
  // at least two fields. They find storage sized from a count before the input is seen to be short.
  std::vector<std::string> counts;
  for (int64_t c = 10; c <= 1000000000; c *= 10)
    if (c > largest_count(problem)) counts.push_back(std::to_string(c));
  counts.push_back("2147483647");
  std::optional<std::string> smallest;
  for (const auto& dir : dirs) {
    auto in = read_file(dir / "in");
    if (in && token_ends(*in).size() >= 2 && (!smallest || in->size() < smallest->size())) smallest = in;
  }
  for (const auto& c : counts) {
    corpus.push_back({"the count " + c + " alone", c + "\n"});
    if (!smallest) continue;
    auto ends = token_ends(*smallest);
    for (size_t k = 0; k < 2; ++k) {
      size_t end = ends[k], start = end;
      while (start > 0 && !isspace((unsigned char)(*smallest)[start - 1])) --start;
      corpus.push_back({"the smallest case with field " + std::to_string(k + 1) + " -> " + c,
                        smallest->substr(0, start) + c + smallest->substr(end)});
    }
  }
  fixed = corpus.size();
  for (const auto& dir : dirs) {
    auto in = read_file(dir / "in");
    if (!in || in->size() > 4096 || in->empty()) continue;  // large inputs add time, not paths
    const std::string base = dir.filename().string(), s = *in;
    auto ends = token_ends(s);
    // Cut short after a field: after each of the first six tokens, and in the middle.
    std::vector<size_t> cuts;
    for (size_t k = 0; k + 1 < ends.size() && k < 6; ++k) cuts.push_back(ends[k]);
    if (ends.size() > 8) cuts.push_back(ends[ends.size() / 2]);
    for (size_t c : cuts) corpus.push_back({base + " cut at byte " + std::to_string(c), s.substr(0, c)});
    // One token replaced: each of the first eight tokens by a value drawn from the list.
    for (size_t k = 0; k < ends.size() && k < 8; ++k) {
      size_t end = ends[k], start = end;
      while (start > 0 && !isspace((unsigned char)s[start - 1])) --start;
      const std::string& v = nasty[next(state) % nasty.size()];
      std::string shown = v.size() > 24 ? v.substr(0, 8) + "...(" + std::to_string(v.size()) + " digits)" : v;
      corpus.push_back({base + " token " + std::to_string(k + 1) + " -> " + shown,
                        s.substr(0, start) + v + s.substr(end)});
    }
    std::string crlf;
    for (char ch : s) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    corpus.push_back({base + " with CR LF line ends", crlf});
    std::string noisy = s;
    size_t at = next(state) % s.size(), len = 1 + next(state) % 16;
    for (size_t i = at; i < at + len && i < noisy.size(); ++i) noisy[i] = char(next(state) & 0xff);
    corpus.push_back({base + " with garbage at byte " + std::to_string(at), noisy});
  }
  return corpus;
}

// The files of a directory, in name order, as a corpus of their own (fuzzing findings, a kept corpus).
std::vector<BadInput> inputs_in(const fs::path& dir) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  std::vector<BadInput> corpus;
  for (const auto& f : files) corpus.push_back({f.filename().string(), read_file(f).value_or("")});
  return corpus;
}

struct Outcome {
  bool pass;
  std::string detail;
};

Outcome judge_run(const Deliverable& d, const Run& r, const Limits& l) {
  bool sanitizer = r.error.find("Sanitizer") != std::string::npos ||
                   r.error.find("runtime error:") != std::string::npos;
  if (r.timed_out || r.output_exceeded) return {false, limit_verdict(r, l).detail};
  if (sanitizer) return {false, "sanitizer report: " + r.error.substr(0, r.error.find('\n'))};
  if (r.signaled) {
    if (d.asserts && r.signal == SIGABRT && r.error.rfind("Assertion failed: ", 0) == 0) return {true, "assertion"};
    return {false, describe_exit(r)};
  }
  if (r.exit_status == 0) return {true, "status 0"};
  if (r.exit_status == 1 && !r.error.empty()) return {true, "error"};
  return {false, describe_exit(r) + (r.error.empty() ? ", no message" : "")};
}

}  // namespace

namespace {

constexpr double BEYOND_LARGEST_FACTOR = 10;

// A program's limits on the bad inputs: its problem's, ten times the CPU time unless --limit gives it.
Limits robust_limits(const Deliverable& d, const RobustOptions& o) {
  Limits l = problem_limits(d, o.limit, o.memory_mb);
  if (o.limit <= 0) l.cpu_seconds *= BEYOND_LARGEST_FACTOR;
  return l;
}

struct Job {
  char problem;
  const Deliverable* d;
  size_t input;  // index into its problem's corpus
  Run run;
  Outcome out{false, ""};
};

// The verdict word of a robust run for the report: OK for a pass, else what went wrong.
std::string verdict_word(const Job& j) {
  if (j.out.pass) return "OK";
  return j.run.timed_out ? "TIME" : j.run.output_exceeded ? "OUTPUT" : "CRASH";
}

}  // namespace

int run_robust(const RobustOptions& o) {
  const ReportStamp stamp = o.report_dir.empty() ? ReportStamp{} : report_stamp();
  int failures = 0;
  // --verdicts: "<input>\t<program>\t<pass|fail>\t<how>\t<seconds>\t<stderr file>" per run; the
  // stderr files are kept beside it.
  FILE* verdicts = nullptr;
  if (!o.verdicts_file.empty() && !(verdicts = std::fopen(o.verdicts_file.c_str(), "w"))) {
    std::fprintf(stderr, "judge: cannot write %s\n", o.verdicts_file.c_str());
    return 2;
  }
  std::map<char, std::vector<BadInput>> corpora;
  std::vector<Job> jobs;
  std::vector<const Deliverable*> missing;  // in the table's order, printed where they belong
  for (char p : o.problems) {
    size_t fixed = 0;
    auto corpus = o.inputs_dir.empty() ? corpus_of(p, o.cases_dir, 0x5eed0000ull + uint64_t(p), fixed)
                                       : inputs_in(o.inputs_dir);
    if (o.sample > 0 && size_t(o.sample) < corpus.size()) {  // a seeded subset, always with the fixed set
      uint64_t state = o.seed;
      std::vector<BadInput> chosen(corpus.begin(), corpus.begin() + fixed);
      std::vector<BadInput> rest(corpus.begin() + fixed, corpus.end());
      for (size_t i = rest.size(); i > 1; --i) std::swap(rest[i - 1], rest[next(state) % i]);
      for (size_t i = 0; chosen.size() < size_t(o.sample) && i < rest.size(); ++i) chosen.push_back(rest[i]);
      corpus = chosen;
    }
    if (!o.write_dir.empty()) {
      fs::create_directories(o.write_dir / std::string(1, p));
      for (size_t i = 0; i < corpus.size(); ++i)
        if (corpus[i].bytes) write_file(o.write_dir / std::string(1, p) / (std::to_string(i) + ".in"), *corpus[i].bytes);
    }
    for (const auto& d : DELIVERABLES) {
      if (d.problem != p || (!o.deliverable.empty() && o.deliverable != d.name)) continue;
      if (!fs::exists(o.bin_dir / d.name)) {
        jobs.push_back({p, &d, SIZE_MAX, {}, {false, "missing"}});  // a row of its own, never run
        continue;
      }
      for (size_t i = 0; i < corpus.size(); ++i) jobs.push_back({p, &d, i, {}, {false, ""}});
    }
    corpora[p] = std::move(corpus);
  }

  std::printf("%-22s %7s %9s %7s %9s %8s\n", "deliverable", "inputs", "status 0", "errors",
              "assertion", "failures");
  std::fflush(stdout);
  Progress progress("robust", jobs.size());
  size_t done = 0;
  std::map<std::string, int> counts;
  std::vector<std::string> failed;
  run_parallel(
      jobs.size(), o.jobs, {},
      [&](size_t k) {
        Job& j = jobs[k];
        if (j.input == SIZE_MAX) return;
        const Limits l = robust_limits(*j.d, o);
        j.run = run_program(o.bin_dir / j.d->name, *j.d, corpora[j.problem][j.input].bytes, l);
        j.out = judge_run(*j.d, j.run, l);
        j.run.folder.reset(), j.run.output.reset();  // its verdict and the start of its standard error are kept
      },
      [&](size_t k) {
        Job& j = jobs[k];
        ++done;
        if (j.input == SIZE_MAX) {
          progress.clear();
          std::printf("%-22s MISSING %s\n", j.d->name, (o.bin_dir / j.d->name).c_str());
          ++failures;
        } else {
          const BadInput& in = corpora[j.problem][j.input];
          if (verdicts) {
            fs::path err = o.verdicts_file.string() + "." + std::to_string(j.input) + "." + j.d->name + ".err";
            write_file(err, j.run.error);
            std::fprintf(verdicts, "%s\t%s\t%s\t%s\t%.3f\t%s\n", in.what.c_str(), j.d->name, j.out.pass ? "pass" : "fail",
                         j.out.detail.c_str(), j.run.seconds, err.c_str());
          }
          if (j.out.pass) {
            ++counts[j.out.detail];
          } else {
            fs::path saved = o.out_dir / j.d->name / (std::to_string(j.input) + ".in");
            if (in.bytes) {
              fs::create_directories(saved.parent_path());
              write_file(saved, *in.bytes);
            }
            failed.push_back(in.what + ": " + j.out.detail + (in.bytes ? " (" + saved.string() + ")" : ""));
          }
          const bool last = k + 1 == jobs.size() || jobs[k + 1].d != j.d;
          if (last) {  // the program's row, once its last input is judged
            progress.clear();
            std::printf("%-22s %7zu %9d %7d %9d %8zu\n", j.d->name, corpora[j.problem].size(), counts["status 0"],
                        counts["error"], counts["assertion"], failed.size());
            for (const auto& f : failed) std::printf("    FAILED %s\n", f.c_str());
            std::fflush(stdout);
            failures += int(failed.size());
            counts.clear(), failed.clear();
          }
        }
        progress.update(done, size_t(failures) + failed.size());
      },
      [&] { progress.update(done, size_t(failures) + failed.size()); });
  progress.clear();
  if (verdicts) std::fclose(verdicts);
  std::printf("%s\n", failures ? "FAILURES ABOVE" : "every program passed every bad input");
  if (!o.report_dir.empty()) {
    Report r{"robust", "judge robust: bad inputs", "robust", stamp, [&](report::Json& js) { js.field("jobs", o.jobs); },
             {}, {}, {}};
    for (char p : o.problems) {
      Limits problem{};
      for (const auto& d : DELIVERABLES)
        if (d.problem == p && (!d.slow || problem.cpu_seconds == 0)) problem = robust_limits(d, o);
      ReportProblem rp{std::string(1, p), problem.cpu_seconds, problem.memory_mb, problem.output_bytes >> 20, {}, {}};
      for (const auto& d : DELIVERABLES)
        if (d.problem == p && (o.deliverable.empty() || o.deliverable == d.name)) rp.programs.push_back(d.name);
      for (const auto& in : corpora[p]) rp.cases.push_back(in.what);
      r.problems.push_back(rp);
    }
    for (const Job& j : jobs) {
      ReportRun run;
      run.problem = std::string(1, j.problem), run.program = j.d->name;
      run.case_name = j.input == SIZE_MAX ? "(not run)" : corpora[j.problem][j.input].what;
      run.verdict = j.input == SIZE_MAX ? "MISSING" : verdict_word(j);
      run.expected = run.verdict == "OK", run.detail = j.out.detail;
      run.cpu_s = j.run.cpu_seconds, run.wall_s = j.run.seconds, run.peak_kb = j.run.max_rss_kb;
      run.limit_s = robust_limits(*j.d, o).cpu_seconds;
      r.runs.push_back(run);
    }
    if (!write_report(o.report_dir, r)) return 2;
  }
  return failures ? 1 : 0;
}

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
    "  --memory MIB           memory per run (its whole process tree), 0 for none (default: the\n"
    "                         problem's limit)\n"
    "  --inputs DIR           the files of DIR judged instead of the derived corpus\n"
    "  --verdicts FILE        one line per run written to FILE, for scripts\n"
    "  -j N, --jobs N         runs at once (default: every core this process may use)\n"
    "  --report DIR           DIR/robust.json, robust.xml and the page index.html written\n";

int robust_main(const std::vector<std::string>& args) {
  CommandLine c(args, 1,
                {"--deliverable=", "--sample=", "--seed=", "--write=", "--bin=", "--cases=", "--out=",
                 "--limit=", "--memory=", "--inputs=", "--verdicts=", "-j=", "--jobs=", "--report="},
                ROBUST_USAGE, "judge robust");
  RobustOptions o;
  for (const auto& word : c.positional()) {
    char p = problem_letter(c, word);
    if (o.problems.find(p) != std::string::npos) c.fail("problem " + word + " given twice");
    o.problems += p;
  }
  if (c.has("--deliverable")) o.deliverable = deliverable_name(c, c.text("--deliverable"), o.problems);
  o.sample = int(c.integer("--sample", 0, 1, 1000000));
  o.seed = uint64_t(c.integer("--seed", 1, 0, INT64_MAX));
  o.write_dir = c.text("--write");
  o.bin_dir = fs::absolute(c.text("--bin", own_directory().string()));
  o.cases_dir = c.text("--cases", "");
  o.out_dir = fs::absolute(c.text("--out", (own_directory().parent_path() / "robust").string()));
  o.limit = c.seconds("--limit", 0);
  o.memory_mb = c.mebibytes("--memory", -1);
  if (c.has("--inputs")) {
    o.inputs_dir = fs::absolute(c.text("--inputs"));
    if (!fs::is_directory(o.inputs_dir)) c.fail("no directory " + o.inputs_dir.string());
  }
  if (c.has("--verdicts")) o.verdicts_file = fs::absolute(c.text("--verdicts"));
  if (c.has("--report")) o.report_dir = fs::absolute(c.text("--report"));
  check_writable(c, "--out", o.out_dir);
  if (c.has("--report")) check_writable(c, "--report", o.report_dir);
  o.jobs = c.jobs(default_jobs());
  if (!o.cases_dir.empty() && !fs::is_directory(o.cases_dir)) c.fail("no directory " + o.cases_dir.string());
  const bool own_build = o.bin_dir == own_directory();
  if (o.problems.empty())
    for (const auto& d : DELIVERABLES)
      if (o.problems.find(d.problem) == std::string::npos && (!own_build || built(d.problem)) &&
          (o.deliverable.empty() || o.deliverable == d.name))
        o.problems += d.problem;
  return run_robust(o);
}

