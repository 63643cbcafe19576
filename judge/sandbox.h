// Every program and tool the judge runs goes through spawn(): in a sandbox of its own where the
// machine offers one (bubblewrap: new PID, network, IPC and mount namespaces, a read-only view of the
// system and of nothing else, a writable working folder of the run's own), in a control group of its
// own that limits and measures the whole process tree (CPU time, memory, processes), and ended with
// every process it started. What the machine lacks is said once and marked in every report.
// JUDGE_SANDBOX=none in the environment turns both off, JUDGE_SANDBOX=groups bubblewrap alone, on
// purpose and so without the warning (a test whose stand-in tools log their calls to a file of the
// test's, which no sandbox lets them write; a measure of what each part costs).
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// How this machine contains runs, found at the first run.
struct Containment {
  std::string bwrap;       // bubblewrap's path; empty where it cannot run here
  int cgroup = 0;          // control groups of version 1 or 2 hold each run; 0: none usable
  std::string summary;     // "bubblewrap; control groups v1 (cpuacct, memory, pids)"
  std::string missing;     // what is missing and what stands in for it; empty when nothing is
  bool sandboxed() const { return !bwrap.empty(); }
  bool tree_limits() const { return cgroup != 0; }
};
const Containment& containment();
// "judge: runs are not sandboxed here: ..." on standard error, once per process, where anything is missing.
void say_containment_once();

// The folder every temporary file of this judge lives under (TMPDIR, else /tmp: judge.XXXXXX), made
// at its first use and removed when the judge ends, by an interrupt too.
const fs::path& scratch_root();

// A fresh folder under the scratch root, removed with all it holds when it goes out of scope.
struct TempDir {
  fs::path root;
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
};

struct SpawnOptions {
  std::vector<std::string> argv;  // argv[0] is the program's path
  fs::path work;                  // the run's writable folder and working directory (it exists); empty:
                                  // an empty folder of the run's own, whatever is left in it discarded
  std::vector<fs::path> readable; // further files or folders the run may read (a tool's arguments)
  std::vector<fs::path> writable; // further folders the run may write (a shrinker's candidates)
  fs::path stdin_path;            // empty: /dev/null
  fs::path stdout_path, stderr_path;  // files to create (outside `work`), or /dev/null
  int stdout_fd = -1, stderr_fd = -1; // >= 0: these open files instead of the paths
  double wall_seconds = 0;        // > 0: ended (the whole tree) beyond this much wall time
  double cpu_seconds = 0;         // > 0: ended beyond this much CPU time of the whole tree
  long memory_mb = 0;             // > 0: memory of the whole tree (without control groups: address space)
  long output_bytes = 0;          // > 0: no file it writes, its streams included, grows beyond this
  int processes = 64;             // processes of the tree at once (with control groups)
};

struct Spawned {
  bool timed_out = false;        // the wall clock limit ended it
  bool cpu_exceeded = false;     // it used more CPU time than its limit
  bool memory_exceeded = false;  // the tree ran out of memory at its limit (the kernel's own account)
  bool output_exceeded = false;  // a write beyond the output limit ended it (SIGXFSZ)
  bool signaled = false;
  int signal = 0;         // valid when signaled
  int exit_status = 0;    // valid when !signaled; 127 when it could not be started
  double seconds = 0;     // wall time, from the start to the end of the whole tree
  double cpu_seconds = 0; // CPU time of the program and everything it started
  long max_rss_kb = 0;    // peak memory of the tree (with control groups), else of the program
};

Spawned spawn(const SpawnOptions& o);

// The programs a run is about to use, so that the sandboxes kept for runs bind them all from their
// start (a program they lack makes one start again). Those in the build's bin folder need no saying.
void will_run(const std::vector<fs::path>& programs);

// The most runs the judge can follow at once (and so the largest -j).
inline constexpr int MOST_RUNS = 4096;

// SIGINT and SIGTERM end every run (its whole tree), remove the scratch folder and the control
// groups, then end the judge by the same signal.
void end_children_on_interrupt();
// The same on a failure of the judge's own (a fork that fails): everything it started ended and
// removed, then exit with `status`.
[[noreturn]] void abandon(int status);
