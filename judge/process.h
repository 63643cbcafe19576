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
#include <thread>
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
// Running one program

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

// memory_mb > 0 limits the program's address space to that many MiB (an allocation beyond it fails).
inline Run run_program(const fs::path& binary, const Deliverable& d,
                       const std::optional<std::string>& input, double limit_seconds,
                       long memory_mb = 0) {
  Run run;
  TempDir tmp;
  fs::path work = tmp.root / "work";
  fs::create_directory(work);
  const std::string letter(1, d.problem);
  if (input) write_file(work / (letter + ".in"), *input);
  fs::path out_path = tmp.root / "stdout", err_path = tmp.root / "stderr";

  auto start = steady_clock::now();
  pid_t pid = fork();
  if (pid < 0) {
    std::perror("judge: fork");
    std::exit(2);
  }
  if (pid == 0) {
    setpgid(0, 0);
    if (memory_mb > 0) {
      rlimit as{rlim_t(memory_mb) << 20, rlim_t(memory_mb) << 20};
      if (setrlimit(RLIMIT_AS, &as) != 0) _exit(126);
    }
    if (chdir(work.c_str()) != 0) _exit(126);
    int in_fd = open(d.io == Io::Console && input ? (letter + ".in").c_str() : "/dev/null", O_RDONLY);
    int out_fd = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err_fd = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in_fd < 0 || out_fd < 0 || err_fd < 0) _exit(126);
    dup2(in_fd, 0), dup2(out_fd, 1), dup2(err_fd, 2);
    close(in_fd), close(out_fd), close(err_fd);
    execl(binary.c_str(), binary.filename().c_str(), (char*)nullptr);
    std::fprintf(stderr, "judge: cannot execute %s: %s\n", binary.c_str(), std::strerror(errno));
    _exit(127);
  }
  setpgid(pid, pid);

  int status = 0;
  rusage usage{};
  auto deadline = start + std::chrono::duration<double>(limit_seconds);
  for (;;) {
    pid_t r = wait4(pid, &status, WNOHANG, &usage);
    if (r == pid) break;
    if (steady_clock::now() > deadline) {
      kill(-pid, SIGKILL);
      wait4(pid, &status, 0, &usage);
      run.timed_out = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  run.seconds = std::chrono::duration<double>(steady_clock::now() - start).count();
  kill(-pid, SIGKILL);  // leftovers of the process group, if any
  run.max_rss_kb = usage.ru_maxrss;
  run.signaled = WIFSIGNALED(status);
  if (run.signaled) run.signal = WTERMSIG(status);
  else run.exit_status = WEXITSTATUS(status);
  run.output = d.io == Io::Console ? read_file(out_path) : read_file(work / (letter + ".out"));
  run.error = read_file(err_path).value_or("");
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

// A tool run: a binary with arguments, in the current directory, standard output captured.
struct ToolRun {
  int status = -1;  // exit status, or -1 when killed by a signal or not executable
  std::string out;
};

inline ToolRun run_tool(const fs::path& binary, const std::vector<std::string>& args) {
  TempDir tmp;
  fs::path out_path = tmp.root / "stdout";
  pid_t pid = fork();
  if (pid < 0) {
    std::perror("judge: fork");
    std::exit(2);
  }
  if (pid == 0) {
    int out_fd = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out_fd < 0) _exit(126);
    dup2(out_fd, 1);
    close(out_fd);
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    std::fprintf(stderr, "judge: cannot execute %s: %s\n", binary.c_str(), std::strerror(errno));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ToolRun r;
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = read_file(out_path).value_or("");
  return r;
}
