// judge stress L --floor: what a stress run's processes cost with no judge in between, the floor a
// benchmark holds the stress loop to. The same tests (the same seeds), and on each the processes a
// stress run starts: the generator, the validator once for the problem's contract and once per other
// contract among the programs, every program whose contract takes the test, in a folder of its own
// holding only its input, and the checker once per distinct answer. They run directly (posix_spawn,
// no sandbox, no control group, no limits), on -j threads, and nothing is judged or printed but a
// count.
#include "examine.h"
#include "parallel.h"
#include "tool_status.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <set>

extern char** environ;

namespace stress {
namespace {

// argv run in `cwd` with standard input and output from and to the files named (empty: /dev/null):
// its exit status, -1 when it did not exit.
int run_direct(const std::vector<std::string>& argv, const fs::path& cwd, const fs::path& in, const fs::path& out) {
  posix_spawn_file_actions_t a;
  posix_spawn_file_actions_init(&a);
  posix_spawn_file_actions_addopen(&a, 0, in.empty() ? "/dev/null" : in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&a, 1, out.empty() ? "/dev/null" : out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&a, 2, "/dev/null", O_WRONLY, 0);
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&a, cwd.c_str());
  std::vector<char*> args;
  for (const auto& s : argv) args.push_back(const_cast<char*>(s.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  const int failed = posix_spawn(&pid, args[0], &a, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&a);
  if (failed) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int run_floor(const StressOptions& o) {
  const std::string L(1, o.problem);
  const fs::path gen = o.tools_dir / ("gen_" + L), validate = o.tools_dir / ("validate_" + L),
                 check = o.tools_dir / ("check_" + L);
  std::vector<const Deliverable*> programs;
  for (const auto& d : DELIVERABLES)
    if (d.problem == o.problem && (o.deliverable.empty() || o.deliverable == d.name || &d == reference_of(o.problem)) &&
        access((o.bin_dir / d.name).c_str(), X_OK) == 0)
      programs.push_back(&d);
  // One validator call per contract: the problem's own, then each other one with the first program
  // that holds it.
  std::map<std::string, std::string> contracts;  // key -> a program holding it
  const std::string own = contract_key(o.problem, "");
  for (const Deliverable* d : programs)
    if (const std::string key = contract_key(o.problem, d->name); key != own) contracts.emplace(key, d->name);
  std::vector<int> tests;
  for (int i = o.shard - 1; i < o.count; i += o.shards) tests.push_back(i);
  std::atomic<long> processes{0};
  auto job = [&](size_t k) {
    const int i = tests[k];
    const uint64_t seed = test_seed(o.seed, i);
    TempDir dir;
    const fs::path test = dir.root / "test";
    std::vector<std::string> g{gen.string()};
    for (const auto& a : generator_args(seed, o.sizes[size_t(i) % o.sizes.size()], o.deliverable)) g.push_back(a);
    run_direct(g, "", "", test);
    long n = 2;
    if (run_direct({validate.string(), test.string()}, "", "", "") != tool_status::VALID) return void(processes += n - 1);
    std::map<std::string, bool> within{{own, true}};
    for (const auto& [key, name] : contracts)
      ++n, within[key] = run_direct({validate.string(), test.string(), name}, "", "", "") == tool_status::VALID;
    const std::string input = read_file(test).value_or("");
    std::set<ContentKey> answers;
    for (size_t p = 0; p < programs.size(); ++p) {
      const Deliverable& d = *programs[p];
      if (!within[contract_key(o.problem, d.name)]) continue;
      const fs::path work = dir.root / std::to_string(p);
      fs::create_directory(work);
      const fs::path in = work / (L + ".in"), out = work / (L + ".out"), console = dir.root / (std::to_string(p) + ".stdout");
      write_file(in, input);
      ++n;
      run_direct({(o.bin_dir / d.name).string()}, work, d.io == Io::Console ? in : fs::path(),
                 d.io == Io::Console ? console : fs::path());
      const fs::path answer = d.io == Io::Console ? console : out;
      ContentKey raw, normalized;
      content_keys(answer, raw, normalized);
      if (answers.insert(raw).second) ++n, run_direct({check.string(), test.string(), answer.string()}, "", "", "");
    }
    processes += n;
  };
  run_parallel(tests.size(), o.jobs > 0 ? o.jobs : default_jobs(), job, [](size_t) {});
  std::printf("floor %s: %zu tests, %ld processes\n", L.c_str(), tests.size(), processes.load());
  return 0;
}

}  // namespace stress
