// judge_exec: the first process of every run the judge starts, inside the run's sandbox. It starts
// the program and reports on the descriptor it is given, in one line, how the program ended and what
// it used, so that the judge learns the program's own status (a wrapper's exit code would fold a
// signal into a status above 128) and its own peak memory (the judge's size at fork never counts).
//   usage: judge_exec FD PROGRAM [ARG...]
// It writes "s" on FD just before starting the program (the judge reads the run's CPU time there, so
// that setting up the sandbox is not charged to the program), then "<how> <n> <cpu_us> <peak_kb>\n",
// <how> being "exit" or "signal".
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: judge_exec FD PROGRAM [ARG...]\n");
    return 2;
  }
  const int report = std::atoi(argv[1]);
  fcntl(report, F_SETFD, FD_CLOEXEC);  // the program never sees it
  if (write(report, "s", 1) != 1) return 2;
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("judge_exec: fork");
    return 2;
  }
  if (pid == 0) {
    execv(argv[2], argv + 2);
    std::fprintf(stderr, "judge: cannot execute %s: %s\n", argv[2], std::strerror(errno));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0)
    if (errno != EINTR) return 2;
  const long long cpu_us = (long long)(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000 +
                           usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
  char line[96];
  const int n = std::snprintf(line, sizeof line, "%s %d %lld %ld\n", WIFSIGNALED(status) ? "signal" : "exit",
                              WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status), cpu_us, usage.ru_maxrss);
  return write(report, line, size_t(n)) == n ? 0 : 2;
}
