// The sandbox every run goes through: bubblewrap for isolation, a control group per run for the
// limits of the whole process tree, judge_exec inside for the program's own status.
#include "sandbox.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <optional>
#include <algorithm>
#include <sstream>

namespace {

using std::chrono::steady_clock;

// ---------------------------------------------------------------------------------------------
// Small files of the kernel's

std::string read_small(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "";
  char buf[4096];
  std::string r;
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0 && r.size() < (1 << 16);) r.append(buf, size_t(n));
  close(fd);
  return r;
}

bool write_small(const std::string& path, const std::string& text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = write(fd, text.data(), text.size()) == ssize_t(text.size());
  close(fd);
  return ok;
}

// The number after `key` in a "key value" listing (memory.stat, memory.events, cpu.stat); -1 when absent.
long long field_of(const std::string& listing, const std::string& key) {
  std::istringstream in(listing);
  for (std::string k; in >> k;) {
    long long v = 0;
    if (!(in >> v)) return -1;
    if (k == key) return v;
  }
  return -1;
}

long long number_in(const std::string& path) {
  const std::string s = read_small(path);
  return s.empty() ? -1 : std::atoll(s.c_str());
}

// ---------------------------------------------------------------------------------------------
// Removing a tree with nothing but system calls, so that a signal handler can do it.

struct Dirent64 {
  unsigned long long ino;
  long long off;
  unsigned short reclen;
  unsigned char type;
  char name[1];
};

void remove_tree_at(int parent, const char* name, int depth) {
  if (depth < 64) {
    const int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
      char buf[8192];
      for (bool removed = true; removed;) {  // again from the start until a pass removes nothing
        removed = false;
        lseek(fd, 0, SEEK_SET);
        for (long n; (n = syscall(SYS_getdents64, fd, buf, sizeof buf)) > 0;)
          for (long at = 0; at < n;) {
            const Dirent64* e = reinterpret_cast<const Dirent64*>(buf + at);
            at += e->reclen;
            if (!std::strcmp(e->name, ".") || !std::strcmp(e->name, "..")) continue;
            if (unlinkat(fd, e->name, 0) == 0) removed = true;
            else if (errno == EISDIR || errno == EPERM) remove_tree_at(fd, e->name, depth + 1), removed = true;
          }
      }
      close(fd);
    }
  }
  unlinkat(parent, name, AT_REMOVEDIR);
}

// ---------------------------------------------------------------------------------------------
// The scratch folder

constexpr size_t PATH_CHARS = 512;
char scratch_text[PATH_CHARS];  // its path, for the signal handler
fs::path scratch;
std::once_flag scratch_once;

// ---------------------------------------------------------------------------------------------
// Control groups: the judge's own folder in each controller it uses, and one folder per run below.

struct Groups {
  int version = 0;
  std::vector<std::string> bases;  // v1: cpuacct, memory, pids; v2: one
};
Groups groups;
char base_text[3][PATH_CHARS];  // the bases, for the signal handler

const char* const V1_CONTROLLERS[] = {"cpuacct", "memory", "pids"};
void remove_bases();  // at the judge's end

// The mount point of cgroup controller `name` (v1), or of the v2 hierarchy (name empty).
std::string mount_of(const std::string& name) {
  std::istringstream in(read_small("/proc/self/mounts"));
  for (std::string line; std::getline(in, line);) {
    std::istringstream l(line);
    std::string dev, dir, type, opts;
    l >> dev >> dir >> type >> opts;
    if (name.empty() ? type == "cgroup2" : type == "cgroup") {
      if (name.empty()) return dir;
      std::istringstream o(opts);
      for (std::string opt; std::getline(o, opt, ',');)
        if (opt == name) return dir;
    }
  }
  return "";
}

// This process's own group in controller `name` (v1), or in the v2 hierarchy (name empty).
std::string own_group(const std::string& name) {
  std::istringstream in(read_small("/proc/self/cgroup"));
  for (std::string line; std::getline(in, line);) {
    const size_t a = line.find(':'), b = line.find(':', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    const std::string controllers = line.substr(a + 1, b - a - 1), path = line.substr(b + 1);
    if (name.empty() ? line.compare(0, a, "0") == 0 && controllers.empty() : false) return path;
    std::istringstream c(controllers);
    for (std::string one; std::getline(c, one, ',');)
      if (!name.empty() && one == name) return path;
  }
  return "";
}

std::string judge_folder_name() { return "judge-" + std::to_string(getpid()); }

bool try_v1() {
  std::vector<std::string> made;
  for (const char* name : V1_CONTROLLERS) {
    const std::string mount = mount_of(name);
    if (mount.empty()) break;
    const std::string base = mount + own_group(name) + "/" + judge_folder_name();
    if (mkdir(base.c_str(), 0755) != 0 && errno != EEXIST) break;
    made.push_back(base);
  }
  if (made.size() == 3) {
    groups.version = 1, groups.bases = made;
    return true;
  }
  for (const auto& b : made) rmdir(b.c_str());
  return false;
}

bool try_v2() {
  const std::string mount = mount_of("");
  if (mount.empty()) return false;
  const std::string own = mount + own_group("");
  const std::string controllers = read_small(own + "/cgroup.controllers");
  for (const char* c : {"cpu", "memory", "pids"})
    if (controllers.find(c) == std::string::npos) return false;
  write_small(own + "/cgroup.subtree_control", "+cpu +memory +pids");  // may already be so
  const std::string base = own + "/" + judge_folder_name();
  if (mkdir(base.c_str(), 0755) != 0 && errno != EEXIST) return false;
  if (!write_small(base + "/cgroup.subtree_control", "+cpu +memory +pids")) {
    rmdir(base.c_str());
    return false;
  }
  groups.version = 2, groups.bases = {base};
  return true;
}



// ---------------------------------------------------------------------------------------------
// Bubblewrap, and the view of the system a run gets.

std::vector<std::string> system_view;  // bubblewrap's arguments for the read-only system

std::string find_in_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream in(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(in, dir, ':');) {
    const std::string p = (dir.empty() ? "." : dir) + "/" + name;
    if (access(p.c_str(), X_OK) == 0) return p;
  }
  return "";
}

// Runs argv with standard streams to /dev/null except standard error, kept in `err`: its exit status.
int run_quietly(const std::vector<std::string>& argv, std::string& err) {
  char tmpl[] = "/tmp/judge-probe.XXXXXX";
  const int efd = mkstemp(tmpl);
  if (efd < 0) return -1;
  unlink(tmpl);
  std::vector<char*> a;
  for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
  a.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0), dup2(null, 1), dup2(efd, 2);
    execv(a[0], a.data());
    _exit(127);
  }
  int status = -1;
  if (pid > 0) waitpid(pid, &status, 0);
  lseek(efd, 0, SEEK_SET);
  char buf[512];
  const ssize_t n = read(efd, buf, sizeof buf);
  if (n > 0) err.assign(buf, size_t(n));
  close(efd);
  if (!err.empty() && err.back() == '\n') err.pop_back();
  return pid > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::vector<std::string> ISOLATION = {"--unshare-all", "--unshare-user", "--uid", "65534", "--gid", "65534",
                                            "--die-with-parent", "--new-session"};

Containment found;

void detect() {
  const char* asked = std::getenv("JUDGE_SANDBOX");
  const bool none = asked && std::string(asked) == "none";
  std::string missing;
  for (const char* dir : {"/usr", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32"}) {
    struct stat st;
    if (lstat(dir, &st) != 0) continue;
    if (S_ISLNK(st.st_mode)) {
      char target[PATH_CHARS];
      const ssize_t n = readlink(dir, target, sizeof target - 1);
      if (n <= 0) continue;
      target[n] = 0;
      system_view.insert(system_view.end(), {"--symlink", target, dir});
    } else if (S_ISDIR(st.st_mode)) {
      system_view.insert(system_view.end(), {"--ro-bind", dir, dir});
    }
  }
  system_view.insert(system_view.end(), {"--ro-bind-try", "/etc/ld.so.cache", "/etc/ld.so.cache", "--ro-bind-try",
                                         "/etc/alternatives", "/etc/alternatives", "--proc", "/proc", "--dev", "/dev",
                                         "--tmpfs", "/tmp"});
  const bool groups_only = asked && std::string(asked) == "groups";
  if (none) {
    missing = "JUDGE_SANDBOX=none: no bubblewrap and no control groups";
  } else {
    const std::string bwrap = groups_only ? "" : find_in_path("bwrap");
    if (groups_only) {
      missing = "JUDGE_SANDBOX=groups: control groups only, runs are not isolated";
    } else if (bwrap.empty()) {
      missing = "bubblewrap is not installed (apt-get install bubblewrap), so runs are not isolated";
    } else {
      std::vector<std::string> probe{bwrap};
      probe.insert(probe.end(), ISOLATION.begin(), ISOLATION.end());
      probe.insert(probe.end(), system_view.begin(), system_view.end());
      probe.insert(probe.end(), {"--", "/bin/true"});
      std::string err;
      if (run_quietly(probe, err) == 0) found.bwrap = bwrap;
      else missing = "bubblewrap cannot run here (" + (err.empty() ? std::string("no reason given") : err) +
                     "), so runs are not isolated";
    }
    if (!try_v1() && !try_v2()) {
      missing += std::string(missing.empty() ? "" : "; ") +
                 "no control group can be made here, so limits count each process alone and the peak memory "
                 "is the program's own";
    }
  }
  found.cgroup = groups.version;
  for (size_t i = 0; i < groups.bases.size() && i < 3; ++i)
    std::snprintf(base_text[i], PATH_CHARS, "%s", groups.bases[i].c_str());
  found.summary = std::string(found.sandboxed() ? "bubblewrap" : "no sandbox") + "; " +
                  (groups.version == 1   ? "control groups v1 (cpuacct, memory, pids)"
                   : groups.version == 2 ? "control groups v2 (cpu, memory, pids)"
                                         : "limits per process");
  found.missing = missing;
  if (groups.version) std::atexit(remove_bases);
}

std::once_flag detect_once;

// ---------------------------------------------------------------------------------------------
// The runs in progress, for an interrupt: their process ids and control groups.

struct Slot {
  std::atomic<pid_t> pid{0};
  char dirs[3][PATH_CHARS];  // the run's control groups ("" past the last)
};
Slot slots[MOST_RUNS + 64];

// A free slot is taken (-1) before its folders are written, and holds the process id once they are.
Slot* take_slot(pid_t pid, const std::vector<std::string>& dirs) {
  for (auto& s : slots) {
    pid_t free = 0;
    if (s.pid.load() != 0 || !s.pid.compare_exchange_strong(free, -1)) continue;
    for (size_t i = 0; i < 3; ++i) std::snprintf(s.dirs[i], PATH_CHARS, "%s", i < dirs.size() ? dirs[i].c_str() : "");
    s.pid.store(pid);
    return &s;
  }
  return nullptr;
}

// Every process of a control group killed, until none is left (a fork races the kill): system calls only.
void kill_group_members(const char* dir, int version) {
  char path[PATH_CHARS + 32];
  std::snprintf(path, sizeof path, "%s/%s", dir, version == 2 ? "cgroup.kill" : "cgroup.procs");
  if (version == 2) {
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd >= 0) (void)!write(fd, "1", 1), close(fd);
    std::snprintf(path, sizeof path, "%s/cgroup.procs", dir);
  }
  for (int round = 0; round < 200; ++round) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    char buf[4096];
    const ssize_t n = read(fd, buf, sizeof buf - 1);
    close(fd);
    if (n <= 0) return;
    long pid = 0;
    for (ssize_t i = 0; i < n; ++i)
      if (buf[i] >= '0' && buf[i] <= '9') pid = pid * 10 + (buf[i] - '0');
      else if (pid) kill(pid_t(pid), SIGKILL), pid = 0;
    timespec t{0, 1000000};
    nanosleep(&t, nullptr);
  }
}

void remove_group_dir(const char* dir) {
  for (int round = 0; round < 200 && rmdir(dir) != 0 && errno == EBUSY; ++round) {
    timespec t{0, 1000000};
    nanosleep(&t, nullptr);
  }
}

void end_sessions();
void remove_bases() {
  end_sessions();  // their groups lie in the bases
  for (const auto& b : groups.bases) remove_group_dir(b.c_str());
}

// Everything the judge started ended and its traces removed: system calls only, for a signal handler.
std::atomic<bool> ending{false};  // the judge is ending everything (an interrupt): no thread exits with 2 meanwhile

void end_everything() {
  ending = true;
  for (auto& s : slots)
    if (pid_t p = s.pid.load(); p > 0) kill(-p, SIGKILL), kill(p, SIGKILL);
  for (auto& s : slots)
    if (s.pid.load() > 0)
      for (auto& d : s.dirs)
        if (d[0]) kill_group_members(d, groups.version), remove_group_dir(d);
  for (auto& b : base_text)
    if (b[0]) remove_group_dir(b);
  if (scratch_text[0]) remove_tree_at(AT_FDCWD, scratch_text, 0);
}

// ---------------------------------------------------------------------------------------------
// One run's control group

struct RunGroup {
  std::vector<std::string> dirs;  // v1: cpuacct, memory, pids; v2: one
  int cpu_fd = -1;
  long long cpu_base = 0, oom_base = 0;  // the counters at the run's start, in a group kept for many runs

  bool make(long memory_mb, int processes) {
    static std::atomic<unsigned long> counter{0};
    const std::string name = "/r" + std::to_string(counter++);
    for (const auto& b : groups.bases) {
      dirs.push_back(b + name);
      if (mkdir(dirs.back().c_str(), 0755) != 0) return false;
    }
    const std::string& mem = groups.version == 1 ? dirs[1] : dirs[0];
    const std::string& pids = groups.version == 1 ? dirs[2] : dirs[0];
    if (memory_mb > 0) {
      const std::string bytes = std::to_string((long long)memory_mb << 20);
      if (groups.version == 1) {
        if (!write_small(mem + "/memory.limit_in_bytes", bytes)) return false;
        write_small(mem + "/memory.memsw.limit_in_bytes", bytes);  // where swap is accounted
      } else {
        if (!write_small(mem + "/memory.max", bytes)) return false;
        write_small(mem + "/memory.swap.max", "0");
      }
    }
    if (!write_small(pids + "/pids.max", std::to_string(processes))) return false;
    cpu_fd = open((dirs[0] + (groups.version == 1 ? "/cpuacct.usage" : "/cpu.stat")).c_str(), O_RDONLY | O_CLOEXEC);
    return cpu_fd >= 0;
  }

  // A v1 group kept for the runs of a session, made at its first run: each run sets its limits and
  // resets the peak, and the CPU time and out-of-memory kills count from its start. Making and removing
  // groups takes a lock of the kernel's that every run at once would wait on (1 ms a group alone, 30 ms
  // with 15 at once). The group is empty between runs; the page cache of files an earlier run wrote may
  // still be charged to it, which the kernel reclaims before it counts against a run's limit.
  bool make_kept() {
    static std::atomic<unsigned long> counter{0};
    const std::string name = "/s" + std::to_string(counter++);
    for (const auto& b : groups.bases) {
      dirs.push_back(b + name);
      if (mkdir(dirs.back().c_str(), 0755) != 0) return false;
    }
    cpu_fd = open((dirs[0] + "/cpuacct.usage").c_str(), O_RDONLY | O_CLOEXEC);
    return cpu_fd >= 0;
  }
  bool start_kept_run(long memory_mb, int processes) {
    if (dirs.empty() && !make_kept()) return false;
    const std::string& mem = dirs[1];
    const std::string bytes = memory_mb > 0 ? std::to_string((long long)memory_mb << 20) : "-1";
    // The memory limit stays within the swap one: lowered before it, raised after it.
    bool set = write_small(mem + "/memory.limit_in_bytes", bytes);
    write_small(mem + "/memory.memsw.limit_in_bytes", bytes);
    if (!set && !write_small(mem + "/memory.limit_in_bytes", bytes)) return false;
    if (!write_small(mem + "/memory.max_usage_in_bytes", "0")) return false;
    if (!write_small(dirs[2] + "/pids.max", std::to_string(processes))) return false;
    cpu_base = 0, cpu_base = cpu_ns();
    oom_base = 0, oom_base = oom_kills();
    return true;
  }

  // CPU time of every process that has been in the group, in nanoseconds.
  long long cpu_ns() const {
    char buf[512];
    const ssize_t n = pread(cpu_fd, buf, sizeof buf - 1, 0);
    if (n <= 0) return 0;
    buf[n] = 0;
    if (groups.version == 1) return std::atoll(buf) - cpu_base;
    return field_of(buf, "usage_usec") * 1000 - cpu_base;
  }

  std::vector<int> join_fds() const {
    std::vector<int> fds;
    for (const auto& d : dirs) fds.push_back(open((d + "/cgroup.procs").c_str(), O_WRONLY | O_CLOEXEC));
    return fds;
  }

  long long oom_kills() const {
    if (groups.version == 1) return field_of(read_small(dirs[1] + "/memory.oom_control"), "oom_kill");
    return field_of(read_small(dirs[0] + "/memory.events"), "oom_kill");
  }
  bool out_of_memory() const { return oom_kills() > oom_base; }

  // The tree's peak memory less the page cache of the files it wrote (still charged at the end), in KiB.
  long peak_kb() const {
    long long peak, cache;
    if (groups.version == 1) {
      peak = number_in(dirs[1] + "/memory.max_usage_in_bytes");
      cache = field_of(read_small(dirs[1] + "/memory.stat"), "cache");
    } else {
      peak = number_in(dirs[0] + "/memory.peak");
      cache = field_of(read_small(dirs[0] + "/memory.stat"), "file");
    }
    if (peak < 0) return 0;
    return long(std::max(0LL, peak - std::max(0LL, cache)) >> 10);
  }

  void end() {
    if (cpu_fd >= 0) close(cpu_fd), cpu_fd = -1;
    if (!dirs.empty()) kill_group_members(dirs.back().c_str(), groups.version);  // v1: the pids group
    for (const auto& d : dirs) remove_group_dir(d.c_str());
    dirs.clear();
  }
};

// judge_exec: beside the judge, else where the build put it.
const std::string& exec_path() {
  static const std::string path = [] {
    char self[PATH_CHARS];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
      self[n] = 0;
      const fs::path beside = fs::path(self).parent_path() / "judge_exec";
      if (access(beside.c_str(), X_OK) == 0) return beside.string();
    }
#ifdef JUDGE_EXEC_PATH
    return std::string(JUDGE_EXEC_PATH);
#else
    return std::string("judge_exec");
#endif
  }();
  return path;
}

fs::path absolute_of(const fs::path& p) {
  std::error_code ec;
  fs::path a = fs::absolute(p, ec);
  return ec ? p : a;
}

fs::path real_of(const fs::path& p) {
  std::error_code ec;
  fs::path r = fs::canonical(p, ec);
  return ec ? absolute_of(p) : r;
}

// bubblewrap's command up to the run's own binds: the isolation, `extra` flags, the read-only system and
// the build's bin folder (judge_exec's, with the build's own programs and tools).
std::vector<std::string> sandbox_command(const std::vector<std::string>& extra = {}) {
  std::vector<std::string> args{containment().bwrap};
  args.insert(args.end(), ISOLATION.begin(), ISOLATION.end());
  args.insert(args.end(), extra.begin(), extra.end());
  args.insert(args.end(), system_view.begin(), system_view.end());
  const fs::path own_bin = fs::path(exec_path()).parent_path();
  args.insert(args.end(), {"--ro-bind", real_of(own_bin).string(), own_bin.string()});
  return args;
}

// The program lies in the build's bin folder, bound at its path, and is no link to elsewhere: in
// view in every sandbox without a bind of its own.
bool in_build_bin(const std::string& program) {
  static const std::string bin = absolute_of(fs::path(exec_path()).parent_path()).string() + "/",
                           real_bin = real_of(fs::path(exec_path()).parent_path()).string() + "/";
  return program.compare(0, bin.size(), bin) == 0 && real_of(program).string().compare(0, real_bin.size(), real_bin) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

const Containment& containment() {
  std::call_once(detect_once, detect);
  return found;
}

void say_containment_once() {
  static std::once_flag said;
  std::call_once(said, [] {
    const char* asked = std::getenv("JUDGE_SANDBOX");  // chosen on purpose: nothing to warn of
    if (!containment().missing.empty() && !asked) std::fprintf(stderr, "judge: runs are not fully contained: %s\n", found.missing.c_str());
  });
}

const fs::path& scratch_root() {
  std::call_once(scratch_once, [] {
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    std::string tmpl = (tmp / "judge.XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
      std::fprintf(stderr, "judge: cannot make a temporary folder in %s: %s\n", tmp.c_str(), std::strerror(errno));
      std::exit(2);
    }
    scratch = tmpl;
    std::snprintf(scratch_text, PATH_CHARS, "%s", tmpl.c_str());
    std::atexit([] {
      std::error_code e;
      fs::remove_all(scratch, e);
    });
  });
  return scratch;
}

TempDir::TempDir() {
  std::string tmpl = (scratch_root() / "t.XXXXXX").string();
  if (!mkdtemp(tmpl.data())) {
    std::fprintf(stderr, "judge: cannot make a temporary folder in %s: %s\n", scratch_root().c_str(), std::strerror(errno));
    abandon(2);
  }
  root = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(root, ec);
}

void end_children_on_interrupt() {
  struct sigaction a {};
  a.sa_handler = [](int sig) {
    end_everything();
    signal(sig, SIG_DFL);
    raise(sig);
  };
  sigemptyset(&a.sa_mask);
  sigaction(SIGINT, &a, nullptr);
  sigaction(SIGTERM, &a, nullptr);
}

void abandon(int status) {
  // A run that fails because an interrupt is ending its sandbox waits for the judge to end by the signal.
  if (ending)
    for (;;) pause();
  end_everything();
  _exit(status);
}

// ---------------------------------------------------------------------------------------------
// Starting a process without copying the judge's address space: the child shares the judge's memory
// (CLONE_VM) and the calling thread waits until it has called exec (CLONE_VFORK), as posix_spawn does,
// so it makes system calls only and writes nothing the judge reads. A fork would copy the page tables
// of a judge holding many threads and answers, once per run.

namespace {

struct ChildSetup {
  char* const* argv = nullptr;
  std::vector<int> join;     // control group files the child joins (writing "0")
  rlim_t cpu_soft = RLIM_INFINITY;
  long output_bytes = 0;
  long address_space_mb = 0;  // > 0: RLIMIT_AS (where no memory group holds the run)
  const char* cwd = nullptr;
  int in = -1, out = -1, err = -1, fd3 = -1;  // its standard streams, and what it gets as descriptor 3
  const std::string* exec_failed = nullptr;
};

int child_main(void* arg) {
  const ChildSetup& c = *static_cast<const ChildSetup*>(arg);
  setpgid(0, 0);
  signal(SIGINT, SIG_DFL), signal(SIGTERM, SIG_DFL), signal(SIGPIPE, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int fd : c.join)
    if (fd < 0 || write(fd, "0", 1) != 1) _exit(126);
  rlimit core{0, 0};
  setrlimit(RLIMIT_CORE, &core);
  if (c.cpu_soft != RLIM_INFINITY) {  // each process: SIGXCPU at the whole second at or above the limit
    rlimit cpu{c.cpu_soft, c.cpu_soft + 1};
    if (setrlimit(RLIMIT_CPU, &cpu) != 0) _exit(126);
  }
  if (c.output_bytes > 0) {
    rlimit fsize{rlim_t(c.output_bytes), rlim_t(c.output_bytes)};
    if (setrlimit(RLIMIT_FSIZE, &fsize) != 0) _exit(126);
  }
  if (c.address_space_mb > 0) {
    rlimit as{rlim_t(c.address_space_mb) << 20, rlim_t(c.address_space_mb) << 20};
    if (setrlimit(RLIMIT_AS, &as) != 0) _exit(126);
  }
  if (c.cwd && chdir(c.cwd) != 0) _exit(126);
  dup2(c.in, 0), dup2(c.out, 1), dup2(c.err, 2);
  if (c.fd3 == 3) fcntl(3, F_SETFD, 0);
  else dup2(c.fd3, 3);
  syscall(SYS_close_range, 4u, ~0u, 0u);
  execv(c.argv[0], c.argv);
  if (write(2, c.exec_failed->data(), c.exec_failed->size()) < 0) {}
  _exit(127);
}

pid_t start_process(const ChildSetup& c) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's runtime does not follow a child on a stack of its own: a plain fork there.
  const pid_t pid = fork();
  if (pid == 0) child_main(const_cast<ChildSetup*>(&c));
  return pid;
#else
  constexpr size_t STACK = 64 << 10;
  alignas(64) static thread_local char stack[STACK];
  sigset_t all, old;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &old);  // no handler of the judge's runs in the child
  const pid_t pid = clone(child_main, stack + STACK, CLONE_VM | CLONE_VFORK | SIGCHLD, const_cast<ChildSetup*>(&c));
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return pid;
#endif
}

// Sessions outlive the threads that ask for them, and bubblewrap's --die-with-parent ends a sandbox
// with the thread that started it: so one thread, living as long as the judge, starts them all.
pid_t launch(const ChildSetup& setup) {
  struct Request {
    const ChildSetup* setup;
    std::promise<pid_t> pid;
  };
  // Never destroyed: the thread waits on them until the judge's end.
  struct Launcher {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Request*> queue;
  };
  static Launcher* l = [] {
    auto* made = new Launcher;
    std::thread([made] {
      for (;;) {
        std::unique_lock<std::mutex> lock(made->mutex);
        made->wake.wait(lock, [made] { return !made->queue.empty(); });
        Request* r = made->queue.front();
        made->queue.pop_front();
        lock.unlock();
        r->pid.set_value(start_process(*r->setup));
      }
    }).detach();
    return made;
  }();
  Request r{&setup, {}};
  std::future<pid_t> pid = r.pid.get_future();
  {
    std::lock_guard<std::mutex> lock(l->mutex);
    l->queue.push_back(&r);
  }
  l->wake.notify_one();
  return pid.get();
}

// ---------------------------------------------------------------------------------------------
// A sandbox kept for many runs (a session). Setting up bubblewrap's namespaces and mounts costs more
// than most runs (5-7 ms, against 1-2 ms for a small program), so the judge keeps sandboxes, each with
// judge_exec --serve inside, and lends each to one run at a time. What a run sees is what a sandbox of
// its own would show it: the system read-only, the build's bin folder and the programs the judge runs
// (each bound alone, as a run of its own binds its program), and one folder of the session's, P,
// holding only the run's working folder (P/run, renamed there for the run and back after it) and,
// read-only, P/view, where the files a tool may read are linked (or copied) for its run. Each run has its own
// control group as before, an IPC namespace of its own, no capabilities, and /tmp and /dev/shm
// emptied before it; every process of a run is ended before the next starts. The PID and network
// namespaces are the session's: a run can see the server, which no run can trace (it is not
// dumpable), and a run that ends it loses only itself (a new session takes the next run). Runs that
// need more (folders of their caller's to write, a folder to read) get a sandbox of their own.

struct Session {
  fs::path folder;                    // P
  std::vector<std::string> programs;  // bound in it
  pid_t pid = -1;                     // bubblewrap
  int sock = -1;                      // judge_exec's socket
  Slot* slot = nullptr;
  RunGroup group;                     // kept for its runs (v1)

  bool start();
  void stop();
  ~Session() {
    stop();
    group.end();
    std::error_code ec;
    if (!folder.empty()) fs::remove_all(folder, ec);
  }
};

// The sessions, kept for the judge's whole life and lent to one run at a time; every program any run
// has asked for, which a session binds when it starts (so a new program restarts one session once).
struct Sessions {
  std::mutex mutex;
  std::vector<std::unique_ptr<Session>> all;
  std::vector<Session*> idle;
  std::vector<std::string> programs;
  bool broken = false;  // one could not start: every run gets a sandbox of its own
};
Sessions& sessions() {
  static Sessions* s = new Sessions;  // never destroyed: ended by end_sessions() at the judge's end
  return *s;
}

// Every kept sandbox ended and its group removed, before the judge's own groups are.
void end_sessions() {
  std::lock_guard<std::mutex> lock(sessions().mutex);
  sessions().idle.clear();
  sessions().all.clear();
}

bool Session::start() {
  if (folder.empty()) {
    std::string tmpl = (scratch_root() / "s.XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return false;
    folder = tmpl;
    fs::create_directory(folder / "view");
    // P and its view belong to a user the sandbox does not map (nobody, outside it), so that a run,
    // whose user is the judge's outside, cannot add, rename or remove anything in them: only in
    // P/run, which the judge makes. Where the judge cannot give them away, no sandbox is kept.
    if (chmod(folder.c_str(), 0755) != 0 || chown((folder / "view").c_str(), 65534, 65534) != 0 ||
        chown(folder.c_str(), 65534, 65534) != 0 || getuid() == 65534)
      return false;
  }
  int sv[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sv) != 0) return false;
  // judge_exec is the sandbox's first process, and keeps a capability for each run's IPC namespace.
  std::vector<std::string> args = sandbox_command({"--as-pid-1", "--cap-add", "CAP_SYS_ADMIN"});
  const std::string exec = exec_path();
  for (const auto& p : programs) args.insert(args.end(), {"--ro-bind", real_of(p).string(), p});
  const std::string f = folder.string(), view = (folder / "view").string();
  args.insert(args.end(), {"--bind", f, f, "--ro-bind", view, view, "--chdir", f, "--", exec, "--serve", "3"});
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
  const std::string exec_failed = "judge: cannot execute " + args[0] + "\n";
  ChildSetup setup;
  setup.argv = argv.data(), setup.in = null, setup.out = null, setup.err = 2, setup.fd3 = sv[1];
  setup.exec_failed = &exec_failed;
  pid = launch(setup);
  close(null), close(sv[1]);
  if (pid < 0) {
    close(sv[0]);
    return false;
  }
  sock = sv[0];
  if (groups.version == 1 && group.dirs.empty() && !group.make_kept()) group.end();
  slot = take_slot(pid, group.dirs);  // an interrupt ends the sandbox and removes its group
  setpgid(pid, pid);
  // Ready when judge_exec says so, inside its sandbox.
  pollfd p{sock, POLLIN, 0};
  char r = 0;
  if (!slot || poll(&p, 1, 30000) != 1 || recv(sock, &r, 1, 0) != 1 || r != 'r') {
    stop();
    return false;
  }
  return true;
}

void Session::stop() {
  if (sock >= 0) close(sock), sock = -1;  // judge_exec sees the end, and the sandbox ends with it
  if (pid > 0) {
    // Waited for as it ends of itself, so that its processes' CPU time reaches the judge's account;
    // ended at once when it does not within a second.
    for (int ms = 0; ms < 1000 && waitpid(pid, nullptr, WNOHANG) == 0; ++ms) {
      timespec t{0, 1000000};
      nanosleep(&t, nullptr);
      if (ms == 999) kill(-pid, SIGKILL), kill(pid, SIGKILL), waitpid(pid, nullptr, 0);
    }
    pid = -1;
  }
  if (slot) slot->pid.store(0), slot = nullptr;
}

fs::path real_scratch() {
  static const fs::path r = real_of(scratch_root());
  return r;
}

// p (made real) lies in the scratch folder.
bool in_scratch(const fs::path& p) {
  const fs::path r = real_of(p);
  const std::string a = r.string(), b = real_scratch().string() + "/";
  return a.compare(0, b.size(), b) == 0;
}

// The run through this thread's session: false when it cannot take it (the caller then gives it a
// sandbox of its own).
bool session_spawn(const SpawnOptions& o, Spawned& s) {
  const Containment& c = containment();
  if (!c.sandboxed() || !c.tree_limits() || !o.writable.empty() || (!o.work.empty() && !in_scratch(o.work)))
    return false;
  for (const auto& r : o.readable) {
    std::error_code ec;
    if (!fs::is_regular_file(r, ec)) return false;
  }
  const std::string program = absolute_of(o.argv[0]).string();
  const bool in_bin = in_build_bin(program);
  Sessions& pool = sessions();
  Session* taken = nullptr;
  std::vector<std::string> programs;
  {
    std::lock_guard<std::mutex> lock(pool.mutex);
    if (pool.broken) return false;
    if (!in_bin && std::find(pool.programs.begin(), pool.programs.end(), program) == pool.programs.end())
      pool.programs.push_back(program);
    if (pool.idle.empty()) {
      pool.all.push_back(std::make_unique<Session>());
      pool.idle.push_back(pool.all.back().get());
    }
    taken = pool.idle.back();
    pool.idle.pop_back();
    programs = pool.programs;
  }
  auto give = [&] {
    std::lock_guard<std::mutex> lock(pool.mutex);
    pool.idle.push_back(taken);
  };
  Session& session = *taken;
  if (session.sock < 0 || (!in_bin && std::find(session.programs.begin(), session.programs.end(), program) ==
                                          session.programs.end())) {
    session.stop();
    session.programs = programs;
    if (!session.start()) {
      std::lock_guard<std::mutex> lock(pool.mutex);
      pool.broken = true, pool.idle.push_back(taken);
      return false;
    }
  }

  // Its streams, opened where the caller named them (its input may lie in its folder).
  const std::string in_path = o.stdin_path.empty() ? "/dev/null" : o.stdin_path.string();
  std::vector<int> fds{open(in_path.c_str(), O_RDONLY | O_CLOEXEC),
                       o.stdout_fd >= 0 ? fcntl(o.stdout_fd, F_DUPFD_CLOEXEC, 0)
                                        : open(o.stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644),
                       o.stderr_fd >= 0 ? fcntl(o.stderr_fd, F_DUPFD_CLOEXEC, 0)
                                        : open(o.stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
  auto close_all = [&] {
    for (int fd : fds)
      if (fd >= 0) close(fd);
  };
  // The run's folder in the session (the caller's, renamed there for the run; or the session's own,
  // kept empty between runs), and the files a tool may read beside it.
  const fs::path run = session.folder / "run";
  const bool own_folder = o.work.empty();
  if (own_folder ? mkdir(run.c_str(), 0755) != 0 && errno != EEXIST : rename(o.work.c_str(), run.c_str()) != 0)
    return close_all(), give(), false;
  auto give_back = [&] {
    if (!own_folder) return rename(run.c_str(), o.work.c_str()) == 0;
    std::error_code ec;  // kept for the next run, without what this one left in it
    for (auto it = fs::directory_iterator(run, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
      fs::remove_all(it->path(), ec);
    return !ec;
  };
  std::vector<std::string> argv{program};
  std::vector<fs::path> links;
  for (size_t i = 1; i < o.argv.size(); ++i) argv.push_back(o.argv[i]);
  for (size_t k = 0; k < o.readable.size(); ++k) {
    const fs::path link = session.folder / "view" / (std::to_string(k) + "." + o.readable[k].filename().string());
    // Linked where it can be (the same file system), else copied: read-only either way.
    std::error_code ec;
    if (::link(real_of(o.readable[k]).c_str(), link.c_str()) != 0 &&
        !fs::copy_file(real_of(o.readable[k]), link, fs::copy_options::overwrite_existing, ec)) {
      for (const auto& l : links) unlink(l.c_str());
      give_back();
      return close_all(), give(), false;
    }
    links.push_back(link);
    const std::string given = absolute_of(o.readable[k]).string();
    for (size_t i = 1; i < argv.size(); ++i)
      if (argv[i] == given) argv[i] = link.string();
  }

  RunGroup own;  // v2: a group per run
  const bool kept = groups.version == 1;
  RunGroup& group = kept ? session.group : own;
  if (!(kept ? group.start_kept_run(o.memory_mb, o.processes + 1) : group.make(o.memory_mb, o.processes + 1))) {
    // + 1: the spare a sandbox of its own leaves the program
    std::fprintf(stderr, "judge: cannot set up a control group for a run: %s\n", std::strerror(errno));
    group.end();
    abandon(2);
  }
  Slot* slot = take_slot(session.pid, group.dirs);
  if (!slot) {
    std::fprintf(stderr, "judge: more than %d runs at once\n", MOST_RUNS);
    abandon(2);
  }
  for (int fd : group.join_fds()) fds.push_back(fd);
  for (int fd : fds)
    if (fd < 0) {
      std::fprintf(stderr, "judge: cannot open a run's files: %s\n", std::strerror(errno));
      abandon(2);
    }
  std::string request = run.string() + '\0';
  request += std::to_string(o.cpu_seconds > 0 ? (unsigned long long)std::ceil(o.cpu_seconds) : 0ull) + '\0';
  request += std::to_string(o.output_bytes > 0 ? o.output_bytes : 0) + '\0';
  for (const auto& a : argv) request += a + '\0';

  const auto start = steady_clock::now();
  iovec v{request.data(), request.size()};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 16)] = {};
  msghdr m{};
  m.msg_iov = &v, m.msg_iovlen = 1, m.msg_control = control, m.msg_controllen = CMSG_SPACE(sizeof(int) * fds.size());
  cmsghdr* cm = CMSG_FIRSTHDR(&m);
  cm->cmsg_level = SOL_SOCKET, cm->cmsg_type = SCM_RIGHTS, cm->cmsg_len = CMSG_LEN(sizeof(int) * fds.size());
  std::memcpy(CMSG_DATA(cm), fds.data(), sizeof(int) * fds.size());
  const bool sent = sendmsg(session.sock, &m, MSG_NOSIGNAL) == ssize_t(request.size());
  for (int fd : fds) close(fd);

  std::string said;       // the server's replies: "s", then how the program ended
  bool started = false, ended = !sent;
  const bool watch_cpu = o.cpu_seconds > 0;
  const auto deadline = start + std::chrono::duration<double>(o.wall_seconds);
  std::optional<steady_clock::time_point> killed;  // when the judge ended the run
  auto end_run = [&] {
    kill_group_members(group.dirs.back().c_str(), groups.version);
    if (!killed) killed = steady_clock::now();
  };
  while (!ended) {
    if (watch_cpu && !killed && double(group.cpu_ns()) / 1e9 > o.cpu_seconds) s.cpu_exceeded = true, end_run();
    if (o.wall_seconds > 0 && !killed && steady_clock::now() >= deadline) s.timed_out = true, end_run();
    // The server reports a killed run at once; one that does not within 5 s is taken as lost.
    if (killed && steady_clock::now() - *killed > std::chrono::seconds(5)) break;
    long long ms = 1000;
    if (o.wall_seconds > 0 && !killed)
      ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now()).count() + 1;
    if (watch_cpu && !killed) ms = std::min(ms, 10LL);  // CPU time of the tree looked at every 10 ms
    pollfd p{session.sock, POLLIN, 0};
    if (poll(&p, 1, int(std::clamp<long long>(ms, 0, 1 << 30))) <= 0) continue;
    char buf[256];
    const ssize_t n = recv(session.sock, buf, sizeof buf, 0);
    if (n <= 0) break;  // the server is gone (a run may end it): the run ends with it
    if (!started && buf[0] == 's') started = true;
    else said.assign(buf, size_t(n)), ended = true;
  }
  s.seconds = std::chrono::duration<double>(steady_clock::now() - start).count();
  kill_group_members(group.dirs.back().c_str(), groups.version);  // whatever is left of the tree
  if (!ended) session.stop();  // lost: the next run starts a new one

  char how[16] = "";
  int number = 0;
  long long cpu_us = 0;
  long peak_kb = 0;
  const bool reported = ended && !said.empty() &&
                        std::sscanf(said.c_str(), "%15s %d %lld %ld", how, &number, &cpu_us, &peak_kb) == 4;
  if (reported) {
    s.signaled = std::strcmp(how, "signal") == 0;
    (s.signaled ? s.signal : s.exit_status) = number;
  } else if (s.timed_out || s.cpu_exceeded || started) {
    s.signaled = true, s.signal = SIGKILL;  // ended by the judge, or the server itself was ended
  } else {
    s.exit_status = 127;  // it could not be started
  }
  s.cpu_seconds = started ? double(group.cpu_ns()) / 1e9 : 0;
  s.max_rss_kb = std::max(peak_kb, group.peak_kb());
  s.memory_exceeded = group.out_of_memory();
  if (!kept) group.end();
  slot->pid.store(0);
  for (const auto& l : links) unlink(l.c_str());
  if (!give_back()) {
    std::fprintf(stderr, "judge: cannot take back a run's folder: %s\n", std::strerror(errno));
    abandon(2);
  }
  give();
  if (o.cpu_seconds > 0 && (s.cpu_seconds > o.cpu_seconds || (s.signaled && s.signal == SIGXCPU))) s.cpu_exceeded = true;
  s.output_exceeded = s.signaled && s.signal == SIGXFSZ;
  return true;
}

}  // namespace

void will_run(const std::vector<fs::path>& programs) {
  Sessions& pool = sessions();
  std::lock_guard<std::mutex> lock(pool.mutex);
  for (const auto& p : programs) {
    const std::string a = absolute_of(p).string();
    if (access(a.c_str(), X_OK) == 0 && !in_build_bin(a) &&
        std::find(pool.programs.begin(), pool.programs.end(), a) == pool.programs.end())
      pool.programs.push_back(a);
  }
}

Spawned spawn(const SpawnOptions& o) {
  const Containment& c = containment();
  say_containment_once();
  Spawned s;
  if (session_spawn(o, s)) return s;
  if (o.work.empty()) {  // a folder of the run's own, removed after it
    TempDir own;
    SpawnOptions given = o;
    given.work = own.root;
    return spawn(given);
  }
  RunGroup group;
  if (c.tree_limits() && !group.make(o.memory_mb, o.processes + 4)) {  // + bubblewrap's two, judge_exec, spare
    std::fprintf(stderr, "judge: cannot set up a control group for a run: %s\n", std::strerror(errno));
    group.end();
    abandon(2);
  }

  // The command: judge_exec and the program, inside bubblewrap where it runs.
  const fs::path program = absolute_of(o.argv[0]);
  std::vector<std::string> args;
  if (c.sandboxed()) {
    args = sandbox_command();  // and the program itself, read-only
    const std::string exec = exec_path();
    args.insert(args.end(), {"--ro-bind", real_of(program).string(), program.string()});
    for (const auto& r : o.readable)
      if (fs::exists(r)) args.insert(args.end(), {"--ro-bind", real_of(r).string(), absolute_of(r).string()});
    for (const auto& w : o.writable) args.insert(args.end(), {"--bind", real_of(w).string(), absolute_of(w).string()});
    const std::string work = absolute_of(o.work).string();
    args.insert(args.end(), {"--bind", work, work, "--chdir", work, "--", exec});
  } else {
    args = {exec_path()};
  }
  args.push_back("3");
  args.push_back(program.string());
  args.insert(args.end(), o.argv.begin() + 1, o.argv.end());
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  const std::string in_path = o.stdin_path.empty() ? "/dev/null" : o.stdin_path.string();
  const int in_fd = open(in_path.c_str(), O_RDONLY | O_CLOEXEC);
  const int out_fd = o.stdout_fd >= 0 ? fcntl(o.stdout_fd, F_DUPFD_CLOEXEC, 0)
                                      : open(o.stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int err_fd = o.stderr_fd >= 0 ? fcntl(o.stderr_fd, F_DUPFD_CLOEXEC, 0)
                                      : open(o.stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  int report[2] = {-1, -1};
  if (in_fd < 0 || out_fd < 0 || err_fd < 0 || pipe2(report, O_CLOEXEC) != 0) {
    std::fprintf(stderr, "judge: cannot open a run's files: %s\n", std::strerror(errno));
    abandon(2);
  }
  const std::vector<int> join = group.join_fds();
  const std::string cwd = absolute_of(o.work).string();
  const std::string exec_failed = "judge: cannot execute " + args[0] + "\n";
  const rlim_t cpu_soft = o.cpu_seconds > 0 ? rlim_t(std::ceil(o.cpu_seconds)) : RLIM_INFINITY;

  ChildSetup setup;
  setup.argv = argv.data(), setup.join = join, setup.cpu_soft = cpu_soft, setup.output_bytes = o.output_bytes;
  setup.address_space_mb = c.tree_limits() ? 0 : o.memory_mb;  // no memory group: the address space stands in
  setup.cwd = c.sandboxed() ? nullptr : cwd.c_str();
  setup.in = in_fd, setup.out = out_fd, setup.err = err_fd, setup.fd3 = report[1];
  setup.exec_failed = &exec_failed;
  const auto start = steady_clock::now();
  const pid_t pid = start_process(setup);
  if (pid < 0) {
    std::perror("judge: fork");
    group.end();
    abandon(2);
  }
  for (int fd : join)
    if (fd >= 0) close(fd);
  close(in_fd), close(out_fd), close(err_fd), close(report[1]);
  Slot* slot = take_slot(pid, group.dirs);
  if (!slot) {  // more runs at once than the judge can follow: cannot happen within MOST_RUNS
    kill(-pid, SIGKILL);
    std::fprintf(stderr, "judge: more than %d runs at once\n", MOST_RUNS);
    abandon(2);
  }
  setpgid(pid, pid);
  const int pidfd = int(syscall(SYS_pidfd_open, pid, 0));
  fcntl(report[0], F_SETFL, O_NONBLOCK);

  std::string said;          // what judge_exec reported
  bool started = false;      // judge_exec is about to start the program
  long long cpu_base = 0;    // the group's CPU time then
  auto take_report = [&] {
    char buf[256];
    for (ssize_t n; (n = read(report[0], buf, sizeof buf)) > 0;) said.append(buf, size_t(n));
    if (!started && !said.empty() && said[0] == 's') {
      started = true;
      if (c.tree_limits()) cpu_base = group.cpu_ns();
    }
  };
  auto kill_tree = [&] {  // the rest of the tree: the control group's members, once the run is reaped
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
  };
  const bool watch_cpu = c.tree_limits() && o.cpu_seconds > 0;
  const auto deadline = start + std::chrono::duration<double>(o.wall_seconds);
  int status = 0;
  for (;;) {
    if (waitpid(pid, &status, WNOHANG) == pid) break;
    take_report();
    if (watch_cpu && started && double(group.cpu_ns() - cpu_base) / 1e9 > o.cpu_seconds) {
      kill_tree();
      waitpid(pid, &status, 0);
      s.cpu_exceeded = true;
      break;
    }
    auto left = o.wall_seconds > 0 ? deadline - steady_clock::now() : std::chrono::hours(1);
    if (left <= steady_clock::duration::zero()) {
      kill_tree();
      waitpid(pid, &status, 0);
      s.timed_out = true;
      break;
    }
    long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1;
    if (watch_cpu) ms = std::min(ms, 10LL);  // CPU time of the tree looked at every 10 ms
    if (pidfd >= 0) {
      pollfd p[2] = {{pidfd, POLLIN, 0}, {report[0], POLLIN, 0}};
      poll(p, started ? 1 : 2, int(std::min<long long>(ms, 1 << 30)));
    } else {
      usleep(1000);
    }
  }
  s.seconds = std::chrono::duration<double>(steady_clock::now() - start).count();
  kill_tree();  // whatever is left of the tree
  take_report();
  close(report[0]);
  if (pidfd >= 0) close(pidfd);

  // How the program ended: judge_exec's report, else (it never started it, or was itself ended)
  // what the judge saw.
  char how[16] = "";
  int number = 0;
  long long cpu_us = 0;
  long peak_kb = 0;
  const size_t line = said.find('\n');
  const bool reported = started && line != std::string::npos &&
                        std::sscanf(said.c_str() + 1, "%15s %d %lld %ld", how, &number, &cpu_us, &peak_kb) == 4;
  if (reported) {
    s.signaled = std::strcmp(how, "signal") == 0;
    (s.signaled ? s.signal : s.exit_status) = number;
  } else if (s.timed_out || s.cpu_exceeded || started) {
    s.signaled = true, s.signal = SIGKILL;  // ended by the judge, or judge_exec itself was killed
  } else {
    s.exit_status = 127;  // the sandbox could not start it (its reason is on the run's standard error)
  }
  if (c.tree_limits()) {
    s.cpu_seconds = started ? double(group.cpu_ns() - cpu_base) / 1e9 : 0;
    s.max_rss_kb = std::max(peak_kb, group.peak_kb());
    s.memory_exceeded = group.out_of_memory();
  } else {
    s.cpu_seconds = reported ? double(cpu_us) / 1e6 : 0;
    s.max_rss_kb = peak_kb;
  }
  group.end();
  slot->pid.store(0);
  if (o.cpu_seconds > 0 && (s.cpu_seconds > o.cpu_seconds || (s.signaled && s.signal == SIGXCPU))) s.cpu_exceeded = true;
  s.output_exceeded = s.signaled && s.signal == SIGXFSZ;
  return s;
}
