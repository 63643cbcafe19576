// judge bench: every program named in <test>.run is run `runs` times on <test>.in and the table gives
// the median wall time with its spread (min-max), the median CPU time, the peak memory over the runs
// and a hash of the output. With a baseline directory each run of the new build is followed by one
// of the baseline's, so a slow spell of the machine falls on both; the sides' outputs must be the
// same bytes, and a ratio (baseline median / new median) says how much faster the new build is.
// A program whose registry row says it writes the reference's exact output must have written it on
// every test both answered (line ends and final line feeds aside, as a stress run compares them).
// Each run has a CPU time limit, as in every mode of the judge; a run past it shows TIME, at least
// the limit, never a figure under it. One verdict line ends the output.
// <test>.work lines "<program> <count> <unit>" add a rate, count / median seconds, per side.
// <test>.size "<series> <n>" puts the test in a scaling series at size n: per program and series a
// least-squares exponent of CPU time in n is set beside the method's stated cost. Per program, its
// slowest median CPU time over the tests is set against the problem's time limit (a margin).
//
// The judge never holds an input or an output in memory while a program runs: a forked child's peak
// memory counts the pages it shares with the judge, so a large judge would inflate every figure.
// json.h first: declared before <iomanip>, its unqualified quoted() cannot meet std::quoted.
#include "report/json.h"
#include "command.h"
#include "parallel.h"
#include "report_files.h"
#include "bench.h"
#include "process.h"

#include <chrono>
#include <ctime>
#include <map>
#include <tuple>

namespace {

struct Sample {
  bool timed_out = false, signaled = false;
  bool waited = false;  // out of time by the wall clock's backstop, its CPU time under the limit
  int code = 0;  // exit status, or the signal when signaled
  double wall = 0, cpu = 0;
  long rss_kb = 0;
  bool has_output = false;
  uint64_t bytes = 0, hash = 0;
  uint64_t lines_hash = 0;  // the hash without the final line feeds, for comparing answers
  bool ok() const { return !timed_out && !signaled && code == 0; }
  std::string exit() const {
    if (timed_out) return waited ? "TIME wall" : "TIME";
    if (signaled) return "signal " + std::to_string(code);
    return code == 0 ? "ok" : "status " + std::to_string(code);
  }
};

// FNV-1a over the file's bytes with every "\r\n" taken as "\n", so that a program writing CR LF and
// one writing LF the same lines get the same hash and count; `bytes` counts what was hashed.
// lines_hash is the hash as it stood before the final run of line feeds (the whole hash when there
// is none), so that answers that differ only in their last line feeds compare equal.
bool hash_file(const fs::path& p, uint64_t& bytes, uint64_t& hash, uint64_t& lines_hash) {
  FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) return false;
  hash = 1469598103934665603ull, bytes = 0, lines_hash = hash;
  auto add = [&](unsigned char c) {
    if (c != '\n') lines_hash = (hash ^ c) * 1099511628211ull;
    hash = (hash ^ c) * 1099511628211ull, ++bytes;
  };
  bool cr = false;  // a "\r" held back until the next byte shows whether it ends a line
  unsigned char buf[1 << 16];
  for (size_t got; (got = std::fread(buf, 1, sizeof buf, f)) > 0;)
    for (size_t i = 0; i < got; ++i) {
      if (cr && buf[i] != '\n') add('\r');
      cr = buf[i] == '\r';
      if (!cr) add(buf[i]);
    }
  if (cr) add('\r');
  std::fclose(f);
  return true;
}

// One run in a fresh directory holding only <letter>.in, through the judge's process runner, within
// `limit` seconds of CPU time (and the wall clock's backstop for a run that waits); the output stays
// in its file and is hashed there, standard error is discarded.
Sample time_run(const fs::path& binary, const Deliverable& d, const fs::path& input, double limit) {
  TempDir tmp;
  const std::string letter(1, d.problem);
  const fs::path work = tmp.root / "work", out_path = tmp.root / "stdout";
  fs::create_directory(work);
  fs::copy_file(input, work / (letter + ".in"));
  SpawnOptions o;
  o.argv = {binary.string()};
  o.work = work;
  if (d.io == Io::Console) o.stdin_path = work / (letter + ".in");
  o.cpu_seconds = limit, o.wall_seconds = wall_backstop(limit);
  o.stdout_path = out_path, o.stderr_path = "/dev/null";
  Spawned r = spawn(o);
  Sample s;
  s.timed_out = r.timed_out || r.cpu_exceeded, s.signaled = r.signaled;
  s.waited = r.timed_out && !r.cpu_exceeded;
  s.code = r.signaled ? r.signal : r.exit_status;
  s.wall = r.seconds, s.cpu = r.cpu_seconds, s.rss_kb = r.max_rss_kb;
  std::string refused;  // an output file that is not a plain file of its own is no output
  const auto output = d.io == Io::Console ? std::optional<fs::path>(out_path)
                                          : take_output(work / (letter + ".out"), tmp.root / "output", refused);
  s.has_output = output && hash_file(*output, s.bytes, s.hash, s.lines_hash);
  return s;
}

struct Work {
  double count = 0;
  std::string unit;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The runs of one program on one test on one side, summarised.
struct Side {
  std::vector<Sample> samples;
  double wall = 0, lo = 0, hi = 0, cpu = 0, mb = 0;
  std::string exit = "ok";
  bool ok = true, same_output = true;

  bool timed_out() const { return samples.back().timed_out; }
  // A crash or a refusal fails the bench; running out of time is a measurement (the method's cost),
  // shown as TIME, and fails only when the other side answered.
  bool failed() const { return !ok && !timed_out(); }

  void summarise() {
    std::vector<double> walls, cpus;
    for (const auto& s : samples) {
      walls.push_back(s.wall), cpus.push_back(s.cpu);
      mb = std::max(mb, s.rss_kb / 1024.0);
      if (!s.ok() && ok) ok = false, exit = s.exit();
      same_output &= s.has_output == samples[0].has_output && s.bytes == samples[0].bytes &&
                     s.hash == samples[0].hash;
    }
    wall = median(walls), cpu = median(cpus);
    lo = *std::min_element(walls.begin(), walls.end());
    hi = *std::max_element(walls.begin(), walls.end());
  }
  std::string output() const {
    const Sample& s = samples[0];
    if (!same_output) return "varies between runs";
    if (!s.has_output) return "no output";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%llu bytes, hash %08llx", (unsigned long long)s.bytes,
                  (unsigned long long)(s.hash >> 32));
    return buf;
  }
};

bool same_outputs(const Side& a, const Side& b) {
  if (a.timed_out() && b.timed_out()) return true;  // neither answered within the limit
  const Sample &x = a.samples[0], &y = b.samples[0];
  return a.same_output && b.same_output && x.has_output == y.has_output && x.bytes == y.bytes &&
         x.hash == y.hash;
}

// A side out of time shows its CPU time as past the limit (">30.000"): it had not ended there, and
// the figure the clock stopped at says nothing more of its cost. One that waited shows its own.
std::string cpu_text(const Side& s, double limit) {
  char buf[32];
  if (s.timed_out() && !s.samples.back().waited) std::snprintf(buf, sizeof buf, ">%.3f", limit);
  else std::snprintf(buf, sizeof buf, "%.3f", s.cpu);
  return buf;
}

void print_row(const char* test, const char* name, const char* side, const Side& s, const Work* w, double limit) {
  char spread[32], rate[48] = "";
  std::snprintf(spread, sizeof spread, "%.3f-%.3f", s.lo, s.hi);
  if (w) {
    double r = w->count / s.wall;
    const char* scale = r >= 1e6 ? "M" : r >= 1e4 ? "k" : "";
    double shown = r >= 1e6 ? r / 1e6 : r >= 1e4 ? r / 1e3 : r;
    std::snprintf(rate, sizeof rate, "%.1f%s %s/s", shown, scale, w->unit.c_str());
  }
  std::printf("%-22s %-22s %-8s %-10s %8.3f %-15s %8s %8.1f %-18s %s\n", test, name, side,
              s.exit.c_str(), s.wall, spread, cpu_text(s, limit).c_str(), s.mb, rate, s.output().c_str());
}

std::map<std::string, Work> read_work(const fs::path& p) {
  std::map<std::string, Work> r;
  std::istringstream in(read_file(p).value_or(""));
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string name;
    Work w;
    if (fields >> name >> w.count >> w.unit && w.count > 0) r[name] = w;
  }
  return r;
}

// One program on one test: both sides' runs, interleaved.
struct Job {
  std::string test, series;  // series empty: the test is in none
  long size = 0;
  fs::path input, binary, base_binary;
  const Deliverable* d = nullptr;
  bool missing = false, compare = false;
  std::optional<Work> rate;
  Side now, base;
};

void time_job(Job& j, const BenchOptions& o) {
  // A side that ran out of time once is not run again on this test: its figure is the limit.
  for (int r = 0; r < o.runs; ++r) {
    if (r == 0 || !j.now.samples.back().timed_out)
      j.now.samples.push_back(time_run(j.binary, *j.d, j.input, o.limit));
    if (j.compare && (r == 0 || !j.base.samples.back().timed_out))
      j.base.samples.push_back(time_run(j.base_binary, *j.d, j.input, o.limit));
  }
  j.now.summarise();
  if (j.compare) j.base.summarise();
}

// ---- scaling --------------------------------------------------------------------------------------

// Points below this median CPU time say more about the process's start, its static tables and page
// faults (2-5 ms together here) than about the method: at 20 ms those shift a point by 25% at most.
constexpr double MIN_FIT_CPU = 0.020;
// A fitted exponent within this of the stated one is "ok". Over a series spanning 30-100x in n, a
// 10-30% wobble of single points moves the slope by about 0.1, and fixed costs (static tables, the
// process itself) pull the small sizes up; a log factor adds 0.1-0.2. So 0.3 tells n from n^2 but
// not n from n log n.
constexpr double FIT_TOLERANCE = 0.3;

double slope(const std::vector<double>& x, const std::vector<double>& y) {
  double mx = 0, my = 0;
  for (size_t i = 0; i < x.size(); ++i) mx += x[i], my += y[i];
  mx /= double(x.size()), my /= double(x.size());
  double sxy = 0, sxx = 0;
  for (size_t i = 0; i < x.size(); ++i) sxy += (x[i] - mx) * (y[i] - my), sxx += (x[i] - mx) * (x[i] - mx);
  return sxx > 0 ? sxy / sxx : 0;
}

// A stated cost "1", "n", "n^2", "n log n", "n log^2 n", "n^2 log n", ... as the powers (a, b) of
// n^a (log n)^b; false when empty or not of that form.
bool cost_powers(const std::string& cost, double& a, double& b) {
  auto w = words(cost);
  a = b = 0;
  if (w.empty()) return false;
  if (w.size() == 1 && w[0] == "1") return true;
  for (size_t i = 0; i < w.size(); ++i) {
    const std::string& t = w[i];
    if (t == "n") a += 1;
    else if (t.rfind("n^", 0) == 0) a += std::atof(t.c_str() + 2);
    else if ((t == "log" || t.rfind("log^", 0) == 0) && i + 1 < w.size() && w[i + 1] == "n") {
      b += t == "log" ? 1 : std::atof(t.c_str() + 4);
      ++i;
    } else return false;
  }
  return true;
}

struct Fit {
  const Deliverable* d;
  std::string series;
  int points = 0;
  bool too_fast = false;  // some points left out for being below MIN_FIT_CPU
  double exponent = 0, stated = 0;
  bool has_stated = false;
  std::string verdict;
};

// Per program and series, in the order they first appear: log median CPU time on log n.
std::vector<Fit> fits_of(const std::vector<Job>& jobs) {
  std::vector<Fit> fits;
  std::map<std::pair<std::string, std::string>, std::vector<const Job*>> by;
  for (const Job& j : jobs) {
    if (j.series.empty() || j.missing || j.size <= 1) continue;
    auto& list = by[{j.d->name, j.series}];
    if (list.empty()) fits.push_back(Fit{j.d, j.series, 0, false, 0, 0, false, ""});
    list.push_back(&j);
  }
  for (Fit& f : fits) {
    std::vector<double> x, y, ns;
    for (const Job* j : by[{f.d->name, f.series}]) {
      if (!j->now.ok) continue;  // out of time or failed: no figure to fit
      if (j->now.cpu < MIN_FIT_CPU) {
        f.too_fast = true;
        continue;
      }
      x.push_back(std::log(double(j->size))), y.push_back(std::log(j->now.cpu)), ns.push_back(double(j->size));
    }
    f.points = int(x.size());
    double a, b;
    f.has_stated = cost_powers(f.d->cost, a, b);
    if (f.points < 3) {
      f.verdict = f.too_fast ? "too fast to fit" : "too few points";
      continue;
    }
    f.exponent = slope(x, y);
    if (!f.has_stated) {
      f.verdict = "no stated cost";
      continue;
    }
    std::vector<double> stated;
    for (double n : ns) stated.push_back(a * std::log(n) + b * std::log(std::log(n)));
    f.stated = slope(x, stated);
    f.verdict = std::fabs(f.exponent - f.stated) <= FIT_TOLERANCE ? "ok" : "differs";
  }
  return fits;
}

// ---- margins --------------------------------------------------------------------------------------

struct Margin {
  const Deliverable* d;
  std::string slowest_test;
  double slowest = 0, limit = 0, margin = 0;
  bool timed_out = false;  // the slowest ran out of time: its figure is the limit, which it passed
  std::string warning;
};

// Per program, in registry order: its slowest median CPU time over the tests it answered or ran out
// of time on, against the limit.
std::vector<Margin> margins_of(const std::vector<Job>& jobs, const BenchOptions& o) {
  std::vector<Margin> margins;
  for (const Deliverable& d : DELIVERABLES) {
    Margin m{&d, "", 0, 0, 0, false, ""};
    m.limit = o.margin_limit > 0 ? o.margin_limit : problem_of(d.problem).time_limit_ms / 1000.0;
    bool any = false;
    for (const Job& j : jobs) {
      if (j.d != &d || j.missing || j.now.failed()) continue;
      double cpu = j.now.timed_out() ? o.limit : j.now.cpu;  // out of time: more than the limit
      if (!any || cpu > m.slowest) m.slowest = cpu, m.slowest_test = j.test, m.timed_out = j.now.timed_out();
      any = true;
    }
    if (!any) continue;
    m.margin = m.slowest > 0 ? m.limit / m.slowest : INFINITY;
    // A run stopped at the bench's limit went past every limit up to that one.
    const bool past = m.timed_out ? m.slowest >= m.limit : m.slowest > m.limit;
    if (d.slow && !past) m.warning = "exhaustive, but never past the limit on these tests";
    else if (!d.slow && past) m.warning = "over the limit";
    else if (!d.slow && m.margin < 2) m.warning = "within 2x of the limit";
    margins.push_back(m);
  }
  return margins;
}

// ---- the reference's output ----------------------------------------------------------------------

// A program expected to write the reference's exact output that wrote something else, on a test
// where both ran every time with status 0.
struct Unlike {
  const Job* job;
  const Job* reference;
};

std::vector<Unlike> unlike_reference(const std::vector<Job>& jobs) {
  std::vector<Unlike> r;
  for (const Job& j : jobs) {
    if (j.d->expect != Expect::Identical || j.missing || !j.now.ok) continue;
    const Job* ref = nullptr;
    for (const Job& k : jobs)
      if (!ref && k.test == j.test && k.d->problem == j.d->problem &&
          (k.d->expect == Expect::Reference || k.d->expect == Expect::ReferenceMayMiss))
        ref = &k;
    if (!ref || ref->missing || !ref->now.ok) continue;  // nothing to compare with
    const Sample& want = ref->now.samples[0];
    bool same = true;
    for (const Sample& s : j.now.samples) same &= s.has_output == want.has_output && s.lines_hash == want.lines_hash;
    if (!same) r.push_back({&j, ref});
  }
  return r;
}

// ---- the report file ------------------------------------------------------------------------------


void json_side(report::Json& js, const Job& j, const Side& s, const char* side, bool baseline) {
  js.begin_object();
  js.field("problem", std::string(1, j.d->problem)).field("program", j.d->name).field("test", j.test);
  if (!j.series.empty()) js.field("series", j.series).field("size", j.size);
  if (baseline) js.field("side", side);
  if (j.missing) {
    js.field("exit", "MISSING");
    js.end_object();
    return;
  }
  js.field("exit", s.exit);
  js.key("cpu_s").begin_array();
  for (const Sample& x : s.samples) js.value(x.cpu);
  js.end_array().key("wall_s").begin_array();
  for (const Sample& x : s.samples) js.value(x.wall);
  js.end_array();
  js.field("median_cpu_s", s.cpu).field("median_wall_s", s.wall).field("min_wall_s", s.lo);
  js.field("max_wall_s", s.hi).field("peak_mb", s.mb).field("output", s.output());
  js.end_object();
}

bool write_report(const BenchOptions& o, const ReportStamp& stamp, const std::vector<Job>& jobs,
                  const std::vector<Fit>& fits, const std::vector<Margin>& margins,
                  const std::vector<Unlike>& unlike) {
  const bool baseline = !o.baseline_dir.empty();
  report::Json js;
  js.begin_object().field("kind", "bench").field("title", "judge bench");
  stamp_fields(js, stamp);
  js.field("jobs", o.jobs).field("runs_per_program", o.runs);
  js.key("results").begin_array();
  for (const Job& j : jobs) {
    json_side(js, j, j.now, "new", baseline);
    if (j.compare) json_side(js, j, j.base, "baseline", baseline);
  }
  js.end_array().key("fits").begin_array();
  for (const Fit& f : fits) {
    js.begin_object().field("problem", std::string(1, f.d->problem)).field("program", f.d->name);
    js.field("series", f.series).key("exponent");
    if (f.points >= 3) js.value(f.exponent);
    else js.null();
    js.field("stated_cost", f.d->cost).key("stated_exponent");
    if (f.points >= 3 && f.has_stated) js.value(f.stated);
    else js.null();
    js.field("verdict", f.verdict).end_object();
  }
  js.end_array().key("margins").begin_array();
  for (const Margin& m : margins) {
    js.begin_object().field("problem", std::string(1, m.d->problem)).field("program", m.d->name);
    js.field("slow", m.d->slow).field("slowest_test", m.slowest_test).field("slowest_cpu_s", m.slowest);
    js.field("timed_out", m.timed_out).field("limit_s", m.limit).field("margin", m.margin);
    js.field("warning", m.warning).end_object();
  }
  js.end_array().end_object();
  // JUnit: one test per program and benchmark test; a crash, a refusal, a missing program or an
// output that is not the reference's where it must be fails it.
  std::vector<report::TestSuite> suites;
  for (const Job& j : jobs) {
    const std::string suite = std::string("bench.") + j.d->problem;
    if (suites.empty() || suites.back().name != suite) suites.push_back({suite, {}});
    report::TestCase t;
    t.classname = suite + "." + j.d->name;
    t.name = j.test;
    if (j.missing) t.failure_type = "MISSING", t.failure_message = "MISSING: " + j.binary.string();
    else {
      t.seconds = j.now.wall;
      if (j.now.failed()) t.failure_type = "CRASH", t.failure_message = "exit " + j.now.exit;
      for (const Unlike& u : unlike)
        if (u.job == &j)
          t.failure_type = "WRONG", t.failure_message = "not the reference's output: " + j.now.output() + "; " +
                                                        u.reference->d->name + ": " + u.reference->now.output();
      t.system_out = "median CPU " + std::to_string(j.now.cpu) + " s, wall " + std::to_string(j.now.wall) + " s, " +
                     j.now.output();
    }
    suites.back().cases.push_back(t);
  }
  return write_report_files(o.report_dir, "bench", js.text(), suites);
}

}  // namespace

int run_bench(const BenchOptions& o) {
  const bool baseline = !o.baseline_dir.empty();
  const ReportStamp stamp = o.report_dir.empty() ? ReportStamp{} : report_stamp();
  std::vector<fs::path> tests;
  for (const auto& dir : o.dirs) {
    std::vector<fs::path> in_dir;
    if (fs::is_directory(dir))
      for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".in") in_dir.push_back(e.path());
    // The named tests by name, then each series from its smallest size up.
    auto key = [](const fs::path& in) {
      fs::path size_file = in;
      auto size = words(read_file(size_file.replace_extension(".size")).value_or(""));
      return size.size() == 2 ? std::tuple(1, size[0], std::atol(size[1].c_str()), in.stem().string())
                              : std::tuple(0, std::string(), 0L, in.stem().string());
    };
    std::sort(in_dir.begin(), in_dir.end(), [&](const fs::path& a, const fs::path& b) { return key(a) < key(b); });
    tests.insert(tests.end(), in_dir.begin(), in_dir.end());
  }

  // Every program on every test, in the table's order, before anything runs.
  std::vector<Job> jobs;
  for (const auto& in_path : tests) {
    fs::path run_list = in_path, work_list = in_path, size_file = in_path;
    run_list.replace_extension(".run"), work_list.replace_extension(".work"), size_file.replace_extension(".size");
    auto work = read_work(work_list);
    auto size = words(read_file(size_file).value_or(""));
    for (const auto& name : words(read_file(run_list).value_or(""))) {
      Job j;
      for (const auto& e : DELIVERABLES)
        if (name == e.name) j.d = &e;
      if (!j.d) {
        std::fprintf(stderr, "judge: %s names unknown deliverable %s\n", run_list.c_str(), name.c_str());
        return 2;
      }
      if ((!o.problem.empty() && o.problem[0] != j.d->problem) ||
          (!o.deliverable.empty() && o.deliverable != j.d->name))
        continue;
      j.test = in_path.stem().string(), j.input = in_path;
      if (size.size() == 2) j.series = size[0], j.size = std::atol(size[1].c_str());
      j.binary = o.bin_dir / j.d->name, j.base_binary = o.baseline_dir / j.d->name;
      j.missing = !fs::exists(j.binary);
      j.compare = !j.missing && baseline && fs::exists(j.base_binary);
      auto w = work.find(name);
      if (w != work.end()) j.rate = w->second;
      jobs.push_back(std::move(j));
    }
  }

  std::printf("%-22s %-22s %-8s %-10s %8s %-15s %8s %8s %-18s %s\n", "test", "deliverable",
              baseline ? "side" : "", "exit", "wall s", "(min-max)", "cpu s", "peak MB", "rate",
              "output");
  int failures = 0;
  std::map<std::string, int> kinds;  // the failures by kind, for the verdict line
  auto failed = [&](const char* kind, int n = 1) { failures += n, kinds[kind] += n; };
  const auto begun = std::chrono::steady_clock::now();
  run_parallel(
      jobs.size(), o.jobs,
      [&](size_t i) {
        if (!jobs[i].missing) time_job(jobs[i], o);
      },
      [&](size_t i) {
        const Job& j = jobs[i];
        const Work* rate = j.rate ? &*j.rate : nullptr;
        if (j.missing) {
          std::printf("%-22s %-22s %-8s MISSING %s\n", j.test.c_str(), j.d->name, baseline ? "new" : "",
                      j.binary.c_str());
          failed("MISSING");
        } else {
          print_row(j.test.c_str(), j.d->name, baseline ? "new" : "", j.now, rate, o.limit);
          if (j.now.failed()) failed("crash or refusal");
          if (baseline && !j.compare) {
            std::printf("%-22s %-22s %-8s not in the baseline\n", "", "", "baseline");
          } else if (j.compare) {
            print_row("", "", "baseline", j.base, rate, o.limit);
            bool match = same_outputs(j.now, j.base);
            if (j.base.failed()) failed("baseline crash or refusal");
            if (!match) failed("outputs differ from the baseline's");
            // The fastest runs' ratio beside the medians': on a busy machine it is often the steadier.
            char fastest[32];
            std::snprintf(fastest, sizeof fastest, "fastest %.2fx", j.base.lo / j.now.lo);
            std::printf("%-22s %-22s %-8s %-10s %7.2fx %-15s %8s %7.2fx %-18s %s\n", "", "", "ratio",
                        "speed", j.base.wall / j.now.wall, fastest, "", j.now.mb / j.base.mb, "memory",
                        match ? "outputs match" : "OUTPUTS DIFFER");
          }
        }
        std::fflush(stdout);
      });

  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();

  // The programs that must write the reference's output, on each test both answered.
  const auto unlike = unlike_reference(jobs);
  if (!unlike.empty()) std::printf("\n");
  for (const auto& u : unlike) {
    std::printf("NOT THE REFERENCE'S OUTPUT %s on %s: %s; the reference %s: %s\n", u.job->d->name,
                u.job->test.c_str(), u.job->now.output().c_str(), u.reference->d->name,
                u.reference->now.output().c_str());
    failed("outputs not the reference's");
  }

  // The work tree's side only: the baseline's scaling is its own bench's.
  const auto fits = fits_of(jobs);
  if (!fits.empty()) {
    std::printf("\n%-22s %-10s %6s %9s %9s  %-10s %s\n", "deliverable", "series", "points", "exponent",
                "stated", "cost", "verdict");
    for (const Fit& f : fits) {
      char e[16] = "-", s[16] = "-";
      if (f.points >= 3) std::snprintf(e, sizeof e, "%.2f", f.exponent);
      if (f.points >= 3 && f.has_stated) std::snprintf(s, sizeof s, "%.2f", f.stated);
      std::printf("%-22s %-10s %6d %9s %9s  %-10s %s\n", f.d->name, f.series.c_str(), f.points, e, s,
                  *f.d->cost ? f.d->cost : "-", f.verdict.c_str());
    }
  }
  const auto margins = margins_of(jobs, o);
  if (!margins.empty()) {
    std::printf("\n%-22s %-22s %9s %8s %-14s %s\n", "deliverable", "slowest test", "cpu s", "limit s", "margin",
                "warning");
    for (const Margin& m : margins) {
      char cpu[32], margin[32];
      std::snprintf(cpu, sizeof cpu, m.timed_out ? ">%.3f" : "%.3f", m.slowest);
      std::snprintf(margin, sizeof margin, m.margin >= 100 ? "%s%.0fx" : m.margin >= 1 ? "%s%.1fx" : "%s%.2fx",
                    m.timed_out ? "<" : "", m.margin);
      std::printf("%-22s %-22s %9s %8.3f %-14s %s\n", m.d->name, m.slowest_test.c_str(), cpu, m.limit,
                  (std::string("margin ") + margin).c_str(), m.warning.empty() ? "" : ("WARNING: " + m.warning).c_str());
    }
  }
  const bool written = o.report_dir.empty() || write_report(o, stamp, jobs, fits, margins, unlike);
  // The verdict, as the cases mode ends: how much ran, how it ended, every failure by kind.
  int ended = 0, out_of_time = 0;
  for (const Job& j : jobs) ended += !j.missing && j.now.ok, out_of_time += !j.missing && j.now.timed_out();
  char head[96];
  std::snprintf(head, sizeof head, "%zu program%s on tests, %d run%s each%s in %.1f s (-j %d): ", jobs.size(),
                jobs.size() == 1 ? "" : "s", o.runs, o.runs == 1 ? "" : "s", baseline ? " and side" : "", elapsed,
                o.jobs);
  std::string verdict = head + std::to_string(ended) + " ended with status 0";
  if (out_of_time) verdict += ", " + std::to_string(out_of_time) + " out of time";
  if (failures) {
    verdict += "; " + std::to_string(failures) + " failed (";
    const char* sep = "";
    for (const auto& [kind, n] : kinds) verdict += sep + std::to_string(n) + " " + kind, sep = ", ";
    verdict += ") -- FAILED";
  }
  if (!written) verdict += "; the report files could not be written";
  std::printf("\n%s\n", verdict.c_str());
  std::fflush(stdout);
  if (!written) return 2;
  return failures ? 1 : 0;
}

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

int bench_main(const std::vector<std::string>& args) {
  CommandLine c(args, 1,
                {"--problem=", "--deliverable=", "--bin=", "--baseline-bin=", "--runs=", "--limit=", "-j=",
                 "--jobs=", "--margin-limit=", "--report="},
                BENCH_USAGE, "judge bench");
  if (c.positional().empty()) c.fail("judge bench takes one or more directories of tests");
  BenchOptions o;
  for (const auto& dir : c.positional()) {
    o.dirs.push_back(fs::absolute(dir));
    if (!fs::is_directory(o.dirs.back())) c.fail("no directory " + o.dirs.back().string());
  }
  if (c.has("--problem")) o.problem = std::string(1, problem_letter(c, c.text("--problem")));
  if (c.has("--deliverable")) o.deliverable = deliverable_name(c, c.text("--deliverable"), o.problem);
  o.bin_dir = fs::absolute(c.text("--bin", own_directory().string()));
  if (c.has("--baseline-bin")) o.baseline_dir = fs::absolute(c.text("--baseline-bin"));
  o.runs = int(c.integer("--runs", 5, 1, 1000));
  o.limit = c.seconds("--limit", 300);
  o.jobs = c.jobs(default_jobs());
  o.margin_limit = c.seconds("--margin-limit", 0);
  if (c.has("--report")) o.report_dir = fs::absolute(c.text("--report"));
  return run_bench(o);
}

