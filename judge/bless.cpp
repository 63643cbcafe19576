// judge bless: an expected output from a program's answer, written only once the problem's checker
// has accepted that answer, and a line in the case's note saying by which program and at which
// commit of the source. A wrong answer, one the checker cannot decide and a run that fails are
// refused with the reason, and nothing is written.
#include "bless.h"
#include "command.h"
#include "lint.h"
#include "parallel.h"

#include "source_commit.h"
#include "tool_status.h"

#include <cstdio>

namespace {

// The program whose answer stands for the problem's: its reference.
const Deliverable* reference_of(char problem) {
  for (const auto& d : DELIVERABLES)
    if (d.problem == problem && (d.expect == Expect::Reference || d.expect == Expect::ReferenceMayMiss)) return &d;
  return nullptr;
}

// Empty when written (or already there); else why not.
std::string bless_one(const BlessOptions& o, const Case& c, const Deliverable& d, std::string& what) {
  if (!fs::exists(c.dir / "note")) return "no note: write why the case exists first";
  // A file that is not a regular one, or a limit or status out of its form (judge lint says the same).
  if (const auto mistakes = case_file_mistakes(c.dir); !mistakes.empty()) return mistakes[0];
  if (!applies(c, d)) return "the case does not run on " + std::string(d.name) + " (its only or skip)";
  const auto input = read_file(c.dir / "in");
  if (!input) return "no input (in): the checker has no test to judge the answer on";
  if (auto s = expectation(c, "status", d); s && !words(*s).empty() && words(*s)[0] != "0")
    return "the case expects status " + words(*s)[0] + ": only an answer of a run that ends with status 0 is blessed";
  const fs::path binary = o.bin_dir / d.name;
  if (access(binary.c_str(), X_OK) != 0) return "no program " + binary.string();

  const Limits limits = case_limits(c, d);
  const Run run = run_program(binary, d, input, limits);
  if (run.timed_out) return std::string(d.name) + " ran out of time";
  if (run.memory_exceeded) return std::string(d.name) + " went past the memory limit";
  if (run.output_exceeded) return std::string(d.name) + " wrote past the output limit";
  if (run.signaled || run.exit_status != 0) return std::string(d.name) + " ended with " + describe_exit(run);
  if (!run.output)
    return std::string(d.name) + (run.output_refused.empty() ? " wrote no output file" : ": " + run.output_refused);

  // Case files hold LF line ends; a program that writes CR LF has its line ends read back as LF.
  std::string answer = *output_text(run);
  if (d.line_end == LineEnd::CRLF) {
    std::string lf;
    for (size_t i = 0; i < answer.size(); ++i)
      if (!(answer[i] == '\r' && i + 1 < answer.size() && answer[i + 1] == '\n')) lf += answer[i];
    if (to_crlf(lf) != answer) return std::string(d.name) + "'s answer has a line end that is not CR LF";
    answer = lf;
  }

  const std::string checker = "check_" + std::string(1, d.problem);
  const ToolRun r = check_answer(o.tools_dir, c, *run.output);
  const std::string reason = show(r.out.substr(0, r.out.find('\n')));
  if (r.status == tool_status::REJECTED) return checker + " rejects the answer of " + d.name + ": " + reason;
  // The checker is the only independent judge of the answer here: without its word nothing is written.
  if (r.status == tool_status::UNDECIDED)
    return checker + " gives no verdict on the answer of " + d.name + (reason.empty() ? "" : ": " + reason);
  if (r.status != tool_status::ACCEPTED) return checker + " failed" + (reason.empty() ? "" : ": " + reason);

  const std::string file = o.program ? "out." + std::string(d.name) : "out";
  if (read_file(c.dir / file) == answer) {
    what = file + " already holds the answer of " + d.name + ", accepted by " + checker;
    return "";
  }
  const bool replaced = fs::exists(c.dir / file);
  write_file(c.dir / file, answer);
  const SourceCommit commit = source_commit();
  std::string note = read_file(c.dir / "note").value_or("");
  if (!note.empty() && note.back() != '\n') note += '\n';
  note += file + " blessed: the answer of " + d.name + ", accepted by " + checker + ", at commit " + commit.hash +
          (commit.dirty ? " with uncommitted changes" : "") + ".\n";
  write_file(c.dir / "note", note);
  what = (replaced ? "replaced " : "wrote ") + file + ": the answer of " + d.name + ", accepted by " + checker;
  return "";
}

}  // namespace

int run_bless(const BlessOptions& o) {
  std::string problems;
  for (const auto& [letter, dir] : case_folders(o.cases_dir))
    if (letter.size() == 1 && reference_of(letter[0]) && (!o.program || o.program->problem == letter[0]))
      problems += letter;
  const std::vector<Case> cases = find_cases(o.cases_dir, problems, o.patterns);
  if (cases.empty()) {
    std::string patterns;
    for (const auto& p : o.patterns) patterns += " " + p;
    std::fprintf(stderr, "judge: bless: no case in %s matches%s (cases are named letter/name)\n", o.cases_dir.c_str(),
                 patterns.c_str());
    return 2;
  }
  // The package's own cases are worked out by hand, never from a program's answer.
  for (const Case& c : cases) {
    std::error_code ec;
    const fs::path own = fs::weakly_canonical(problem_of(c.name[0]).cases, ec);
    const fs::path dir = fs::weakly_canonical(c.dir, ec);
    if (!own.empty() && dir.string().rfind(own.string() + "/", 0) == 0) {
      std::fprintf(stderr, "judge: bless: %s is one of the package's own cases, whose answers are written by hand\n",
                   c.dir.c_str());
      return 2;
    }
  }
  int refused = 0;
  for (const Case& c : cases) {
    const Deliverable* d = o.program ? o.program : reference_of(c.name[0]);
    std::string what;
    const std::string why = bless_one(o, c, *d, what);
    if (why.empty()) {
      std::printf("%s: %s\n", c.name.c_str(), what.c_str());
    } else {
      std::fprintf(stderr, "judge: bless %s: refused, %s\n", c.name.c_str(), why.c_str());
      ++refused;
    }
  }
  std::fflush(stdout);
  return refused ? 1 : 0;
}

static const char BLESS_USAGE[] =
    "usage: judge bless CASE... [options]\n"
    "Runs the problem's reference on each case's in and, once the problem's checker accepts the answer,\n"
    "writes it as the case's out, with a line in its note naming the program and the source commit.\n"
    "A CASE is a name, L/NAME, or a glob of either, as --case takes them.\n"
    "  --cases DIR            the case tree DIR/<letter>/<case>/ (needed: the package's own cases are\n"
    "                         written by hand)\n"
    "  --program NAME         that program's answer, written as out.NAME (a program that differs on purpose)\n"
    "  --bin DIR              the programs (default: this judge's folder)\n"
    "  --tools DIR            the checkers (default: this judge's folder)\n";

int bless_main(const std::vector<std::string>& args) {
  CommandLine c(args, 1, {"--cases=", "--program=", "--bin=", "--tools="}, BLESS_USAGE, "judge bless");
  if (c.positional().empty()) c.fail("judge bless takes one or more cases (names, letter/name forms or globs)");
  if (!c.has("--cases"))
    c.fail("judge bless writes only a case tree kept elsewhere (--cases DIR): the package's own cases are written by hand");
  BlessOptions o;
  o.cases_dir = c.text("--cases");
  if (!fs::is_directory(o.cases_dir)) c.fail("no directory " + o.cases_dir.string());
  o.patterns = c.positional();
  if (c.has("--program")) {
    const std::string name = deliverable_name(c, c.text("--program"), "");
    for (const auto& d : DELIVERABLES)
      if (name == d.name) o.program = &d;
  }
  o.bin_dir = fs::absolute(c.text("--bin", own_directory().string()));
  o.tools_dir = fs::absolute(c.text("--tools", own_directory().string()));
  return run_bless(o);
}
