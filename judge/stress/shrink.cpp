// Greedy shrinking, -j candidates at a time, adopting what a one-at-a-time search would adopt.
#include "shrink.h"

#include "parallel.h"
#include "tool_status.h"

#include <unistd.h>

#include <algorithm>
#include <optional>

namespace stress {
namespace {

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

}  // namespace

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
    checked_tool(t, t.shrink, {(dir.root / "test").string(), (dir.root / "candidates").string()}, 0, {dir.root / "candidates"});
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
              Test c(candidates[first + k]);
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

}  // namespace stress
