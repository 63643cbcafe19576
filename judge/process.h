// Running one program in a fresh directory, and the file and text helpers the judge's modes share.
#pragma once
#include "registry.h"
#include "sandbox.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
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
// Running one deliverable (every run goes through spawn(), in sandbox.h)

// What the judge keeps of a run's standard error in memory: its start (the verdict shows its first
// line, the robust mode looks for a sanitizer's report); the whole stays in its file.
inline constexpr size_t ERROR_HEAD_BYTES = 64 << 10;

// At most `most` bytes of a file from its start ("" when it cannot be read).
inline std::string read_head(const fs::path& p, size_t most) {
  std::string r;
  const int fd = open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return r;
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) r.reserve(std::min(most, size_t(st.st_size)));
  char buf[1 << 16];
  for (ssize_t n; r.size() < most && (n = read(fd, buf, std::min(sizeof buf, most - r.size()))) > 0;)
    r.append(buf, size_t(n));
  close(fd);
  return r;
}

struct Run {
  bool timed_out = false;        // out of time: its CPU limit, or the wall clock backstop
  bool memory_exceeded = false;  // ran out of memory at the limit
  bool output_exceeded = false;  // it wrote beyond the output limit
  int exit_status = 0;    // valid when !signaled
  int signal = 0;         // valid when signaled
  bool signaled = false;
  double seconds = 0;      // wall time
  double cpu_seconds = 0;  // user and system time of the whole tree
  long max_rss_kb = 0;     // peak memory (the tree's where control groups measure it)
  // The answer: the output file or standard output, in the run's folder, kept while the Run is; none
  // when the program wrote no output file. An output file that is not a plain file of its own (a link,
  // a FIFO, a device, a folder) is never read: output_refused then says what it was.
  std::optional<fs::path> output;
  std::string output_refused;
  std::string error;       // the start of standard error (ERROR_HEAD_BYTES)
  fs::path error_file;     // all of it
  std::shared_ptr<TempDir> folder;  // holds the files above
};

// The answer's bytes (at most `most`), for what must hold it whole: a small case's expectation, a bless.
inline std::optional<std::string> output_text(const Run& r, size_t most = size_t(1) << 30) {
  if (!r.output) return std::nullopt;
  return read_head(*r.output, most);
}

// What one run may use. cpu_seconds > 0 limits CPU time, and the wall clock then ends a run that
// waits instead of computing at 3 x cpu_seconds + 10 s, a backstop loose enough that a loaded
// machine does not turn a run within its CPU time into TIME.
struct Limits {
  double cpu_seconds = 0;  // 0: no limit at all, not even of the wall clock
  long memory_mb = 0;      // memory of the whole tree; 0: none
  long output_bytes = 0;   // 0: none
};

inline double wall_backstop(double cpu_seconds) { return 3 * cpu_seconds + 10; }

// The bytes a run wrote into its folder: every file but its input (its size as given), without
// following links.
inline uintmax_t written_bytes(const fs::path& work, const fs::path& input, uintmax_t input_bytes) {
  uintmax_t total = 0;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(work, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    std::error_code e;
    if (!it->is_symlink(e) && it->is_regular_file(e)) {
      const uintmax_t size = it->file_size(e);
      total += it->path() == input ? (size > input_bytes ? size - input_bytes : 0) : size;
    }
  }
  return total;
}

// The output file, if it is a plain file of the run's own, moved out of the run's reach; else the
// reason it is not taken. Opened without following links and without waiting on a FIFO.
inline std::optional<fs::path> take_output(const fs::path& file, const fs::path& kept, std::string& refused) {
  const int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) refused = file.filename().string() + " is not a regular file (" +
                                   (errno == ELOOP ? std::string("a symbolic link") : std::strerror(errno)) + ")";
    return std::nullopt;
  }
  struct stat st;
  const bool plain = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
  close(fd);
  if (!plain) {
    refused = file.filename().string() + " is not a regular file (" +
              (S_ISFIFO(st.st_mode) ? "a FIFO" : S_ISDIR(st.st_mode) ? "a folder" : S_ISREG(st.st_mode) ? "a hard link"
                                                                                                 : "a device or socket") +
              ")";
    return std::nullopt;
  }
  if (rename(file.c_str(), kept.c_str()) != 0) {
    refused = file.filename().string() + " cannot be taken: " + std::strerror(errno);
    return std::nullopt;
  }
  return kept;
}

// The deliverable in a fresh directory holding only <letter>.in (the console build also gets it on
// standard input), in its sandbox, within its limits.
// keep_stderr false: standard error is discarded, unread (a program's trace then costs what it costs
// where a contest system keeps no copy of it, not the writes to a file the judge reads back).
inline Run run_program(const fs::path& binary, const Deliverable& d, const std::optional<std::string>& input,
                       const Limits& limits, bool keep_stderr = true) {
  Run run;
  run.folder = std::make_shared<TempDir>();
  const fs::path root = run.folder->root, work = root / "work";
  fs::create_directory(work);
  const std::string letter(1, d.problem);
  const fs::path in = work / (letter + ".in");
  if (input) write_file(in, *input);
  SpawnOptions o;
  o.argv = {binary.string()};
  o.work = work;
  if (d.io == Io::Console && input) o.stdin_path = in;
  o.stdout_path = root / "stdout";
  o.stderr_path = keep_stderr ? root / "stderr" : fs::path("/dev/null");
  o.cpu_seconds = limits.cpu_seconds;
  o.wall_seconds = limits.cpu_seconds > 0 ? wall_backstop(limits.cpu_seconds) : 0;
  o.memory_mb = limits.memory_mb;
  o.output_bytes = limits.output_bytes;
  Spawned s = spawn(o);
  run.timed_out = s.timed_out || s.cpu_exceeded, run.signaled = s.signaled, run.signal = s.signal;
  run.output_exceeded = s.output_exceeded;
  run.memory_exceeded = s.memory_exceeded ||
                        (!containment().tree_limits() && limits.memory_mb > 0 && s.max_rss_kb > limits.memory_mb * 1024);
  run.exit_status = s.exit_status, run.seconds = s.seconds, run.cpu_seconds = s.cpu_seconds;
  run.max_rss_kb = s.max_rss_kb;
  if (d.io == Io::Console) run.output = o.stdout_path;
  else run.output = take_output(work / (letter + ".out"), root / "output", run.output_refused);
  // The files it wrote in its folder count together; each standard stream is held to the limit alone.
  const uintmax_t written = written_bytes(work, in, input ? input->size() : 0);
  if (limits.output_bytes > 0 && written > uintmax_t(limits.output_bytes)) run.output_exceeded = true;
  if (keep_stderr) run.error = read_head(o.stderr_path, ERROR_HEAD_BYTES), run.error_file = o.stderr_path;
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

// Bytes compared where they lie, in memory or in a file, so that an answer is never read whole.
struct Bytes {
  const std::string* text = nullptr;
  int fd = -1;
  uint64_t size = 0;
  explicit Bytes(const std::string& t) : text(&t), size(t.size()) {}
  explicit Bytes(const fs::path& p) : fd(open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)) {
    struct stat st;
    if (fd >= 0 && fstat(fd, &st) == 0) size = uint64_t(st.st_size);
  }
  ~Bytes() {
    if (fd >= 0) close(fd);
  }
  Bytes(const Bytes&) = delete;
  Bytes& operator=(const Bytes&) = delete;
  size_t read_at(uint64_t at, char* buf, size_t n) const {
    if (at >= size) return 0;
    n = size_t(std::min<uint64_t>(n, size - at));
    if (text) return std::memcpy(buf, text->data() + at, n), n;
    const ssize_t got = fd >= 0 ? pread(fd, buf, n, off_t(at)) : 0;
    return got > 0 ? size_t(got) : 0;
  }
  // Line `from`'s start to its line feed (included), at most 128 bytes: enough for show().
  std::string line_at(uint64_t from) const {
    char buf[128];
    const size_t n = read_at(from, buf, sizeof buf);
    std::string r(buf, n);
    const size_t nl = r.find('\n');
    return nl == std::string::npos ? r : r.substr(0, nl + 1);
  }
};

// Empty when equal; otherwise "line N: expected '...' got '...'". Both are read side by side in
// blocks: the first byte that differs gives the line, the lines before it being the same.
inline std::string first_difference(const Bytes& expected, const Bytes& actual) {
  static thread_local char e[1 << 16], a[1 << 16];
  uint64_t at = 0, line_start = 0, line = 0;
  for (;;) {
    const size_t ne = expected.read_at(at, e, sizeof e), na = actual.read_at(at, a, sizeof a);
    const size_t n = std::min(ne, na);
    size_t i = 0;
    while (i < n && e[i] == a[i]) {
      if (e[i] == '\n') ++line, line_start = at + i + 1;
      ++i;
    }
    if (i < n || ne != na) { at += i; break; }
    if (n == 0) return "";
    at += n;
  }
  std::string r = "line " + std::to_string(line + 1) + ": expected ";
  r += line_start < expected.size ? "'" + show(expected.line_at(line_start)) + "'" : "end of output";
  r += " got ";
  r += line_start < actual.size ? "'" + show(actual.line_at(line_start)) + "'" : "end of output";
  return r;
}

inline std::string first_difference(const std::string& expected, const fs::path& actual) {
  return first_difference(Bytes(expected), Bytes(actual));
}

// Bytes with line ends and final line feeds aside, fed one at a time: a carriage return before a line
// feed dropped, the line feeds at the end dropped; what is kept goes to emit(char) in order.
template <class Emit>
struct Normalizer {
  Emit emit;
  bool cr = false;
  uint64_t newlines = 0;
  void content(char c) {
    for (; newlines > 0; --newlines) emit('\n');
    emit(c);
  }
  void feed(char c) {
    if (cr) {
      cr = false;
      if (c != '\n') content('\r');
    }
    if (c == '\r') cr = true;
    else if (c == '\n') ++newlines;
    else content(c);
  }
  void finish() {
    if (cr) content('\r'), cr = false;
  }
};

// Every byte of a file, in order, to each(char).
template <class Each>
void each_byte(const fs::path& p, Each each) {
  Bytes b(p);
  static thread_local char buf[1 << 16];
  for (uint64_t at = 0;;) {
    const size_t n = b.read_at(at, buf, sizeof buf);
    if (n == 0) break;
    at += n;
    for (size_t i = 0; i < n; ++i) each(buf[i]);
  }
}

// Two 64-bit FNV-1a hashes of different seeds, with the length: equal contents give equal keys, and
// different ones a different key but with odds of about 2^-128.
struct ContentKey {
  uint64_t size = 0, h1 = 0xcbf29ce484222325ull, h2 = 0x84222325cbf29ce4ull;
  void add(char c) {
    ++size;
    h1 = (h1 ^ (unsigned char)c) * 0x100000001b3ull;
    h2 = (h2 ^ (unsigned char)c) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull;
  }
  auto operator<=>(const ContentKey&) const = default;
};

// A file's key as it is (raw) and with line ends and final line feeds aside (normalized), in one read.
inline void content_keys(const fs::path& p, ContentKey& raw, ContentKey& normalized) {
  raw = normalized = ContentKey{};
  auto add = [&](char c) { normalized.add(c); };
  Normalizer<decltype(add)> n{add};
  each_byte(p, [&](char c) { raw.add(c), n.feed(c); });
  n.finish();
}

// The normalized bytes of `from`, with one final line feed, written to `to`.
inline void write_normalized(const fs::path& from, const fs::path& to) {
  std::FILE* f = std::fopen(to.c_str(), "wb");
  if (!f) return;
  auto put = [&](char c) { std::fputc(c, f); };
  Normalizer<decltype(put)> n{put};
  each_byte(from, [&](char c) { n.feed(c); });
  n.finish();
  std::fputc('\n', f);
  std::fclose(f);
}

inline std::string describe_exit(const Run& r) {
  return r.signaled ? "signal " + std::to_string(r.signal) + " (" + strsignal(r.signal) + ")"
                    : "status " + std::to_string(r.exit_status);
}

// A tool run: a binary with arguments, standard output captured, in a sandbox of its own with limits
// of its own (CPU and wall time, memory, output), so that a generator, validator, checker or shrinker
// that blocks (a sleep, a read that never ends), spins, grows or writes without end is caught at once
// rather than by a program's backstop. It may read the paths among its arguments, and write only in
// its own working folder and the folders it is given.
struct ToolRun {
  int status = -1;  // exit status, or -1 when killed by a signal, out of a limit, or not executable
  bool timed_out = false;
  std::string limit;  // with status -1: the limit that ended it ("2048 MiB of memory"), or empty
  std::string out;
};

// The default wall-clock (and CPU) limit of one tool run: the slowest honest tool run measured,
// shrink_e writing its candidates of a large test, took 0.9 s (3 tests at once), the slowest checker
// 0.4 s; 5 s leaves room for a loaded machine, ten times that for the sanitizer build, whose tools run
// slower.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr double TOOL_LIMIT_SECONDS = 50;
inline constexpr long TOOL_MEMORY_MIB = 0;  // the sanitizer's reserved address space: no limit there
#else
inline constexpr double TOOL_LIMIT_SECONDS = 5;
inline constexpr long TOOL_MEMORY_MIB = 2048;
#endif
// A tool's standard output (a generated test, a checker's line) and any file it writes: six times the
// largest generated test (a's long_chain, 10.7 MB), and what the judge may hold of one tool run.
inline constexpr long TOOL_OUTPUT_MIB = 64;

// At most `most` bytes of an open file from its start.
inline std::string read_head(int fd, size_t most) {
  std::string r;
  char buf[1 << 16];
  for (ssize_t n; r.size() < most && (n = pread(fd, buf, std::min(sizeof buf, most - r.size()), off_t(r.size()))) > 0;)
    r.append(buf, size_t(n));
  return r;
}

// A tool's standard streams are files in memory (a tool's own, so a test's generator writes its test
// without a file to make and remove), closed when the run is read.
struct MemoryFile {
  int fd = memfd_create("judge-tool-stream", MFD_CLOEXEC);
  ~MemoryFile() {
    if (fd >= 0) close(fd);
  }
  MemoryFile() = default;
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
};

inline ToolRun run_tool(const fs::path& binary, const std::vector<std::string>& args,
                        double limit_seconds = TOOL_LIMIT_SECONDS, const std::vector<fs::path>& writable = {}) {
  SpawnOptions o;
  o.argv = {binary.string()};
  // An argument that names a path (it holds a '/') and exists is what the tool may read; it runs in a
  // folder of its own, so a relative one is made absolute.
  for (const auto& a : args) {
    std::error_code ec;
    if (a.find('/') != std::string::npos && fs::exists(a, ec)) {
      const fs::path p = fs::absolute(a, ec);
      o.argv.push_back(p.string());
      o.readable.push_back(p);
    } else {
      o.argv.push_back(a);
    }
  }
  o.writable = writable;
  MemoryFile out, errors;
  if (out.fd < 0 || errors.fd < 0) {
    std::fprintf(stderr, "judge: cannot make a tool's streams: %s\n", std::strerror(errno));
    abandon(2);
  }
  o.stdout_fd = out.fd, o.stderr_fd = errors.fd;
  o.wall_seconds = limit_seconds, o.cpu_seconds = limit_seconds;
  o.memory_mb = TOOL_MEMORY_MIB, o.output_bytes = TOOL_OUTPUT_MIB << 20;
  Spawned s = spawn(o);
  const std::string err = read_head(errors.fd, ERROR_HEAD_BYTES);
  if (!err.empty()) std::fputs(err.c_str(), stderr);  // a tool's own complaint stays visible
  ToolRun r;
  r.timed_out = s.timed_out || s.cpu_exceeded;
  char buf[96] = "";
  if (s.memory_exceeded) std::snprintf(buf, sizeof buf, "ran out of memory at the tool limit of %ld MiB", TOOL_MEMORY_MIB);
  else if (s.output_exceeded) std::snprintf(buf, sizeof buf, "wrote more than the tool limit of %ld MiB", TOOL_OUTPUT_MIB);
  r.limit = buf;
  const bool failed = s.signaled || r.timed_out || s.memory_exceeded || s.output_exceeded || s.exit_status == 127;
  r.status = failed ? -1 : s.exit_status;
  // A tool that failed is shown by the start of what it wrote, never all of it.
  r.out = read_head(out.fd, failed ? ERROR_HEAD_BYTES : size_t(TOOL_OUTPUT_MIB) << 20);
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

// Why a run is MEMORY, or "". Where a control group holds the run, the kernel's own account says it:
// the tree ran out of memory at the limit. Elsewhere the address space stands in for the limit, and
// a run that failed with a message of an allocation refused (in any case) is taken as one.
inline std::string memory_detail(const Run& r, const Limits& l) {
  char buf[200];
  if (r.memory_exceeded) {
    if (containment().tree_limits())
      std::snprintf(buf, sizeof buf, "out of memory at the limit of %ld MiB (the whole process tree)", l.memory_mb);
    else
      std::snprintf(buf, sizeof buf, "peak %.0f MiB, over the limit of %ld MiB", r.max_rss_kb / 1024.0, l.memory_mb);
    return buf;
  }
  if (containment().tree_limits() || l.memory_mb <= 0 || !(r.signaled || r.exit_status != 0)) return "";
  std::string err = r.error;
  for (char& c : err) c = char(std::tolower((unsigned char)c));
  if (err.find("cannot allocate memory") == std::string::npos && err.find("bad_alloc") == std::string::npos) return "";
  std::snprintf(buf, sizeof buf, "%s for want of memory within the limit of %ld MiB", describe_exit(r).c_str(), l.memory_mb);
  return buf;
}

// What a run within limits l did wrong as to those limits: {"OUTPUT", why}, {"TIME", why} or
// {"MEMORY", why} (past the peak, or failed for want of memory within the limit); {"", ""} when it
// kept within them.
struct LimitVerdict {
  std::string word, detail;
};

inline LimitVerdict limit_verdict(const Run& r, const Limits& l) {
  char buf[200];
  if (r.output_exceeded) {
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
  if (std::string m = memory_detail(r, l); !m.empty()) return {"MEMORY", m};
  return {"", ""};
}
