// Running many independent jobs on several threads, with their results taken in a fixed order.
#pragma once
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The cores this process may run on (taskset and cgroup cpusets narrow it), at least 1.
inline int available_cores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

// The default of -j: every available core, or fewer when JUDGE_JOBS says so (the test suite sets it,
// so that ctest -j N runs several tests at once without each taking every core).
inline int default_jobs() {
  const int cores = available_cores();
  const char* e = std::getenv("JUDGE_JOBS");
  const int asked = e ? std::atoi(e) : 0;
  return asked > 0 ? std::min(asked, cores) : cores;
}

// Runs job(i) for every i in [0, n) on `jobs` threads, starting them in the order `start` gives (for
// instance the longest first) or in index order; done(i) runs on the calling thread, in index order,
// as soon as job i and every job before it have ended; tick() runs on the calling thread at least
// every 100 ms while it waits (a progress line). Whatever the order the jobs end in, done sees the
// same sequence.
template <class Job, class Done, class Tick>
void run_parallel(size_t n, int jobs, const std::vector<size_t>& start, Job job, Done done, Tick tick) {
  std::vector<size_t> order = start;
  if (order.size() != n) {
    order.resize(n);
    std::iota(order.begin(), order.end(), size_t(0));
  }
  std::vector<char> finished(n, 0);
  std::mutex m;
  std::condition_variable cv;
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t k; (k = next++) < n;) {
      job(order[k]);
      std::lock_guard<std::mutex> lock(m);
      finished[order[k]] = 1;
      cv.notify_one();
    }
  };
  std::vector<std::thread> threads;
  const int count = int(std::min<size_t>(size_t(std::max(1, jobs)), std::max<size_t>(n, 1)));
  for (int t = 0; t < count; ++t) threads.emplace_back(worker);
  for (size_t i = 0; i < n; ++i) {
    std::unique_lock<std::mutex> lock(m);
    while (!finished[i]) {
      cv.wait_for(lock, std::chrono::milliseconds(100));
      lock.unlock();
      tick();
      lock.lock();
    }
    lock.unlock();
    done(i);
  }
  for (auto& t : threads) t.join();
}

template <class Job, class Done>
void run_parallel(size_t n, int jobs, Job job, Done done) {
  run_parallel(n, jobs, {}, job, done, [] {});
}

// ---------------------------------------------------------------------------------------------
// The terminal: colour and a progress line, only where a person is watching.

// Colour on standard output only on a terminal, never with NO_COLOR set (to anything) or TERM=dumb.
inline bool colour_wanted(FILE* stream) {
  const char* term = std::getenv("TERM");
  return isatty(fileno(stream)) && !std::getenv("NO_COLOR") && !(term && std::string(term) == "dumb");
}

// "\r<what>: 312 of 777 runs, 2 failures, about 12 s left" on standard error, redrawn at most ten
// times a second, only when standard error is a terminal; clear() removes it before other output.
class Progress {
 public:
  Progress(std::string what, size_t total, std::string unit = "runs")
      : what_(std::move(what)), unit_(std::move(unit)), total_(total), on_(isatty(2)),
        start_(std::chrono::steady_clock::now()) {}
  ~Progress() { clear(); }
  void set_total(size_t total) { total_ = total; }
  // tail: the caller's own account of what is left (", about 3 s left"), in place of the estimate
  // from the rate so far.
  void update(size_t done, size_t failures, const std::optional<std::string>& tail = std::nullopt) {
    if (!on_) return;
    auto now = std::chrono::steady_clock::now();
    if (now - shown_ < std::chrono::milliseconds(100)) return;
    shown_ = now;
    double elapsed = std::chrono::duration<double>(now - start_).count();
    std::string eta = tail.value_or("");
    if (!tail && done > 0 && done < total_ && elapsed > 1) {
      double left = elapsed / double(done) * double(total_ - done);
      eta = ", about " + (left >= 90 ? std::to_string(int(left / 60 + 0.5)) + " min" : std::to_string(int(left + 0.5)) + " s") + " left";
    }
    std::fprintf(stderr, "\r\033[K%s: %zu of %zu %s, %zu failure%s%s", what_.c_str(), done, total_, unit_.c_str(),
                 failures, failures == 1 ? "" : "s", eta.c_str());
    std::fflush(stderr);
    drawn_ = true;
  }
  void clear() {
    if (drawn_) std::fprintf(stderr, "\r\033[K"), std::fflush(stderr);
    drawn_ = false;
  }

 private:
  std::string what_, unit_;
  size_t total_;
  bool on_, drawn_ = false;
  std::chrono::steady_clock::time_point start_, shown_{};
};
