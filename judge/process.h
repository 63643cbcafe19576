// Running one program in a fresh directory, and the file and text helpers the judge's modes share.
#pragma once
#include "registry.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using std::chrono::steady_clock;

inline std::optional<std::string> read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void write_file(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

inline std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

inline std::string to_crlf(const std::string& lf) {
  std::string r;
  for (char c : lf) {
    if (c == '\n') r += '\r';
    r += c;
  }
  return r;
}

// ---------------------------------------------------------------------------------------------
// Running a process: every program and tool the judge starts goes through spawn().

struct TempDir {
  fs::path root;
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "judge.XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
      std::perror("judge: mkdtemp");
      std::exit(2);
    }
    root = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

// The judge's children, each the leader of its own process group, so that SIGINT or SIGTERM to the
// judge can end them all (they are not in the terminal's group). Slots hold process ids; 0 is free.
inline std::atomic<pid_t> live_groups[1024];

inline void forget_group(pid_t pid) {
  for (auto& slot : live_groups) {
    pid_t p = pid;
    if (slot.compare_exchange_strong(p, 0)) return;
  }
}

inline void remember_group(pid_t pid) {
  for (auto& slot : live_groups) {
    pid_t free = 0;
    if (slot.compare_exchange_strong(free, pid)) return;
  }
}

// On SIGINT or SIGTERM: every running child's whole process group is killed, then the judge ends
// by the same signal (its shell sees an interrupted command).
inline void end_children_on_interrupt() {
  struct sigaction a {};
  a.sa_handler = [](int sig) {
    for (auto& slot : live_groups)
      if (pid_t p = slot.load()) kill(-p, SIGKILL);
    signal(sig, SIG_DFL);
    raise(sig);
  };
  sigemptyset(&a.sa_mask);
  sigaction(SIGINT, &a, nullptr);
  sigaction(SIGTERM, &a, nullptr);
}

struct SpawnOptions {
  std::vector<std::string> argv;  // argv[0] is the program's path
  fs::path cwd;                   // empty: the judge's own
  fs::path stdin_path;            // empty: /dev/null
  double limit_seconds = 0;       // > 0: wall clock limit; killed (its whole process group) beyond it
  double cpu_seconds = 0;         // > 0: CPU time limit (user + system), enforced by the kernel
  long memory_mb = 0;             // > 0: address space limited to that many MiB
  long output_bytes = 0;          // > 0: no file it writes (its streams included) may grow beyond this
  // Not empty: the stream goes to this file (/dev/null discards it) and is not read back, so a
  // large output never sits in the judge's memory.
  fs::path stdout_path, stderr_path;
};

struct Spawned {
  bool timed_out = false;     // the wall clock limit ended it
  bool cpu_exceeded = false;  // it used more CPU time than its limit (ended by the kernel, or not)
  bool output_exceeded = false;  // a write beyond the output limit ended it (SIGXFSZ)
  bool signaled = false;
  int signal = 0;       // valid when signaled
  int exit_status = 0;  // valid when !signaled; 127 when it could not be started
  double seconds = 0;      // wall time, from just before the fork to the kernel's report of the end
  double cpu_seconds = 0;  // user and system time
  long max_rss_kb = 0;
  std::string out, err;  // standard output and standard error, unless sent to a file
};

// Runs one process in its own process group, standard output and error captured through files (no
// pipe to fill up), and waits for its end or for its wall clock limit. Safe to call from several
// threads at once: each waits on a descriptor of its own child (a pidfd), and the child does nothing
// between fork and exec that could wait on a lock another thread holds.
inline Spawned spawn(const SpawnOptions& o) {
  Spawned s;
  TempDir tmp;
  const std::string out_path = (o.stdout_path.empty() ? tmp.root / "stdout" : o.stdout_path).string();
  const std::string err_path = (o.stderr_path.empty() ? tmp.root / "stderr" : o.stderr_path).string();
  const std::string in_path = o.stdin_path.empty() ? "/dev/null" : o.stdin_path.string();
  const std::string cwd = o.cwd.string();
  std::vector<char*> argv;
  for (const auto& a : o.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const std::string exec_failed = "judge: cannot execute " + o.argv[0] + "\n";

  auto start = steady_clock::now();
  pid_t pid = fork();
  if (pid < 0) {
    std::perror("judge: fork");
    std::exit(2);
  }
  if (pid == 0) {
    setpgid(0, 0);
    signal(SIGINT, SIG_DFL), signal(SIGTERM, SIG_DFL);
    if (o.memory_mb > 0) {
      rlimit as{rlim_t(o.memory_mb) << 20, rlim_t(o.memory_mb) << 20};
      if (setrlimit(RLIMIT_AS, &as) != 0) _exit(126);
    }
    if (o.cpu_seconds > 0) {  // SIGXCPU at the whole second at or above the limit, SIGKILL a second later
      rlim_t soft = rlim_t(std::ceil(o.cpu_seconds));
      rlimit cpu{soft, soft + 1};
      if (setrlimit(RLIMIT_CPU, &cpu) != 0) _exit(126);
    }
    if (o.output_bytes > 0) {
      rlimit fsize{rlim_t(o.output_bytes), rlim_t(o.output_bytes)};
      if (setrlimit(RLIMIT_FSIZE, &fsize) != 0) _exit(126);
    }
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
    int in_fd = open(in_path.c_str(), O_RDONLY);
    int out_fd = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err_fd = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in_fd < 0 || out_fd < 0 || err_fd < 0) _exit(126);
    dup2(in_fd, 0), dup2(out_fd, 1), dup2(err_fd, 2);
    close(in_fd), close(out_fd), close(err_fd);
    execv(argv[0], argv.data());
    if (write(2, exec_failed.data(), exec_failed.size()) < 0) {}
    _exit(127);
  }
  setpgid(pid, pid);
  remember_group(pid);
  const int pidfd = int(syscall(SYS_pidfd_open, pid, 0));

  int status = 0;
  rusage usage{};
  auto deadline = start + std::chrono::duration<double>(o.limit_seconds);
  for (;;) {
    if (wait4(pid, &status, WNOHANG, &usage) == pid) break;
    auto left = o.limit_seconds > 0 ? deadline - steady_clock::now() : std::chrono::hours(1);
    if (left <= steady_clock::duration::zero()) {
      kill(-pid, SIGKILL);
      wait4(pid, &status, 0, &usage);
      s.timed_out = true;
      break;
    }
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1;
    if (pidfd >= 0) {
      pollfd p{pidfd, POLLIN, 0};
      poll(&p, 1, int(std::min<long long>(ms, 1 << 30)));
    } else {  // no pidfd (an old kernel): look again every millisecond
      usleep(1000);
    }
  }
  s.seconds = std::chrono::duration<double>(steady_clock::now() - start).count();
  kill(-pid, SIGKILL);  // leftovers of the process group, if any
  forget_group(pid);
  if (pidfd >= 0) close(pidfd);
  s.cpu_seconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                  usage.ru_stime.tv_usec / 1e6;
  s.max_rss_kb = usage.ru_maxrss;
  s.signaled = WIFSIGNALED(status);
  if (s.signaled) s.signal = WTERMSIG(status);
  else s.exit_status = WEXITSTATUS(status);
  // Past the limit, or stopped by the kernel at it (SIGXCPU; SIGKILL a second later comes only
  // after more CPU time than the limit).
  s.cpu_exceeded = o.cpu_seconds > 0 && (s.cpu_seconds > o.cpu_seconds || (s.signaled && s.signal == SIGXCPU));
  s.output_exceeded = s.signaled && s.signal == SIGXFSZ;
  if (o.stdout_path.empty()) s.out = read_file(out_path).value_or("");
  if (o.stderr_path.empty()) s.err = read_file(err_path).value_or("");
  return s;
}

// ---------------------------------------------------------------------------------------------
// Running one deliverable

struct Run {
  bool timed_out = false;        // out of time: its CPU limit, or the wall clock backstop
  bool memory_exceeded = false;  // its peak resident memory passed the limit
  bool output_exceeded = false;  // it wrote beyond the output limit
  int exit_status = 0;    // valid when !signaled
  int signal = 0;         // valid when signaled
  bool signaled = false;
  double seconds = 0;      // wall time
  double cpu_seconds = 0;  // user and system time
  long max_rss_kb = 0;
  std::optional<std::string> output;  // output file or standard output; nullopt when no file
  std::string error;                  // standard error
};

// What one run may use. cpu_seconds > 0 limits CPU time, and the wall clock then ends a run that
// waits instead of computing at 3 x cpu_seconds + 10 s, a backstop loose enough that a loaded
// machine does not turn a run within its CPU time into TIME.
struct Limits {
  double cpu_seconds = 0;  // 0: no limit at all, not even of the wall clock
  long memory_mb = 0;      // address space; 0: none
  long output_bytes = 0;   // 0: none
};

inline double wall_backstop(double cpu_seconds) { return 3 * cpu_seconds + 10; }

// The deliverable in a fresh empty directory holding only <letter>.in (the console build also gets
// it on standard input). An allocation beyond the memory limit fails inside the program.
// keep_stderr false: standard error is discarded, unread (a program's trace then costs what it costs
// where a contest system keeps no copy of it, not the writes to a file the judge reads back).
inline Run run_program(const fs::path& binary, const Deliverable& d, const std::optional<std::string>& input,
                       const Limits& limits, bool keep_stderr = true) {
  TempDir tmp;
  const fs::path work = tmp.root / "work";
  fs::create_directory(work);
  const std::string letter(1, d.problem);
  if (input) write_file(work / (letter + ".in"), *input);
  SpawnOptions o;
  o.argv = {binary.string()};
  o.cwd = work;
  if (d.io == Io::Console && input) o.stdin_path = work / (letter + ".in");
  o.cpu_seconds = limits.cpu_seconds;
  o.limit_seconds = limits.cpu_seconds > 0 ? wall_backstop(limits.cpu_seconds) : 0;
  o.memory_mb = limits.memory_mb;
  o.output_bytes = limits.output_bytes;
  if (!keep_stderr) o.stderr_path = "/dev/null";
  Spawned s = spawn(o);
  Run run;
  run.timed_out = s.timed_out || s.cpu_exceeded, run.signaled = s.signaled, run.signal = s.signal;
  run.output_exceeded = s.output_exceeded;
  run.memory_exceeded = limits.memory_mb > 0 && s.max_rss_kb > limits.memory_mb * 1024;
  run.exit_status = s.exit_status, run.seconds = s.seconds, run.cpu_seconds = s.cpu_seconds;
  run.max_rss_kb = s.max_rss_kb;
  run.output = d.io == Io::Console ? std::optional<std::string>(s.out) : read_file(work / (letter + ".out"));
  run.error = s.err;
  return run;
}

// The form the stress runs, the robust runs and tests use: `limit_seconds` of CPU time.
inline Run run_program(const fs::path& binary, const Deliverable& d, const std::optional<std::string>& input,
                       double limit_seconds, long memory_mb = 0) {
  Limits l;
  l.cpu_seconds = limit_seconds, l.memory_mb = memory_mb;
  return run_program(binary, d, input, l);
}

// ---------------------------------------------------------------------------------------------
// Comparing

// A line shown in a verdict: escaped, and cut short.
inline std::string show(const std::string& line) {
  std::string r;
  for (unsigned char c : line) {
    if (r.size() > 60) return r + "...";
    if (c == '\n') r += "\\n";
    else if (c == '\r') r += "\\r";
    else if (c == '\t') r += "\\t";
    else if (c < 32 || c == 127) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      r += buf;
    } else r += char(c);
  }
  return r;
}

inline std::vector<std::string> lines_of(const std::string& s) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < s.size()) {
    size_t nl = s.find('\n', pos);
    if (nl == std::string::npos) nl = s.size() - 1;
    lines.push_back(s.substr(pos, nl + 1 - pos));  // keeps its line feed, so a missing one shows
    pos = nl + 1;
  }
  return lines;
}

// Empty when equal; otherwise "line N: expected '...' got '...'".
inline std::string first_difference(const std::string& expected, const std::string& actual) {
  if (expected == actual) return "";
  auto e = lines_of(expected), a = lines_of(actual);
  for (size_t i = 0;; ++i) {
    if (i < e.size() && i < a.size() && e[i] == a[i]) continue;
    std::string r = "line " + std::to_string(i + 1) + ": expected ";
    r += i < e.size() ? "'" + show(e[i]) + "'" : "end of output";
    r += " got ";
    r += i < a.size() ? "'" + show(a[i]) + "'" : "end of output";
    return r;
  }
}

inline std::string describe_exit(const Run& r) {
  return r.signaled ? "signal " + std::to_string(r.signal) + " (" + strsignal(r.signal) + ")"
                    : "status " + std::to_string(r.exit_status);
}

// A tool run: a binary with arguments, in the current directory, standard output captured, within
// a wall-clock limit of its own, so that a generator, validator, checker or shrinker that blocks (a
// sleep, a read that never ends) or spins is caught at once rather than by a program's backstop.
struct ToolRun {
  int status = -1;  // exit status, or -1 when killed by a signal, out of time, or not executable
  bool timed_out = false;
  std::string out;
};

// The default wall-clock limit of one tool run: the slowest honest tool run measured, shrink_e writing
// its candidates of a large test, took 0.9 s (3 tests at once), the slowest checker 0.4 s; 5 s leaves
// room for a loaded machine, ten times that for the sanitizer build, whose tools run slower.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr double TOOL_LIMIT_SECONDS = 50;
#else
inline constexpr double TOOL_LIMIT_SECONDS = 5;
#endif

inline ToolRun run_tool(const fs::path& binary, const std::vector<std::string>& args,
                        double limit_seconds = TOOL_LIMIT_SECONDS) {
  SpawnOptions o;
  o.argv = {binary.string()};
  o.argv.insert(o.argv.end(), args.begin(), args.end());
  o.limit_seconds = limit_seconds;
  Spawned s = spawn(o);
  if (!s.err.empty()) std::fputs(s.err.c_str(), stderr);  // a tool's own complaint stays visible
  ToolRun r;
  r.timed_out = s.timed_out;
  r.status = s.signaled || s.timed_out || s.exit_status == 127 ? -1 : s.exit_status;
  r.out = s.out;
  return r;
}

// "check_e /tmp/x/test /tmp/x/output": a tool's call as a message names it.
inline std::string tool_call(const fs::path& binary, const std::vector<std::string>& args) {
  std::string call = binary.filename().string();
  for (const auto& a : args) call += " " + a;
  return call;
}

// "did not end within the tool limit of 10 s (--tool-limit)": why a tool run that timed out failed.
inline std::string tool_timeout(double limit_seconds) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "did not end within the tool limit of %g s (--tool-limit)", limit_seconds);
  return buf;
}

// ---------------------------------------------------------------------------------------------
// A problem's limits for the modes that run generated or derived inputs (stress, robust)

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool SANITIZED_BUILD = true;
#else
inline constexpr bool SANITIZED_BUILD = false;
#endif
// A sanitizer build runs programs several times slower and reserves far more address space than it
// uses: there the time limits are ten times as long and the address space is not limited.
inline constexpr double SANITIZER_TIME_FACTOR = SANITIZED_BUILD ? 10 : 1;

// An exhaustive program (slow in the registry) runs past its problem's limit on large tests by
// design; on the generated tests it is compared on, it keeps this much CPU time.
inline constexpr double EXHAUSTIVE_LIMIT_SECONDS = 10;

// The problem's limits for one program: its CPU time (an exhaustive program's the larger of the
// problem's and EXHAUSTIVE_LIMIT_SECONDS), its address space and its output, the time scaled and the
// address space lifted on a sanitizer build. cpu_override > 0 replaces the CPU time (--limit);
// memory_override >= 0 the address space (0: none).
inline Limits problem_limits(const Deliverable& d, double cpu_override = 0, long memory_override = -1) {
  const Problem& p = problem_of(d.problem);
  Limits l;
  const double own = p.time_limit_ms / 1000.0;
  l.cpu_seconds = cpu_override > 0 ? cpu_override
                                   : (d.slow ? std::max(own, EXHAUSTIVE_LIMIT_SECONDS) : own) * SANITIZER_TIME_FACTOR;
  l.memory_mb = SANITIZED_BUILD ? 0 : p.memory_mib;
  if (memory_override >= 0) l.memory_mb = memory_override;
  l.output_bytes = long(p.output_mib) << 20;
  return l;
}

// What a run within limits l did wrong as to those limits: {"OUTPUT", why}, {"TIME", why} or
// {"MEMORY", why} (past the peak, or failed for want of memory within the limit); {"", ""} when it
// kept within them.
struct LimitVerdict {
  std::string word, detail;
};

inline LimitVerdict limit_verdict(const Run& r, const Limits& l) {
  char buf[200];
  if (r.output_exceeded || (r.output && l.output_bytes > 0 && r.output->size() > size_t(l.output_bytes))) {
    std::snprintf(buf, sizeof buf, "wrote more than the limit of %ld MiB", l.output_bytes >> 20);
    return {"OUTPUT", buf};
  }
  if (r.timed_out) {
    if (r.cpu_seconds >= l.cpu_seconds || (r.signaled && r.signal == SIGXCPU))
      std::snprintf(buf, sizeof buf, "over the limit of %g s of CPU time (stopped at %.2f s)", l.cpu_seconds,
                    r.cpu_seconds);
    else
      std::snprintf(buf, sizeof buf, "no end within %.0f s of wall time, with %.2f s of CPU time: it waits", r.seconds,
                    r.cpu_seconds);
    return {"TIME", buf};
  }
  if (r.memory_exceeded) {
    std::snprintf(buf, sizeof buf, "peak %.0f MiB, over the limit of %ld MiB", r.max_rss_kb / 1024.0, l.memory_mb);
    return {"MEMORY", buf};
  }
  const bool for_want_of_memory = r.error.find("cannot allocate memory") != std::string::npos ||
                                  r.error.find("bad_alloc") != std::string::npos;
  if (l.memory_mb > 0 && (r.signaled || r.exit_status != 0) && for_want_of_memory) {
    std::snprintf(buf, sizeof buf, "%s for want of memory within the limit of %ld MiB", describe_exit(r).c_str(),
                  l.memory_mb);
    return {"MEMORY", buf};
  }
  return {"", ""};
}
