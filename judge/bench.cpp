// judge bench: every program named in <test>.run is run `runs` times on <test>.in and the table gives
// the median wall time with its spread (min-max), the median CPU time, the peak memory over the runs
// and a hash of the output. With a baseline directory each run of the new build is followed by one
// of the baseline's, so a slow spell of the machine falls on both; the sides' outputs must be the
// same bytes, and a ratio (baseline median / new median) says how much faster the new build is.
// <test>.work lines "<program> <count> <unit>" add a rate, count / median seconds, per side.
//
// The judge never holds an input or an output in memory while a program runs: a forked child's peak
// memory counts the pages it shares with the judge, so a large judge would inflate every figure.
#include "bench.h"
#include "process.h"

#include <map>

namespace {

struct Sample {
  bool timed_out = false, signaled = false;
  int code = 0;  // exit status, or the signal when signaled
  double wall = 0, cpu = 0;
  long rss_kb = 0;
  bool has_output = false;
  uint64_t bytes = 0, hash = 0;
  bool ok() const { return !timed_out && !signaled && code == 0; }
  std::string exit() const {
    if (timed_out) return "TIME";
    if (signaled) return "signal " + std::to_string(code);
    return code == 0 ? "ok" : "status " + std::to_string(code);
  }
};

// FNV-1a over the file's bytes.
bool hash_file(const fs::path& p, uint64_t& bytes, uint64_t& hash) {
  FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) return false;
  hash = 1469598103934665603ull, bytes = 0;
  unsigned char buf[1 << 16];
  for (size_t got; (got = std::fread(buf, 1, sizeof buf, f)) > 0; bytes += got)
    for (size_t i = 0; i < got; ++i) hash = (hash ^ buf[i]) * 1099511628211ull;
  std::fclose(f);
  return true;
}

// One run in a fresh directory holding only <letter>.in, through the judge's process runner; the
// output stays in its file and is hashed there, standard error is discarded.
Sample time_run(const fs::path& binary, const Deliverable& d, const fs::path& input, double limit) {
  TempDir tmp;
  const std::string letter(1, d.problem);
  const fs::path work = tmp.root / "work", out_path = tmp.root / "stdout";
  fs::create_directory(work);
  fs::copy_file(input, work / (letter + ".in"));
  SpawnOptions o;
  o.argv = {binary.string()};
  o.cwd = work;
  if (d.io == Io::Console) o.stdin_path = work / (letter + ".in");
  o.limit_seconds = limit;
  o.stdout_path = out_path, o.stderr_path = "/dev/null";
  Spawned r = spawn(o);
  Sample s;
  s.timed_out = r.timed_out, s.signaled = r.signaled;
  s.code = r.signaled ? r.signal : r.exit_status;
  s.wall = r.seconds, s.cpu = r.cpu_seconds, s.rss_kb = r.max_rss_kb;
  s.has_output = hash_file(d.io == Io::Console ? out_path : work / (letter + ".out"), s.bytes, s.hash);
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

void print_row(const char* test, const char* name, const char* side, const Side& s, const Work* w) {
  char spread[32], rate[48] = "";
  std::snprintf(spread, sizeof spread, "%.3f-%.3f", s.lo, s.hi);
  if (w) {
    double r = w->count / s.wall;
    const char* scale = r >= 1e6 ? "M" : r >= 1e4 ? "k" : "";
    double shown = r >= 1e6 ? r / 1e6 : r >= 1e4 ? r / 1e3 : r;
    std::snprintf(rate, sizeof rate, "%.1f%s %s/s", shown, scale, w->unit.c_str());
  }
  std::printf("%-22s %-22s %-8s %-10s %8.3f %-15s %8.3f %8.1f %-18s %s\n", test, name, side,
              s.exit.c_str(), s.wall, spread, s.cpu, s.mb, rate, s.output().c_str());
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

}  // namespace

int run_bench(const BenchOptions& o) {
  const bool baseline = !o.baseline_dir.empty();
  std::printf("%-22s %-22s %-8s %-10s %8s %-15s %8s %8s %-18s %s\n", "test", "deliverable",
              baseline ? "side" : "", "exit", "wall s", "(min-max)", "cpu s", "peak MB", "rate",
              "output");
  std::vector<fs::path> tests;
  if (fs::is_directory(o.dir))
    for (const auto& e : fs::directory_iterator(o.dir))
      if (e.path().extension() == ".in") tests.push_back(e.path());
  std::sort(tests.begin(), tests.end());
  int failures = 0;
  for (const auto& in_path : tests) {
    fs::path run_list = in_path, work_list = in_path;
    run_list.replace_extension(".run"), work_list.replace_extension(".work");
    auto work = read_work(work_list);
    const std::string test = in_path.stem().string();
    for (const auto& name : words(read_file(run_list).value_or(""))) {
      const Deliverable* d = nullptr;
      for (const auto& e : DELIVERABLES)
        if (name == e.name) d = &e;
      if (!d) {
        std::fprintf(stderr, "judge: %s names unknown deliverable %s\n", run_list.c_str(), name.c_str());
        return 2;
      }
      if ((!o.problem.empty() && o.problem[0] != d->problem) ||
          (!o.deliverable.empty() && o.deliverable != d->name))
        continue;
      fs::path binary = o.bin_dir / d->name, base_binary = o.baseline_dir / d->name;
      if (!fs::exists(binary)) {
        std::printf("%-22s %-22s %-8s MISSING %s\n", test.c_str(), d->name, baseline ? "new" : "",
                    binary.c_str());
        ++failures;
        continue;
      }
      const bool compare = baseline && fs::exists(base_binary);
      // A side that ran out of time once is not run again on this test: its figure is the limit.
      Side now, base;
      for (int r = 0; r < o.runs; ++r) {
        if (r == 0 || !now.samples.back().timed_out)
          now.samples.push_back(time_run(binary, *d, in_path, o.limit));
        if (compare && (r == 0 || !base.samples.back().timed_out))
          base.samples.push_back(time_run(base_binary, *d, in_path, o.limit));
      }
      auto w = work.find(name);
      const Work* rate = w == work.end() ? nullptr : &w->second;
      now.summarise();
      print_row(test.c_str(), d->name, baseline ? "new" : "", now, rate);
      failures += now.failed();
      if (baseline && !compare) {
        std::printf("%-22s %-22s %-8s not in the baseline\n", "", "", "baseline");
      } else if (compare) {
        base.summarise();
        print_row("", "", "baseline", base, rate);
        bool match = same_outputs(now, base);
        failures += base.failed() + !match;
        // The fastest runs' ratio beside the medians': on a busy machine it is often the steadier.
        char fastest[32];
        std::snprintf(fastest, sizeof fastest, "fastest %.2fx", base.lo / now.lo);
        std::printf("%-22s %-22s %-8s %-10s %7.2fx %-15s %8s %7.2fx %-18s %s\n", "", "", "ratio",
                    "speed", base.wall / now.wall, fastest, "", now.mb / base.mb, "memory",
                    match ? "outputs match" : "OUTPUTS DIFFER");
      }
      std::fflush(stdout);
    }
  }
  return failures ? 1 : 0;
}
