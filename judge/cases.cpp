// judge (cases mode): every selected program on every case folder of its problem that applies to it,
// each run in a fresh directory within its problem's limits (a case may set its own), the runs spread
// over -j threads and reported in a fixed order: per problem a matrix of the cases that did not pass
// everywhere, the failures' details, and per program its slowest case against the limit.
#include "cases.h"
#include "lint.h"
#include "command.h"

#include "report/json.h"
#include "parallel.h"
#include "report_rows.h"
#include "tool_status.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>
#include <tuple>
#include <string>
#include <vector>

namespace {

// A sanitizer build runs programs several times slower and reserves far more address space than it
// uses: there the time limits are ten times as long and the address space is not limited.
constexpr bool SANITIZED = SANITIZED_BUILD;  // process.h
constexpr double TIME_FACTOR = SANITIZER_TIME_FACTOR;

struct Verdict {
  std::string word, detail;
};

struct Job {
  const Case* c = nullptr;
  const Deliverable* d = nullptr;
  Limits limits;
  bool compared = false;  // the case pins an output or a standard error for this program
  Verdict v;
  Run run;
  // A pass: OK, or TIME of a program whose cost is meant to run past the limit.
  bool expected() const { return v.word == "OK" || (v.word == "TIME" && d->slow); }
};

std::string format(const char* f, double a, double b = 0) {
  char buf[160];
  std::snprintf(buf, sizeof buf, f, a, b);
  return buf;
}

Verdict judge_case(const Case& c, const Deliverable& d, const fs::path& binary, const fs::path& tools_dir,
                   const Limits& l, Run& run) {
  if (!fs::exists(binary)) return {"MISSING", binary.string()};
  run = run_program(binary, d, read_file(c.dir / "in"), l);
  if (run.output_exceeded)
    return {"OUTPUT", format("wrote more than the limit of %.0f MiB", double(l.output_bytes >> 20))};
  if (run.timed_out) {
    // Stopped at the limit: the figure shown is never under it (rounding aside).
    if (run.cpu_seconds >= l.cpu_seconds || run.signal == SIGXCPU)
      return {"TIME", format("over the limit of %g s of CPU time (stopped at %.2f s)", l.cpu_seconds,
                             std::max(run.cpu_seconds, l.cpu_seconds))};
    return {"TIME", format("no end within %.0f s of wall time, with %.2f s of CPU time: it waits", run.seconds,
                           run.cpu_seconds)};
  }
  if (run.memory_exceeded) return {"MEMORY", memory_detail(run, l)};

  std::string want_status = "0";
  if (auto s = expectation(c, "status", d)) want_status = words(*s).empty() ? "0" : words(*s)[0];
  bool want_abort = want_status == "abort";
  bool status_ok = want_abort ? run.signaled && run.signal == SIGABRT
                              : !run.signaled && std::to_string(run.exit_status) == want_status;
  if (!status_ok) {
    std::string detail = describe_exit(run) + ", expected " +
                         (want_abort ? std::string("abort") : "status " + want_status);
    std::string err = lines_of(run.error).empty() ? "" : "; stderr '" + show(lines_of(run.error)[0]) + "'";
    if (!memory_detail(run, l).empty())
      return {"MEMORY", detail + " within the limit of " + std::to_string(l.memory_mb) + " MiB" + err};
    bool crashed = run.signaled || (run.exit_status != 0 && want_status == "0");
    return {crashed ? "CRASH" : "WRONG", detail + err};
  }

  std::string accepted;  // the detail of an answer that differs from `out` and that the checker accepted
  if (auto want = expectation(c, "out", d)) {
    std::string expected = d.line_end == LineEnd::CRLF ? to_crlf(*want) : *want;
    if (!run.output) return {"WRONG", run.output_refused.empty() ? "no output file" : run.output_refused};
    if (auto diff = first_difference(expected, *run.output); !diff.empty()) {
      // A program free to give any correct answer is held to the shared `out` only through the
      // checker: another answer is as good. Its own `out.<program>` pins exact bytes, and a case
      // that expects an error status has no answer to check.
      const bool shared = !fs::exists(c.dir / ("out." + std::string(d.name)));
      if (d.expect != Expect::Correct || !shared || want_status != "0" || !fs::exists(c.dir / "in"))
        return {"WRONG", diff};
      const std::string checker = "check_" + std::string(1, d.problem);
      const ToolRun r = check_answer(tools_dir, c, *run.output);
      const std::string reason = show(r.out.substr(0, r.out.find('\n')));
      if (r.status == tool_status::REJECTED) return {"WRONG", checker + ": " + reason};
      if (r.status == tool_status::UNDECIDED)  // its one line says it cannot decide, and why
        return {"WRONG", diff + " (" + checker + (reason.empty() ? " cannot decide" : ": " + reason) + ")"};
      if (r.status != tool_status::ACCEPTED)
        return {"WRONG", diff + " (" + checker + " failed" + (reason.empty() ? "" : ": " + reason) + ")"};
      accepted = "another answer than out, accepted by " + checker;
    }
  }
  if (auto want = expectation(c, "err", d)) {
    // "{name}" stands for the program's name, so one file serves every program's own message.
    for (size_t at; (at = want->find("{name}")) != std::string::npos;) want->replace(at, 6, d.name);
    if (auto diff = first_difference(Bytes(*want), Bytes(run.error_file)); !diff.empty()) return {"WRONG", "stderr " + diff};
  }
  return {"OK", accepted};
}

// One character per run in the matrix.
char symbol(const Job& j) {
  const std::string& w = j.v.word;
  if (w == "OK") return '.';
  if (w == "TIME") return j.d->slow ? 't' : 'T';
  if (w == "MISSING") return '-';
  return w[0];  // WRONG, CRASH, MEMORY, OUTPUT
}

struct Paint {
  bool on;
  std::string operator()(const std::string& text, const char* colour) const {
    return on ? std::string("\033[") + colour + "m" + text + "\033[0m" : text;
  }
};
constexpr const char* RED = "1;31";
constexpr const char* GREEN = "32";
constexpr const char* YELLOW = "33";
constexpr const char* DIM = "2";

const char* colour_of(char sym) { return sym == '.' ? GREEN : sym == 't' ? YELLOW : RED; }

std::string seconds_text(double s) { return format("%.3f", s); }

// The margin of a run: its limit over its CPU time.
std::string margin_text(double limit, double cpu) {
  if (cpu < limit / 999) return ">999x";
  double m = limit / cpu;
  return format(m >= 100 ? "%.0fx" : "%.1fx", m);
}

struct Margin {
  const Deliverable* d = nullptr;
  int runs = 0, passed = 0, over_limit = 0;
  const Job* slowest = nullptr;  // the slowest run that passed (any run, for a slow program)
  std::string warning;
};

// narrowed: --case chose some cases only, so a program's runs say nothing of the cases left out.
std::vector<Margin> margins_of(const std::vector<Job>& jobs, const std::vector<const Deliverable*>& programs,
                               bool narrowed) {
  std::vector<Margin> r;
  for (const Deliverable* d : programs) {
    Margin m;
    m.d = d;
    const Job* unchecked = nullptr;  // an exhaustive program's run that ended in time on a case comparing nothing
    for (const Job& j : jobs) {
      if (j.d != d) continue;
      ++m.runs;
      m.passed += j.expected();
      m.over_limit += j.v.word == "TIME";
      bool counts = d->slow ? j.v.word != "MISSING" : j.v.word == "OK";
      if (counts && (!m.slowest || j.run.cpu_seconds > m.slowest->run.cpu_seconds)) m.slowest = &j;
      if (d->slow && !j.compared && j.v.word == "OK" && !unchecked) unchecked = &j;
    }
    if (m.slowest && !d->slow && m.slowest->run.cpu_seconds * 2 > m.slowest->limits.cpu_seconds)
      m.warning = "within 2x of the limit";
    if (d->slow && m.runs > 0 && m.over_limit == 0 && !narrowed) m.warning = "expected to run past the limit, never did";
    // A case that pins nothing for an exhaustive program is there to show it running past the limit.
    if (unchecked) m.warning = "ended within the limit on " + unchecked->c->name + ", whose only check is that it runs past it";
    r.push_back(m);
  }
  return r;
}


std::string limits_text(const Problem& p) {
  return format("limit %g s CPU", p.time_limit_ms / 1000.0 * TIME_FACTOR) +
         (SANITIZED ? std::string(" (sanitizer build: ten times the time, no memory limit)")
                    : ", " + std::to_string(p.memory_mib) + " MiB") +
         ", " + std::to_string(p.output_mib) + " MiB of output";
}

// --report: DIR/cases.json (every run), DIR/cases.xml (JUnit), and the page over all of DIR's files.
bool write_cases_report(const CasesOptions& o, const ReportStamp& stamp, const std::string& problems,
                        const std::vector<Job>& jobs, const std::vector<const Deliverable*>& programs,
                        const std::vector<Margin>& margins) {
  Report r{"cases", "judge: cases", "cases", stamp, [&](report::Json& j) { j.field("jobs", o.jobs); }, {}, {}, {}};
  for (char p : problems) {
    const Problem& pr = problem_of(p);
    ReportProblem rp{std::string(1, p), pr.time_limit_ms / 1000.0 * TIME_FACTOR, SANITIZED ? 0 : pr.memory_mib,
                     pr.output_mib, {}, {}};
    for (const Deliverable* d : programs)
      if (d->problem == p) rp.programs.push_back(d->name);
    for (const Job& j : jobs)
      if (j.d->problem == p && (rp.cases.empty() || rp.cases.back() != j.c->name)) rp.cases.push_back(j.c->name);
    r.problems.push_back(rp);
  }
  for (const Job& j : jobs) {
    ReportRun run;
    run.problem = std::string(1, j.d->problem), run.program = j.d->name, run.case_name = j.c->name;
    run.verdict = j.v.word, run.detail = j.v.detail, run.expected = j.expected();
    run.cpu_s = j.run.cpu_seconds, run.wall_s = j.run.seconds, run.peak_kb = j.run.max_rss_kb;
    run.limit_s = j.limits.cpu_seconds;
    r.runs.push_back(run);
  }
  r.margins = [&](report::Json& j) {
    for (const Margin& m : margins) {
      j.begin_object().field("problem", std::string(1, m.d->problem)).field("program", m.d->name);
      j.field("passed", m.passed).field("runs", m.runs).field("slow", m.d->slow);
      if (m.slowest) {
        j.field("slowest_case", m.slowest->c->name).field("slowest_cpu_s", m.slowest->run.cpu_seconds);
        j.field("limit_s", m.slowest->limits.cpu_seconds).key("margin");
        // A run out of time has no margin: it had not ended at its limit.
        if (m.slowest->run.cpu_seconds > 0 && m.slowest->v.word != "TIME")
          j.value(m.slowest->limits.cpu_seconds / m.slowest->run.cpu_seconds);
        else j.null();
      } else {  // no run passed: nothing to measure
        j.field("slowest_case", "").key("slowest_cpu_s").null().key("limit_s").null().key("margin").null();
      }
      j.field("warning", m.warning).end_object();
    }
  };
  return write_report(o.report_dir, r);
}

}  // namespace

bool case_matches(const std::vector<std::string>& patterns, char problem, const std::string& name) {
  if (patterns.empty()) return true;
  const std::string full = std::string(1, problem) + "/" + name;
  for (const auto& pattern : patterns)
    if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0 || fnmatch(pattern.c_str(), full.c_str(), 0) == 0) return true;
  return false;
}

std::vector<Case> find_cases(const fs::path& tree, const std::string& problems, const std::vector<std::string>& patterns) {
  std::vector<Case> cases;
  for (char p : problems) {
    std::vector<fs::path> dirs;
    const fs::path top = cases_of(tree, p);
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(top, ec))
      if (e.is_directory() && case_matches(patterns, p, e.path().filename().string())) dirs.push_back(e.path());
    std::sort(dirs.begin(), dirs.end());
    for (const auto& dir : dirs) cases.push_back({dir, std::string(1, p) + "/" + dir.filename().string()});
  }
  return cases;
}

Limits case_limits(const Case& c, const Deliverable& d, double limit_seconds, long memory_mib) {
  const Problem& p = problem_of(d.problem);
  Limits l;
  l.cpu_seconds = p.time_limit_ms / 1000.0;
  // A case's own limits as lint reads them (the cases mode runs no case lint refuses); a value out
  // of its form never becomes a resource limit.
  if (auto t = read_file(c.dir / "limit")) l.cpu_seconds = case_limit_seconds(*t).value_or(l.cpu_seconds);
  l.cpu_seconds = limit_seconds > 0 ? limit_seconds : l.cpu_seconds * TIME_FACTOR;
  l.memory_mb = p.memory_mib;
  if (auto m = read_file(c.dir / "memory")) l.memory_mb = case_memory_mib(*m).value_or(l.memory_mb);
  if (SANITIZED) l.memory_mb = 0;
  if (memory_mib >= 0) l.memory_mb = memory_mib;
  l.output_bytes = long(p.output_mib) << 20;
  return l;
}

ToolRun check_answer(const fs::path& tools_dir, const Case& c, const fs::path& answer) {
  const fs::path checker = tools_dir / ("check_" + c.name.substr(0, 1));
  if (access(checker.c_str(), X_OK) != 0) {
    ToolRun missing;
    missing.out = "no checker " + checker.string();
    return missing;
  }
  ToolRun r = run_tool(checker, {(c.dir / "in").string(), answer.string()});
  if (r.status != tool_status::ACCEPTED && r.status != tool_status::REJECTED && r.status != tool_status::UNDECIDED)
    r.status = -1;  // its own failure (TOOL_FAILURE, a signal, no end in time, a status outside its convention)
  return r;
}

// Words with their count: "1 case", "2 cases".
static std::string count_of(size_t n, const std::string& word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

int run_cases(const CasesOptions& o, const std::vector<const Deliverable*>& programs) {
  const auto started = std::chrono::steady_clock::now();
  const ReportStamp stamp = o.report_dir.empty() ? ReportStamp{} : report_stamp();
  std::string problems;
  for (const auto* d : programs)
    if (problems.find(d->problem) == std::string::npos) problems += d->problem;
  const std::vector<Case> cases = find_cases(o.cases_dir, problems, o.case_patterns);  // every problem's, in name order
  std::vector<Job> jobs;
  for (const Case& c : cases)
    for (const auto* d : programs)
      if (d->problem == c.name[0] && applies(c, *d) && (!o.stdio || fs::exists(c.dir / "in"))) {
        Job j;
        j.c = &c, j.d = d, j.limits = case_limits(c, *d, o.limit_seconds, o.memory_mib);
        j.compared = checks_output(c, *d);
        jobs.push_back(j);
      }
  if (jobs.empty()) {  // a pattern that chooses nothing is a mistake in the command, not a failed run
    std::string patterns;
    for (const auto& p : o.case_patterns) patterns += " --case " + p;
    std::fprintf(stderr, "judge: no case matches%s (cases are named letter/name, as printed)\n", patterns.c_str());
    return 2;
  }

  // The longest runs start first, so that the last to end is not a long one started late: programs
  // with a time budget, then exhaustive ones, then by the size of the input.
  std::vector<std::tuple<int, bool, uintmax_t>> weight;
  for (const Job& j : jobs) {
    std::error_code ec;
    uintmax_t bytes = fs::file_size(j.c->dir / "in", ec);
    weight.emplace_back(j.d->budget_ms, j.d->slow, ec ? 0 : bytes);
  }
  std::vector<size_t> start(jobs.size());
  std::iota(start.begin(), start.end(), size_t(0));
  std::stable_sort(start.begin(), start.end(), [&](size_t a, size_t b) { return weight[a] > weight[b]; });
  const Paint paint{colour_wanted(stdout)};
  Progress progress("judge", jobs.size());
  // The progress line counts the runs that have ended (in any order, not only those reported so far)
  // and gives the time left from measured wall times, never from the limits: each run not yet ended
  // at the median wall time of its program's ended runs, less what it has run already, spread over
  // the threads. The median, as the largest inputs start first and would hold a mean up. A program
  // none of whose runs has ended is taken at the median of the ended runs of the programs without a
  // time budget or an exhaustive method (the budgeted and exhaustive runs start first and say little
  // of the rest); while none of those has ended there is no estimate. Once every run has started and
  // those still running have outrun their estimates, it says how long they have run.
  std::mutex ended_lock;
  std::vector<double> began(jobs.size(), -1), took(jobs.size(), -1);  // seconds since the start
  auto since_start = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
  auto duration_text = [](double s) {
    return s >= 90 ? std::to_string(int(s / 60 + 0.5)) + " min" : std::to_string(int(s + 0.5)) + " s";
  };
  auto show_progress = [&](size_t failures) {
    std::lock_guard<std::mutex> lock(ended_lock);
    const double now = since_start();
    std::map<const Deliverable*, std::vector<double>> of_program;  // the wall times of ended runs
    std::vector<double> plain;
    size_t ended = 0, waiting = 0;
    double longest = 0;
    for (size_t i = 0; i < jobs.size(); ++i)
      if (took[i] >= 0) {
        ++ended;
        of_program[jobs[i].d].push_back(took[i]);
        if (jobs[i].d->budget_ms == 0 && !jobs[i].d->slow) plain.push_back(took[i]);
      }
    auto median = [](std::vector<double>& v) {
      std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
      return v[v.size() / 2];
    };
    std::map<const Deliverable*, double> estimate;
    for (auto& [d, times] : of_program) estimate[d] = median(times);
    const double plain_estimate = plain.empty() ? 0 : median(plain);
    double work = 0;  // seconds of runs still to come
    bool known = true;
    for (size_t i = 0; i < jobs.size(); ++i) {
      if (took[i] >= 0) continue;
      auto p = estimate.find(jobs[i].d);
      if (p == estimate.end() && plain.empty()) known = false;
      const double expected = p != estimate.end() ? p->second : plain_estimate;
      const double ran = began[i] < 0 ? 0 : now - began[i];
      waiting += began[i] < 0;
      if (began[i] >= 0) longest = std::max(longest, ran);
      work += std::max(expected - ran, 0.0);
    }
    std::string tail;
    if (known && ended > 0 && ended < jobs.size() && now > 1) {
      if (work > 0.5 || waiting > 0) {
        tail = ", about " + duration_text(work / double(std::max(o.jobs, 1))) + " left";
      } else {
        const size_t running = jobs.size() - ended;
        tail = running == 1 ? ", the last still running (for " + duration_text(longest) + ")"
                            : ", the last " + std::to_string(running) + " still running (the longest for " +
                                  duration_text(longest) + ")";
      }
    }
    progress.update(ended, failures, tail);
  };
  size_t done = 0, failures = 0;
  run_parallel(
      jobs.size(), o.jobs, start,
      [&](size_t i) {
        Job& j = jobs[i];
        {
          std::lock_guard<std::mutex> lock(ended_lock);
          began[i] = since_start();
        }
        Deliverable d = *j.d;
        if (o.stdio) d.io = Io::Console;
        const fs::path binary = (o.stdio ? o.bin_dir / "stdio" : o.bin_dir) / d.name;
        j.v = judge_case(*j.c, d, binary, o.tools_dir, j.limits, j.run);
        j.run.folder.reset(), j.run.output.reset();  // the verdict is all that is kept of its files
        std::lock_guard<std::mutex> lock(ended_lock);
        took[i] = since_start() - began[i];
      },
      [&](size_t i) {
        const Job& j = jobs[i];
        ++done, failures += !j.expected();
        if (o.verbose) {
          progress.clear();
          std::string w = j.v.word;
          w.resize(std::max<size_t>(w.size(), 7), ' ');
          std::printf("%s %-22s %-32s %7.3fs  %s\n", paint(w, j.expected() ? (j.v.word == "OK" ? GREEN : YELLOW) : RED).c_str(),
                      j.d->name, j.c->name.c_str(), j.run.cpu_seconds, j.v.detail.c_str());
          std::fflush(stdout);
        }
        show_progress(failures);
      },
      [&] { show_progress(failures); });
  progress.clear();
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  if (o.verbose) std::printf("\n");
  auto margins = margins_of(jobs, programs, !o.case_patterns.empty());
  std::map<std::string, int> failed_words;
  int expected_time = 0, warnings = 0;
  for (char p : problems) {
    std::vector<const Deliverable*> cols;
    for (const auto* d : programs)
      if (d->problem == p) cols.push_back(d);
    std::vector<const Case*> rows;  // the cases with a run that is not OK
    size_t runs = 0, ncases = 0;
    for (const Case& c : cases) {
      if (c.name[0] != p) continue;
      ++ncases;
      bool all_ok = true;
      for (const Job& j : jobs)
        if (j.c == &c) ++runs, all_ok &= j.v.word == "OK";
      if (!all_ok) rows.push_back(&c);
    }
    if (runs == 0) continue;  // no case of this problem was chosen
    std::printf("problem %c: %s on %s, %s; %s\n", p, count_of(cols.size(), "program").c_str(),
                count_of(ncases, "case").c_str(), count_of(runs, "run").c_str(), limits_text(problem_of(p)).c_str());
    if (rows.empty()) {
      std::printf("  %s\n", paint("every run OK", GREEN).c_str());
    } else {
      size_t width = 4;
      for (const Case* c : rows) width = std::max(width, c->name.size());
      std::printf("  %-*s", int(width), "case");
      for (size_t k = 0; k < cols.size(); ++k) std::printf(" %2zu", k + 1);
      std::printf("\n");
      for (const Case* c : rows) {
        std::string line = "  " + c->name + std::string(width - c->name.size(), ' '), blanks;
        for (const Deliverable* d : cols) {
          const Job* cell = nullptr;
          for (const Job& j : jobs)
            if (j.c == c && j.d == d) cell = &j;
          if (!cell) {
            blanks += "   ";  // the case does not apply to this program
            continue;
          }
          char sym = symbol(*cell);
          line += blanks + "  " + paint(std::string(1, sym), colour_of(sym));
          blanks.clear();
        }
        std::printf("%s\n", line.c_str());
      }
      std::string legend;
      for (size_t k = 0; k < cols.size(); ++k) legend += (k ? ", " : "") + std::to_string(k + 1) + " " + cols[k]->name;
      std::printf("  %s\n  %s\n", paint(legend, DIM).c_str(),
                  paint(". OK  W WRONG  C CRASH  T TIME  t TIME of an exhaustive program (expected)  M MEMORY  "
                        "O OUTPUT  - MISSING",
                        DIM).c_str());
      for (const Job& j : jobs)
        if (j.d->problem == p && !j.expected())
          std::printf("  %s %s %s: %s\n", paint(j.v.word, RED).c_str(), j.d->name, j.c->name.c_str(), j.v.detail.c_str());
    }
    std::printf("  %-30s %7s  %-36s %7s %7s\n", "program", "passed", "slowest case", "cpu s", "margin");
    for (const Margin& m : margins) {
      if (m.d->problem != p || m.runs == 0) continue;
      std::string name = std::string(m.d->name) + (m.d->slow ? " (exhaustive)" : "");
      std::string passed = std::to_string(m.passed) + "/" + std::to_string(m.runs);
      std::string slowest = m.slowest ? m.slowest->c->name : "-";
      // A run out of time shows as past its limit, whatever the clock read when it was stopped.
      std::string cpu = !m.slowest                     ? "-"
                        : m.slowest->v.word == "TIME" ? ">" + format("%g", m.slowest->limits.cpu_seconds)
                                                       : seconds_text(m.slowest->run.cpu_seconds);
      std::string margin = m.d->slow ? (m.over_limit ? "past" : "-")
                           : m.slowest ? margin_text(m.slowest->limits.cpu_seconds, m.slowest->run.cpu_seconds) : "-";
      std::string note = m.d->slow && m.over_limit
                             ? "past the limit on " + count_of(size_t(m.over_limit), "case")
                             : "";
      if (!m.warning.empty()) note = paint("warning: " + m.warning, YELLOW), ++warnings;
      char row[512];
      std::snprintf(row, sizeof row, "  %-30s %7s  %-36s %7s %7s  %s", name.c_str(), passed.c_str(), slowest.c_str(),
                    cpu.c_str(), margin.c_str(), note.c_str());
      std::string line = row;
      while (!line.empty() && line.back() == ' ') line.pop_back();
      std::printf("%s\n", line.c_str());
    }
    std::printf("\n");
  }
  for (const Job& j : jobs) {
    if (!j.expected()) ++failed_words[j.v.word];
    expected_time += j.expected() && j.v.word == "TIME";
  }
  int failed = 0;
  std::string kinds;
  for (const auto& [word, n] : failed_words) failed += n, kinds += (kinds.empty() ? "" : ", ") + std::to_string(n) + " " + word;
  std::string total = count_of(jobs.size(), "run") + " in " + format("%.1f", elapsed) + " s (-j " +
                      std::to_string(o.jobs) + "): " + std::to_string(jobs.size() - size_t(failed) - size_t(expected_time)) + " OK";
  if (expected_time) total += ", " + std::to_string(expected_time) + " past the limit as expected";
  if (warnings) total += ", " + count_of(size_t(warnings), "margin warning");
  if (failed) total += "; " + std::to_string(failed) + " failed (" + kinds + ")";
  std::printf("%s\n", failed ? paint(total + " -- FAILED", RED).c_str() : paint(total, GREEN).c_str());
  if (!o.report_dir.empty() && !write_cases_report(o, stamp, problems, jobs, programs, margins)) return 2;
  return failed ? 1 : 0;
}

const char CASES_OPTIONS[] =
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
    "  --memory MIB           memory per run (its whole process tree), 0 for none (default: the\n"
    "                         case's `memory`, else the problem's)\n"
    "  --stdio                the standard-stream build (<bin>/stdio/), every program on standard input\n"
    "                         and output; cases without an input are left out\n";


struct Options {
  std::string problem, deliverable;
  fs::path bin_dir;
};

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
  if (fs::absolute(o.bin_dir) == own_directory()) {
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

int cases_main(const std::vector<std::string>& args, const char* usage) {
  CommandLine c(args, 0,
                {"--problem=", "--deliverable=", "--case=+", "--cases=", "--bin=", "--tools=", "-j=", "--jobs=",
                 "--verbose", "--report=", "--limit=", "--memory=", "--stdio"},
                usage);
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
  co.stdio = c.has("--stdio");
  if (c.has("--report")) co.report_dir = fs::absolute(c.text("--report"));
  if (c.has("--report")) check_writable(c, "--report", co.report_dir);
  co.limit_seconds = c.seconds("--limit", 0);
  co.memory_mib = c.mebibytes("--memory", -1);
  if (!co.cases_dir.empty() && !fs::is_directory(co.cases_dir)) c.fail("no directory " + co.cases_dir.string());
  const auto programs = selected(o);
  // A wrong case must not pass silently: a mistake in the cases of a problem this run judges stops
  // it. The other problems' cases are not run, so their mistakes are one warning line per problem
  // (and a folder that is no problem's stops only a run of every problem).
  std::string judged;
  for (const auto* d : programs)
    if (judged.find(d->problem) == std::string::npos) judged += d->problem;
  const bool every_problem = o.problem.empty() && o.deliverable.empty();
  std::vector<std::string> errors;
  std::map<std::string, std::vector<std::string>> elsewhere;
  for (const auto& m : lint_cases(co.cases_dir)) {
    const bool problem = std::any_of(std::begin(PROBLEMS), std::end(PROBLEMS),
                                     [&](const Problem& p) { return m.letter == std::string(1, p.letter); });
    if (problem ? judged.find(m.letter) != std::string::npos : every_problem) errors.push_back(m.text);
    else elsewhere[m.letter].push_back(m.text);
  }
  for (const auto& [letter, list] : elsewhere)
    std::fprintf(stderr, "judge: warning: %s (%s in the cases of '%s', which this run does not judge; judge lint lists them)\n",
                 list[0].c_str(), list.size() == 1 ? "a mistake" : (std::to_string(list.size()) + " mistakes").c_str(),
                 letter.c_str());
  if (!errors.empty()) {
    for (const auto& e : errors) std::fprintf(stderr, "judge: %s\n", e.c_str());
    std::fprintf(stderr, "judge: %zu mistake%s in the case folders; nothing was run\n", errors.size(),
                 errors.size() == 1 ? "" : "s");
    return 2;
  }
  return run_cases(co, programs);
}
