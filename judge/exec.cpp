// judge_exec: the first process of every run the judge starts, inside the run's sandbox. It starts
// the program and reports on the descriptor it is given, in one line, how the program ended and what
// it used, so that the judge learns the program's own status (a wrapper's exit code would fold a
// signal into a status above 128) and its own peak memory (the judge's size at fork never counts).
//   usage: judge_exec FD PROGRAM [ARG...]
// It writes "s" on FD just before starting the program (the judge reads the run's CPU time there, so
// that setting up the sandbox is not charged to the program), then "<how> <n> <cpu_us> <peak_kb>\n",
// <how> being "exit" or "signal".
//
//   usage: judge_exec --serve FD
// The same for many runs, one after another, in one sandbox kept for them (setting one up costs more
// than most runs): each request is one message on the socket FD, its fields "<cwd>\0<cpu seconds>\0
// <output bytes>\0<program>\0<arg>\0..." and its descriptors standard input, output and error, then the
// control group files the run joins. The run's process joins them, takes its limits and an IPC
// namespace of its own, drops every capability and starts the program; the replies are "s" and the
// line above. Before each run /tmp and /dev/shm are emptied of what an earlier run left. It is the
// sandbox's first process (bubblewrap --as-pid-1), so that no process outlives a run's control group
// there (bubblewrap's own first process would, and a run could trace it), and it reaps every child
// that ends. When the judge's end of the socket closes, it ends at once, and the sandbox's PID
// namespace with it.
#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <linux/capability.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// "exit 0 1234 5678\n": how the program ended and what it used.
std::string ending(int status, const rusage& usage) {
  const long long cpu_us = (long long)(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000 +
                           usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
  char line[96];
  std::snprintf(line, sizeof line, "%s %d %lld %ld\n", WIFSIGNALED(status) ? "signal" : "exit",
                WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status), cpu_us, usage.ru_maxrss);
  return line;
}

int run_once(int argc, char** argv) {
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
  const std::string line = ending(status, usage);
  return write(report, line.data(), line.size()) == ssize_t(line.size()) ? 0 : 2;
}

// What an earlier run left in a shared folder of the sandbox (a tmpfs of its own), removed: every
// file and folder on that file system, never what is mounted on it (the session's folder, the
// programs bound into it) nor anything below such a mount, whose folders on the way stay.
void empty_folder(const char* dir) {
  nftw(dir, [](const char* path, const struct stat* st, int, FTW* at) {
    if (at->level > 0) S_ISDIR(st->st_mode) ? rmdir(path) : unlink(path);  // a folder on a mount's way stays
    return 0;
  }, 16, FTW_PHYS | FTW_MOUNT | FTW_DEPTH);
}

// What the run's process does from its start to exec: system calls only, as it shares this process's
// memory until exec (the server waits for it there, as with vfork).
struct Run {
  std::vector<char*> argv;
  std::vector<int> fds;  // standard input, output, error, then the control group files
  const char* cwd;
  rlim_t cpu, bytes;
};

int start_run(void* arg) {
  const Run& r = *static_cast<const Run*>(arg);
  setpgid(0, 0);
  sigset_t all_open;
  sigemptyset(&all_open);
  sigprocmask(SIG_SETMASK, &all_open, nullptr);
  signal(SIGPIPE, SIG_DFL);
  for (size_t i = 3; i < r.fds.size(); ++i)
    if (write(r.fds[i], "0", 1) != 1) _exit(126);
  rlimit core{0, 0};
  setrlimit(RLIMIT_CORE, &core);
  if (r.cpu > 0) {  // SIGXCPU at the whole second
    rlimit l{r.cpu, r.cpu + 1};
    if (setrlimit(RLIMIT_CPU, &l) != 0) _exit(126);
  }
  if (r.bytes > 0) {
    rlimit l{r.bytes, r.bytes};
    if (setrlimit(RLIMIT_FSIZE, &l) != 0) _exit(126);
  }
  dup2(r.fds[0], 0), dup2(r.fds[1], 1), dup2(r.fds[2], 2);
  if (chdir(r.cwd) != 0) _exit(126);
  prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct none[2] = {};
  if (syscall(SYS_capset, &header, none) != 0) _exit(126);
  syscall(SYS_close_range, 3u, ~0u, 0u);
  execv(r.argv[0], r.argv.data());
  const char* why = std::strerror(errno);
  const char* parts[] = {"judge: cannot execute ", r.argv[0], ": ", why, "\n"};
  for (const char* p : parts)
    if (write(2, p, std::strlen(p)) < 0) break;
  _exit(127);
}

// One ended child reaped: its pid (its status and usage kept when it is `run`), 0 when none has ended.
pid_t reap(int& status, rusage& usage, pid_t run) {
  int st = 0;
  rusage u{};
  const pid_t got = wait4(-1, &st, WNOHANG, &u);
  if (got == run) status = st, usage = u;
  return got;
}

int serve(int sock) {
  prctl(PR_SET_DUMPABLE, 0);  // no run may trace this process or open its descriptors
  signal(SIGPIPE, SIG_IGN);
  // The sandbox's first process (bubblewrap --as-pid-1): ended children are read from a signalfd.
  sigset_t child;
  sigemptyset(&child);
  sigaddset(&child, SIGCHLD);
  sigprocmask(SIG_BLOCK, &child, nullptr);
  const int children = signalfd(-1, &child, SFD_NONBLOCK | SFD_CLOEXEC);
  if (children < 0) return 2;
  if (send(sock, "r", 1, MSG_NOSIGNAL) != 1) return 2;
  std::vector<char> buf(1 << 20);
  for (;;) {
    iovec v{buf.data(), buf.size() - 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 16)];
    msghdr m{};
    m.msg_iov = &v, m.msg_iovlen = 1, m.msg_control = control, m.msg_controllen = sizeof control;
    const ssize_t n = recvmsg(sock, &m, MSG_CMSG_CLOEXEC);
    if (n <= 0) return 0;  // the judge is done with this sandbox
    std::vector<int> fds;
    for (cmsghdr* c = CMSG_FIRSTHDR(&m); c; c = CMSG_NXTHDR(&m, c))
      if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS)
        for (size_t k = 0; k < (c->cmsg_len - CMSG_LEN(0)) / sizeof(int); ++k) {
          int fd;
          std::memcpy(&fd, CMSG_DATA(c) + k * sizeof(int), sizeof fd);
          fds.push_back(fd);
        }
    buf[size_t(n)] = 0;
    std::vector<char*> f;
    for (char* p = buf.data(); p < buf.data() + n; p += std::strlen(p) + 1) f.push_back(p);
    if (f.size() < 4 || fds.size() < 3) return 2;
    // Every process of the run before is gone by now (the judge ends them all before it asks again).
    for (int st; waitpid(-1, &st, WNOHANG) > 0;) {}
    empty_folder("/tmp");
    empty_folder("/dev/shm");
    Run run{std::vector<char*>(f.begin() + 3, f.end()), fds, f[0], std::strtoull(f[1], nullptr, 10),
            std::strtoull(f[2], nullptr, 10)};
    run.argv.push_back(nullptr);
    // Its own IPC namespace, so that no run finds what an earlier one left there.
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's runtime does not follow a child on a stack of its own: a plain fork there.
    const pid_t pid = fork();
    if (pid == 0) {
      if (unshare(CLONE_NEWIPC) != 0) _exit(126);
      start_run(&run);
    }
#else
    alignas(64) static char stack[64 << 10];
    const pid_t pid = clone(start_run, stack + sizeof stack, CLONE_VM | CLONE_VFORK | CLONE_NEWIPC | SIGCHLD, &run);
#endif
    for (int fd : fds) close(fd);
    if (pid < 0) return 2;  // the run never started: the judge says so
    if (send(sock, "s", 1, MSG_NOSIGNAL) != 1) return 2;
    // Until the run ends: every child that ends is reaped at once (as the sandbox's first process
    // this one inherits whatever a run leaves behind), the run's own status and usage kept. Should
    // the judge end first (its end of the socket closes), this process ends at once, and with it the
    // sandbox's PID namespace and every process in it.
    int status = 0;
    rusage usage{};
    for (bool ended = false; !ended;) {
      pollfd p[2] = {{children, POLLIN, 0}, {sock, POLLIN, 0}};
      if (poll(p, 2, -1) < 0 && errno != EINTR) return 2;
      if (p[1].revents) return 1;  // nothing else comes during a run
      signalfd_siginfo info;
      while (read(children, &info, sizeof info) > 0) {}
      for (pid_t got; (got = reap(status, usage, pid)) > 0;)
        if (got == pid) ended = true;
    }
    const std::string line = ending(status, usage);
    if (send(sock, line.data(), line.size(), MSG_NOSIGNAL) != ssize_t(line.size())) return 2;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--serve") == 0) return serve(std::atoi(argv[2]));
  return run_once(argc, argv);
}
