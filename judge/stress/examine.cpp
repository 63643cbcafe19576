// The tools' calls, a program's answer and its examination on one generated test.
#include "examine.h"

#include "tool_status.h"

#include <unistd.h>

namespace stress {

// The generator's seed for test `index` of the run seeded `seed`: two splitmix64 steps, so that the
// tests of runs with different seeds are unrelated (the old S + i gave runs S and S + 1 all tests but
// one in common), and the tests of one run are too.
uint64_t mix(uint64_t z) {
  z += 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
uint64_t test_seed(uint64_t seed, int index) { return mix(mix(seed) + uint64_t(index)); }

// The generator's arguments for one test: its seed, its size, and the program whose contract it
// must keep to when the run names one (--deliverable).
std::vector<std::string> generator_args(uint64_t seed, const std::string& size, const std::string& deliverable) {
  std::vector<std::string> args{std::to_string(seed), size};
  if (!deliverable.empty()) args.push_back(deliverable);
  return args;
}

// "gen_e 1234 small e_op_tree": the command that writes one test alone.
std::string generator_call(const std::string& letter, uint64_t seed, const std::string& size,
                           const std::string& deliverable) {
  return tool_call("gen_" + letter, generator_args(seed, size, deliverable));
}

// Line ends and final line feeds aside, so that programs that differ only there compare equal.
std::string normalized(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i)
    if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) r += s[i];
  while (!r.empty() && r.back() == '\n') r.pop_back();
  return r;
}

std::string first_line(const std::string& s) {
  std::string line = s.substr(0, s.find('\n'));
  return line.empty() ? "(no reason given)" : line;
}

ToolRun checked_tool(const Tools& t, const fs::path& tool, const std::vector<std::string>& args, int highest_status,
                     const std::vector<fs::path>& writable) {
  ToolRun r = run_tool(tool, args, t.limit, writable);
  if (r.status < 0 || r.status > highest_status) {
    std::string how = r.timed_out ? tool_timeout(t.limit)
                      : !r.limit.empty() ? r.limit
                      : r.status < 0 ? "crashed or could not start"
                                     : "exited with status " + std::to_string(r.status);
    throw ToolFailure{tool_call(tool, args) + " " + how + (r.out.empty() ? "" : ": " + show(r.out.substr(0, r.out.find('\n'))))};
  }
  return r;
}

Test::Test(std::string bytes) : text(std::move(bytes)), folder(std::make_shared<TempDir>()), file(folder->root / "test") {
  write_file(file, text);
}

// The contract a validator call holds the test to: a program's capacities and budget, or the
// problem's own (budget 0) for an empty name; equal keys, equal verdicts.
std::string contract_key(char problem, const std::string& deliverable) {
  if (deliverable.empty()) return "0 " + std::string(problem_of(problem).contract);
  for (const auto& d : DELIVERABLES)
    if (d.problem == problem && deliverable == d.name) return std::to_string(d.budget_ms) + " " + d.contract;
  return "? " + deliverable;  // not a program of the problem: the validator says so
}

Checked validate(const Tools& t, Test& test, const std::string& deliverable) {
  const std::string key = contract_key(t.problem, deliverable);
  auto known = test.within.find(key);
  // The problem's own message names no program: one found for a program does not stand in for it.
  if (known != test.within.end() && !(deliverable.empty() && known->second.named)) return known->second.checked;
  std::vector<std::string> args{test.file.string()};
  if (!deliverable.empty()) args.push_back(deliverable);
  ToolRun r = checked_tool(t, t.validate, args, tool_status::OUTSIDE);
  Checked c{r.status, first_line(r.out)};
  test.within[key] = {c, !deliverable.empty()};
  return c;
}

Checked check(const Tools& t, const Test& test, const fs::path& output) {
  ToolRun r = checked_tool(t, t.check, {test.file.string(), output.string()}, tool_status::UNDECIDED);
  return {r.status, first_line(r.out)};
}

// The program within its problem's limits (an exhaustive one within its larger CPU time; --limit
// replaces the CPU time of every program).
Answer answer(const Deliverable& d, const std::string& test, const StressOptions& o) {
  const Limits l = problem_limits(d, o.limit);
  Run r = run_program(o.bin_dir / d.name, d, test, l);
  Answer a;
  a.folder = r.folder;
  a.output = r.output.value_or(r.folder->root / "no_output");
  if (!r.output) write_file(a.output, "");  // no output file: the empty answer
  content_keys(a.output, a.key, a.normalized_key);
  a.cpu_seconds = r.cpu_seconds, a.wall_seconds = r.seconds, a.max_rss_kb = r.max_rss_kb;
  if (LimitVerdict v = limit_verdict(r, l); !v.word.empty()) a.word = v.word, a.crash = v.detail;
  else if (r.signaled || r.exit_status != 0) a.word = "CRASH", a.crash = describe_exit(r);
  else if (!r.output_refused.empty()) a.word = "WRONG", a.crash = r.output_refused;
  return a;
}

// ref_answer: the reference's answer when the caller has already run it, on a test it has found
// within the reference's contract.
Examination examine(const Deliverable& d, const Deliverable& ref, Test& test,
                    const StressOptions& o, const Tools& t, const Answer* ref_answer,
                    Verdicts& verdicts) {
  Examination e;
  if ((&d != &ref && validate(t, test, d.name).status != tool_status::VALID) ||
      (!ref_answer && validate(t, test, ref.name).status != tool_status::VALID)) {
    e.outside = true;
    return e;
  }
  e.ref = ref_answer ? *ref_answer : answer(ref, test.text, o);
  e.own = &d == &ref ? e.ref : answer(d, test.text, o);
  if (!e.own.crash.empty()) {
    e.failure = e.own.crash, e.kind = 'c';
    return e;
  }
  e.identical = e.ref.crash.empty() && e.own.normalized_key == e.ref.normalized_key;
  auto known = verdicts.find(e.own.key);
  if (known == verdicts.end()) known = verdicts.emplace(e.own.key, check(t, test, e.own.output)).first;
  const Checked& c = known->second;
  e.verdict = c.status == tool_status::ACCEPTED ? 0 : c.status == tool_status::REJECTED ? 1 : 2;
  switch (d.expect) {
    case Expect::Reference:
    case Expect::Correct:
      if (e.verdict == 1) e.failure = "checker: " + c.message, e.kind = 'r';
      break;
    case Expect::Identical:
      if (e.ref.crash.empty() && !e.identical) {
        const fs::path expected = e.own.folder->root / "expected.normalized", got = e.own.folder->root / "got.normalized";
        write_normalized(e.ref.output, expected), write_normalized(e.own.output, got);
        e.failure = "differs from " + std::string(ref.name) + ": " + first_difference(Bytes(expected), Bytes(got)),
        e.kind = 'd';
      }
      break;
    case Expect::ReferenceMayMiss:
    case Expect::ByDesign: break;
  }
  return e;
}

const Deliverable* reference_of(char problem) {
  for (const auto& d : DELIVERABLES)
    if (d.problem == problem && (d.expect == Expect::Reference || d.expect == Expect::ReferenceMayMiss))
      return &d;
  return nullptr;
}

// The expected output for a shrunk case: the first answer the checker accepts, the reference's
// first, then the other programs' in the table's order; "" with the reason in why when none is.
std::string accepted_output(const Deliverable& ref, Test& test, const StressOptions& o,
                            const Tools& t, std::string& why) {
  std::vector<const Deliverable*> order{&ref};
  for (const auto& d : DELIVERABLES)
    if (d.problem == ref.problem && &d != &ref) order.push_back(&d);
  why = "no program's answer was accepted by the checker";
  for (const Deliverable* d : order) {
    if (access((o.bin_dir / d->name).c_str(), X_OK) != 0 || validate(t, test, d->name).status != tool_status::VALID) continue;
    Answer a = answer(*d, test.text, o);
    if (!a.crash.empty()) continue;
    Checked c = check(t, test, a.output);
    if (c.status == tool_status::ACCEPTED) {
      why = std::string("the answer of ") + d->name + ", which the checker accepted";
      const std::string out = read_head(a.output, size_t(1) << 30);  // a shrunk test's answer: small
      return d->line_end == LineEnd::CRLF ? normalized(out) + (out.empty() ? "" : "\n") : out;
    }
    if (c.status == tool_status::UNDECIDED) why = "the checker cannot decide this test (" + c.message + ")";
  }
  return "";
}

}  // namespace stress
