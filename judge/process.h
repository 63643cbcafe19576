// Running one program in a fresh directory, and the file and text helpers the judge's modes share.
#pragma once
#include "deliverables.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

struct SpawnOptions {
  std::vector<std::string> argv;  // argv[0] is the program's path
  fs::path cwd;                   // empty: the judge's own
  fs::path stdin_path;            // empty: /dev/null
  double limit_seconds = 0;       // > 0: killed (its whole process group) when it runs longer
  long memory_mb = 0;             // > 0: address space limited to that many MiB
  // Not empty: the stream goes to this file (/dev/null discards it) and is not read back, so a
  // large output never sits in the judge's memory.
  fs::path stdout_path, stderr_path;
};

struct Spawned {
  bool timed_out = false;
  bool signaled = false;
  int signal = 0;       // valid when signaled
  int exit_status = 0;  // valid when !signaled; 127 when it could not be started
  double seconds = 0;      // wall time, from just before the fork to the kernel's report of the end
  double cpu_seconds = 0;  // user and system time
  long max_rss_kb = 0;
  std::string out, err;  // standard output and standard error, unless sent to a file
};

// Runs one process in its own process group, standard output and error captured through files (no
// pipe to fill up), and waits for its end (SIGCHLD is awaited, not polled) or for its time limit.
inline Spawned spawn(const SpawnOptions& o) {
  Spawned s;
  TempDir tmp;
  const fs::path out_path = o.stdout_path.empty() ? tmp.root / "stdout" : o.stdout_path;
  const fs::path err_path = o.stderr_path.empty() ? tmp.root / "stderr" : o.stderr_path;
  sigset_t chld, old;
  sigemptyset(&chld);
  sigaddset(&chld, SIGCHLD);
  sigprocmask(SIG_BLOCK, &chld, &old);
  auto start = steady_clock::now();
  pid_t pid = fork();
  if (pid < 0) {
    std::perror("judge: fork");
    std::exit(2);
  }
  if (pid == 0) {
    sigprocmask(SIG_SETMASK, &old, nullptr);
    setpgid(0, 0);
    if (o.memory_mb > 0) {
      rlimit as{rlim_t(o.memory_mb) << 20, rlim_t(o.memory_mb) << 20};
      if (setrlimit(RLIMIT_AS, &as) != 0) _exit(126);
    }
    if (!o.cwd.empty() && chdir(o.cwd.c_str()) != 0) _exit(126);
    int in_fd = open(o.stdin_path.empty() ? "/dev/null" : o.stdin_path.c_str(), O_RDONLY);
    int out_fd = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err_fd = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in_fd < 0 || out_fd < 0 || err_fd < 0) _exit(126);
    dup2(in_fd, 0), dup2(out_fd, 1), dup2(err_fd, 2);
    close(in_fd), close(out_fd), close(err_fd);
    std::vector<char*> argv;
    for (const auto& a : o.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(o.argv[0].c_str(), argv.data());
    std::fprintf(stderr, "judge: cannot execute %s: %s\n", o.argv[0].c_str(), std::strerror(errno));
    _exit(127);
  }
  setpgid(pid, pid);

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
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    timespec wait{time_t(ns / 1000000000), long(ns % 1000000000)};
    sigtimedwait(&chld, nullptr, &wait);
  }
  s.seconds = std::chrono::duration<double>(steady_clock::now() - start).count();
  kill(-pid, SIGKILL);  // leftovers of the process group, if any
  sigprocmask(SIG_SETMASK, &old, nullptr);
  s.cpu_seconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                  usage.ru_stime.tv_usec / 1e6;
  s.max_rss_kb = usage.ru_maxrss;
  s.signaled = WIFSIGNALED(status);
  if (s.signaled) s.signal = WTERMSIG(status);
  else s.exit_status = WEXITSTATUS(status);
  if (o.stdout_path.empty()) s.out = read_file(out_path).value_or("");
  if (o.stderr_path.empty()) s.err = read_file(err_path).value_or("");
  return s;
}

// ---------------------------------------------------------------------------------------------
// Running one deliverable

struct Run {
  bool timed_out = false;
  int exit_status = 0;    // valid when !signaled
  int signal = 0;         // valid when signaled
  bool signaled = false;
  double seconds = 0;
  long max_rss_kb = 0;
  std::optional<std::string> output;  // output file or standard output; nullopt when no file
  std::string error;                  // standard error
};

// The deliverable in a fresh empty directory holding only <letter>.in (the console build also gets
// it on standard input). memory_mb > 0 limits its address space (an allocation beyond it fails).
inline Run run_program(const fs::path& binary, const Deliverable& d,
                       const std::optional<std::string>& input, double limit_seconds,
                       long memory_mb = 0) {
  TempDir tmp;
  const fs::path work = tmp.root / "work";
  fs::create_directory(work);
  const std::string letter(1, d.problem);
  if (input) write_file(work / (letter + ".in"), *input);
  SpawnOptions o;
  o.argv = {binary.string()};
  o.cwd = work;
  if (d.io == Io::Console && input) o.stdin_path = work / (letter + ".in");
  o.limit_seconds = limit_seconds;
  o.memory_mb = memory_mb;
  Spawned s = spawn(o);
  Run run;
  run.timed_out = s.timed_out, run.signaled = s.signaled, run.signal = s.signal;
  run.exit_status = s.exit_status, run.seconds = s.seconds, run.max_rss_kb = s.max_rss_kb;
  run.output = d.io == Io::Console ? std::optional<std::string>(s.out) : read_file(work / (letter + ".out"));
  run.error = s.err;
  return run;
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
// a time limit (a hung checker must not hang a stress run).
struct ToolRun {
  int status = -1;  // exit status, or -1 when killed by a signal, out of time, or not executable
  bool timed_out = false;
  std::string out;
};

inline constexpr double TOOL_LIMIT_SECONDS = 120;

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
