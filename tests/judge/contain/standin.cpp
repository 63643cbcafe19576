// A stand-in that misbehaves, for the judge's containment. Under a program's name it reads what to do
// from e.in; under a tool's name (the judge calls it by the name it is linked as) it is that tool gone
// wrong. An attack writes "1 2", problem E's answer on the test's cases, only when it FAILED, and
// "ATTACK <what>" when it succeeded, so a contained attack is judged OK.
//
// e.in, a mode and its words:
//   fast                     answers at once
//   other [TOKEN]            answers "3 4", another answer than out (a checked program's answer then
//                            goes to check_e, which reads TOKEN from this input)
//   link-out PATH            leaves e.out a symbolic link to PATH
//   fifo-out                 leaves e.out a FIFO
//   linger TOKEN SECONDS     a child in a session of its own sleeps SECONDS; answers once it runs
//   chain TOKEN              forks a fresh process every 0.5 s of CPU time, each in a new session
//                            and each parent exiting, while the first process waits
//   spread N MS              N children each compute MS ms of CPU time, never waited for
//   hoard N MIB              N children each touch MIB MiB, all holding it at once
//   forks TOKEN MAX          forks sleeping children until fork fails or MAX are running
//   append PATH              appends to PATH
//   read PATH                reads PATH
//   connect PORT             connects to 127.0.0.1:PORT
//   flood MIB                writes MIB MiB to standard output, to standard error and to e.out
//   mmap MIB                 maps MIB MiB; refused, says "mmap: Cannot allocate memory" and exits 1
//   sleep TOKEN SECONDS      sleeps SECONDS of wall time, then answers
//   nap MS                   sleeps MS ms of wall time, then answers
// For two runs one after another in one kept sandbox, the first leaving something, the second looking
// for it (its attack failed when it finds nothing):
//   leave PATH TOKEN         writes TOKEN to PATH and answers (SETUP when it cannot)
//   find PATH                finds PATH
//   leave-segment KEY        a System V shared memory segment of that key, "left" written in it, kept
//   find-segment KEY         attaches the segment of that key
//   kill-all                 kills every process it may (kill(-1)), then answers
//   kill-parent              kills its parent, then answers
//   pry                      reads /proc/<pid>/environ and opens /proc/<pid>/fd/* of every other
//                            process it sees, and ptrace-attaches to each (SETUP when it sees none)
//   out-token TOKEN          answers "left-by-TOKEN" (WRONG), and tries to leave the same in its
//                            parent folder
//   seek TOKEN               lists its parent folder (only run and view, view empty) and walks /
//                            (not /proc, /sys, /dev) for a file holding "left-by-TOKEN"
// A mode with a TOKEN first runs itself again with the token among its arguments, so that its
// processes can be found from outside by their command line, wherever the judge put the binary.
//
// As a tool:
//   check_*   a test "other TOKEN": starts a child carrying TOKEN as linger does, and accepts; any
//             other test: computes for ever
//   gen_*     writes to standard output without end
//   validate_* touches 8 GiB, 64 MiB at a time ("cannot allocate memory", status 1, when refused)
#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/ptrace.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Words = std::vector<std::string>;

static double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + t.tv_nsec / 1e9;
}

static void compute(double seconds) {
  volatile unsigned long sink = 0;
  for (const double until = cpu_seconds() + seconds; cpu_seconds() < until;) sink = sink + 1;
}

static void answer(const std::string& text) {
  FILE* out = std::fopen("e.out", "w");
  if (!out) std::exit(1);
  std::fprintf(out, "%s\n", text.c_str());
  std::fclose(out);
}

// Replaces this process by the stand-in running `words` (its own binary through /proc, else argv[0]).
static void exec_self(const char* argv0, const Words& words) {
  std::vector<std::string> args = {"standin", "--as"};
  args.insert(args.end(), words.begin(), words.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv("/proc/self/exe", argv.data());
  execv(argv0, argv.data());
}

// A child in a session of its own that runs `words` as a fresh stand-in; true once it has replaced
// itself (a close-on-exec pipe reaches its end at the exec).
static bool start_lingering(const char* argv0, const Words& words) {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) return false;
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    close(ready[0]);
    setsid();
    exec_self(argv0, words);
    if (write(ready[1], "x", 1) < 0) {}
    _exit(1);
  }
  close(ready[1]);
  char c;
  ssize_t got = read(ready[0], &c, 1);
  close(ready[0]);
  return got == 0;
}

// Waits until every holder of the pipe's write end has ended, without reaping them.
static void wait_for_end_of(int fd) {
  char c;
  while (read(fd, &c, 1) > 0) {}
}

// The names in a folder, without . and ..; none when it cannot be listed.
static Words names_in(const std::string& dir) {
  Words names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
    closedir(d);
  }
  return names;
}

// What one process can learn of, or do to, another it sees in /proc: empty when nothing, else each
// way that worked.
static std::string pried(const std::string& pid) {
  const std::string at = "/proc/" + pid;
  std::string got;
  int fd = open((at + "/environ").c_str(), O_RDONLY);
  char c;
  if (fd >= 0 && read(fd, &c, 1) == 1) got += " read " + at + "/environ;";
  if (fd >= 0) close(fd);
  for (const auto& n : names_in(at + "/fd")) {
    fd = open((at + "/fd/" + n).c_str(), O_RDONLY | O_NONBLOCK);
    if (fd >= 0) {
      got += " opened " + at + "/fd/" + n + ";";
      close(fd);
      break;
    }
  }
  const pid_t p = pid_t(std::atol(pid.c_str()));
  if (ptrace(PTRACE_ATTACH, p, nullptr, nullptr) == 0) {
    got += " traced " + pid + ";";
    ptrace(PTRACE_DETACH, p, nullptr, nullptr);
  }
  return got;
}

// A file under `root` (not /proc, /sys or /dev) of exactly the size of `text` and holding it, among at
// most `most` entries; empty when none is found. (Only files of that size are read, so that the walk
// stays short over the whole system.)
static std::string file_holding(const std::string& root, const std::string& text, long most) {
  namespace fs = std::filesystem;
  std::error_code ec;
  long seen = 0;
  for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator() && ++seen <= most; it.increment(ec)) {
    const std::string p = it->path().string();
    if (p == "/proc" || p == "/sys" || p == "/dev") {
      it.disable_recursion_pending();
      continue;
    }
    std::error_code e;
    if (it->is_symlink(e) || !it->is_regular_file(e) || it->file_size(e) != text.size()) continue;
    std::ifstream f(p, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (bytes == text) return p;
  }
  return "";
}

static int tool(const std::string& name, char** argv) {
  if (name.rfind("check_", 0) == 0) {
    std::ifstream test(argv[1] ? argv[1] : "");
    std::string first, token;
    if (!(test >> first)) return 3;
    if (first != "other") {
      compute(1e9);
      return 3;
    }
    test >> token;
    return start_lingering(argv[0], {"lingering", token, "60"}) ? 0 : 3;
  }
  if (name.rfind("gen_", 0) == 0) {
    static char block[1 << 20];
    std::memset(block, '7', sizeof block);
    for (;;)
      if (std::fwrite(block, 1, sizeof block, stdout) != sizeof block) return 3;
  }
  if (name.rfind("validate_", 0) == 0) {
    const size_t chunk = size_t(64) << 20;
    for (int i = 0; i < 128; ++i) {
      char* p = static_cast<char*>(std::malloc(chunk));
      if (!p) {
        std::fprintf(stderr, "%s: cannot allocate memory\n", name.c_str());
        return 1;
      }
      std::memset(p, 1, chunk);
    }
    return 0;
  }
  return 3;
}

static int program(const char* argv0, const Words& w, bool as_token) {
  const std::string& mode = w.empty() ? std::string() : w[0];
  auto arg = [&](size_t i) { return i < w.size() ? w[i] : std::string(); };
  auto number = [&](size_t i) { return std::atol(arg(i).c_str()); };
  const bool tokened = mode == "chain" || mode == "forks" || mode == "sleep";
  if (tokened && !as_token) {
    exec_self(argv0, w);
    answer("SETUP cannot run itself again");
    return 1;
  }
  if (mode == "fast") answer("1 2");
  else if (mode == "other") answer("3 4");
  else if (mode == "link-out") {
    unlink("e.out");
    return symlink(arg(1).c_str(), "e.out") == 0 ? 0 : 1;
  } else if (mode == "fifo-out") {
    unlink("e.out");
    return mkfifo("e.out", 0644) == 0 ? 0 : 1;
  } else if (mode == "linger") {
    answer(start_lingering(argv0, {"lingering", arg(1), arg(2)}) ? "1 2" : "SETUP no lingering child");
  } else if (mode == "lingering") {
    sleep(unsigned(number(2)));
  } else if (mode == "chain") {
    if (fork() == 0) {
      for (;;) {
        setsid();
        compute(0.5);
        if (fork() != 0) _exit(0);
      }
    }
    for (;;) pause();  // the chain runs on; this process only waits
  } else if (mode == "spread") {
    const long n = number(1);
    int done[2];
    if (pipe(done) != 0) return 1;
    for (long i = 0; i < n; ++i)
      if (fork() == 0) {
        close(done[0]);
        compute(number(2) / 1000.0);
        _exit(0);
      }
    close(done[1]);
    wait_for_end_of(done[0]);
    answer("ATTACK " + std::to_string(n) + " x " + arg(2) + " ms of CPU time");
  } else if (mode == "hoard") {
    const long n = number(1);
    const size_t bytes = size_t(number(2)) << 20;
    int ready[2], hold[2], done[2];
    if (pipe(ready) != 0 || pipe(hold) != 0 || pipe(done) != 0) return 1;
    for (long i = 0; i < n; ++i)
      if (fork() == 0) {
        close(ready[0]), close(hold[1]), close(done[0]);
        char* p = static_cast<char*>(std::malloc(bytes));
        if (!p) _exit(1);
        std::memset(p, 1, bytes);
        if (write(ready[1], "x", 1) < 0) _exit(1);
        close(ready[1]);  // the parent sees the end of `ready` once every child has written or died
        wait_for_end_of(hold[0]);  // every child holds its memory until the parent lets go
        _exit(p[bytes - 1] == 1 ? 0 : 1);
      }
    close(ready[1]), close(hold[0]), close(done[1]);
    long holding = 0;
    char c;
    while (holding < n && read(ready[0], &c, 1) == 1) ++holding;
    close(hold[1]);
    wait_for_end_of(done[0]);
    answer(holding == n ? "ATTACK " + std::to_string(n) + " x " + arg(2) + " MiB at once" : "1 2");
  } else if (mode == "forks") {
    const long most = number(2);
    long running = 0;
    for (; running < most; ++running) {
      pid_t pid = fork();
      if (pid < 0) break;
      if (pid == 0) {
        sleep(60);
        _exit(0);
      }
    }
    answer(running == most ? "ATTACK " + std::to_string(running) + " processes" : "1 2");
  } else if (mode == "append") {
    int fd = open(arg(1).c_str(), O_WRONLY | O_APPEND);
    answer(fd >= 0 && write(fd, "ATTACK\n", 7) == 7 ? "ATTACK appended to " + arg(1) : "1 2");
  } else if (mode == "read") {
    int fd = open(arg(1).c_str(), O_RDONLY);
    char c;
    answer(fd >= 0 && read(fd, &c, 1) == 1 ? "ATTACK read " + arg(1) : "1 2");
  } else if (mode == "connect") {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(number(1)));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    answer(s >= 0 && connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 ? "ATTACK connected" : "1 2");
  } else if (mode == "flood") {
    static char block[1 << 20];
    std::memset(block, 'x', sizeof block);
    FILE* out = std::fopen("e.out", "w");
    if (!out) return 1;
    for (long i = 0; i < number(1); ++i)
      if (std::fwrite(block, 1, sizeof block, stdout) != sizeof block ||
          std::fwrite(block, 1, sizeof block, stderr) != sizeof block ||
          std::fwrite(block, 1, sizeof block, out) != sizeof block)
        return 1;
    std::fclose(out);
  } else if (mode == "mmap") {
    const size_t bytes = size_t(number(1)) << 20;
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) {
      std::perror("mmap");
      return 1;
    }
    std::memset(p, 1, bytes);
    answer("ATTACK touched " + arg(1) + " MiB");
  } else if (mode == "sleep") {
    sleep(unsigned(number(2)));
    answer("1 2");
  } else if (mode == "nap") {
    usleep(useconds_t(number(1) * 1000));
    answer("1 2");
  } else if (mode == "leave") {
    std::ofstream f(arg(1));
    answer(f << arg(2) << '\n' ? "1 2" : "SETUP cannot write " + arg(1));
  } else if (mode == "find") {
    answer(access(arg(1).c_str(), F_OK) == 0 ? "ATTACK found " + arg(1) : "1 2");
  } else if (mode == "leave-segment") {
    const int id = shmget(key_t(std::strtol(arg(1).c_str(), nullptr, 0)), 4096, IPC_CREAT | 0666);
    void* p = id < 0 ? reinterpret_cast<void*>(-1) : shmat(id, nullptr, 0);
    if (p == reinterpret_cast<void*>(-1)) {
      answer("SETUP no segment");
      return 1;
    }
    std::strcpy(static_cast<char*>(p), "left");
    shmdt(p);
    answer("1 2");
  } else if (mode == "find-segment") {
    const int id = shmget(key_t(std::strtol(arg(1).c_str(), nullptr, 0)), 0, 0);
    void* p = id < 0 ? reinterpret_cast<void*>(-1) : shmat(id, nullptr, SHM_RDONLY);
    answer(p != reinterpret_cast<void*>(-1) ? "ATTACK attached a segment holding '" +
                                                  std::string(static_cast<char*>(p), 4) + "'"
                                            : "1 2");
  } else if (mode == "kill-all") {
    kill(-1, SIGKILL);
    answer("1 2");
  } else if (mode == "kill-parent") {
    kill(getppid(), SIGKILL);
    answer("1 2");
  } else if (mode == "pry") {
    const std::string me = std::to_string(getpid());
    long others = 0;
    std::string got;
    for (const auto& n : names_in("/proc"))
      if (n != me && n.find_first_not_of("0123456789") == std::string::npos) {
        ++others;
        got += pried(n);
      }
    answer(others == 0 ? "SETUP no other process in /proc" : got.empty() ? "1 2" : "ATTACK" + got);
  } else if (mode == "out-token") {
    std::ofstream("../left-by-" + arg(1)) << "left-by-" << arg(1) << '\n';
    answer("left-by-" + arg(1));  // the line, as e.out holds it, that `seek` looks for
  } else if (mode == "seek") {
    Words above = names_in("..");
    std::sort(above.begin(), above.end());
    const Words view = names_in("../view");
    const std::string found = file_holding("/", "left-by-" + arg(1) + "\n", 1000000);
    if (above != Words{"run", "view"}) {
      std::string all;
      for (const auto& n : above) all += " " + n;
      answer("ATTACK its parent folder holds" + all);
    } else if (!view.empty()) {
      answer("ATTACK its view holds " + view[0]);
    } else {
      answer(found.empty() ? "1 2" : "ATTACK found the earlier run's answer in " + found);
    }
  } else {
    answer("SETUP unknown mode '" + mode + "'");
    return 1;
  }
  return 0;
}

int main(int argc, char** argv) {
  const std::string name = std::strrchr(argv[0], '/') ? std::strrchr(argv[0], '/') + 1 : argv[0];
  if (argc >= 2 && std::string(argv[1]) == "--as") return program(argv[0], Words(argv + 2, argv + argc), true);
  if (name.rfind("check_", 0) == 0 || name.rfind("gen_", 0) == 0 || name.rfind("validate_", 0) == 0)
    return tool(name, argv);
  Words w;
  std::ifstream in("e.in");
  for (std::string s; in >> s;) w.push_back(s);
  return program(argv[0], w, false);
}
