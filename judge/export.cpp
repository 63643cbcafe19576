// judge export [LETTER...] --out DIR [--bin DIR] [-j N]: each problem as a contest package in the
// open problem package format (version 2023-07-draft), DIR/<letter>/, and the same files in
// DIR/<letter>.zip with problem.yaml at its root, which contest systems import as it is:
//
//   problem.yaml, .timelimit   name, a uuid derived from the letter and the name, the limits
//   statement/problem.en.tex    the problem's statement, its @key@ placeholders filled from the manifest
//   data/sample/, data/secret/  <test>.in, .ans, .desc: the sample cases (cases/sample*), then the
//                               bundled cases every program runs inside the contract, and the
//                               generator's named tests that lie inside every program's contract
//   data/testdata.yaml          where the answer is judged by its bytes: exact comparison
//   output_validator/           where the checker judges: check_<letter> on the format's command line
//   input_validators/<name>/    validate_<letter> on standard input
//   submissions/<verdict>/      every program as one source, sorted by its verdict on the tests
//
// A test's answer is the reference's: the case's expected output, or the reference's output on a
// generated test, which the checker must accept (or be unable to decide, where the reference has no
// time budget); a test where it does not is left out, and the export says so. Every program's
// standard-stream build is run on every test within twice the time limit and judged as a contest
// system would, the first test (samples first, then in name order) that is not accepted deciding:
// accepted, wrong_answer, run_time_error, or time_limit_exceeded where that test runs past twice
// the limit (the format asks for 1.5 times; the rest is room for a machine's noise). A program whose
// verdict depends on the clock goes to mixed/, its possible verdicts named in the source: one with
// a time budget, one out of time within twice the limit on the deciding test, and an exhaustive one
// that ends within the limit everywhere but past half of it somewhere. The export
// refuses a problem whose slowest accepted program, on some test, takes more than half the limit
// (the least of up to three runs alone, where the first takes more).
#include "export.h"

#include "options.h"
#include "parallel.h"
#include "process.h"
#include "single_file.h"
#include "tool_status.h"
#include "zip.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace {

// As in the cases mode: a sanitizer build's programs run several times slower and reserve far more
// address space than they use, so there every run gets ten times the time and no address-space
// limit (the package's own limits stay the problem's).
constexpr bool SANITIZED = SANITIZED_BUILD;  // process.h
constexpr double TIME_FACTOR = SANITIZER_TIME_FACTOR;

struct Test {
  std::string name;  // file name without its extension
  bool sample = false;
  bool generated = false;  // a generator's named test, answered by running the reference
  std::string in, ans, desc;
};

struct Verdict {
  std::string word = "AC";  // AC, WA, TLE, RTE
  std::string detail;
  double cpu = 0;
  bool past_margin = false;  // TLE past twice the limit
};

struct Submission {
  const Deliverable* d;
  std::vector<Verdict> runs;  // per test, in the tests' order
  size_t first_failure = 0;   // index of the deciding test; runs.size() when every test passed
  std::string folder, expected_results;
};

std::string letter_of(const Problem& p) { return std::string(1, p.letter); }

std::string to_lf(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i)
    if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) r += s[i];
  return r;
}

std::vector<std::string> tokens(const std::string& s) { return words(s); }

// An answer file: LF line ends and, unless it is empty, a final LF (where a program writes none,
// the checker judges the answer, and it reads either).
std::string answer_text(const std::string& s) {
  std::string r = to_lf(s);
  if (!r.empty() && r.back() != '\n') r += '\n';
  return r;
}

std::string seconds_text(int ms) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", ms / 1000.0);
  return buf;
}

// A stable uuid from the problem's letter and name: 128 bits of two FNV-1a hashes, marked as a
// version 8 (custom) uuid of the RFC 4122 variant.
std::string uuid_of(const Problem& p) {
  auto fnv = [](const std::string& s, uint64_t h) {
    for (unsigned char c : s) h = (h ^ c) * 0x100000001b3ull;
    return h;
  };
  const std::string key = "problem-set package/" + letter_of(p) + "/" + p.name;
  uint64_t hi = fnv(key, 0xcbf29ce484222325ull), lo = fnv(key + "#", hi ^ 0x9e3779b97f4a7c15ull);
  hi = (hi & ~0xF000ull) | 0x8000ull;                     // version 8
  lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 10
  char buf[40];
  std::snprintf(buf, sizeof buf, "%08llx-%04llx-%04llx-%04llx-%012llx", (unsigned long long)(hi >> 32),
                (unsigned long long)((hi >> 16) & 0xFFFF), (unsigned long long)(hi & 0xFFFF),
                (unsigned long long)(lo >> 48), (unsigned long long)(lo & 0xFFFFFFFFFFFFull));
  return buf;
}

// The problem's capacities as the statement's placeholders may name them, from capacities.txt
// beside its facts.h; the 32- and 64-bit limits written as numbers.
std::map<std::string, std::string> placeholders(const Problem& p) {
  std::map<std::string, std::string> r;
  static const std::map<std::string, std::string> named = {
      {"INT32_MIN", "-2147483648"}, {"INT32_MAX", "2147483647"},
      {"INT64_MIN", "-9223372036854775808"}, {"INT64_MAX", "9223372036854775807"}};
  const std::string listing = read_file(fs::path(p.facts).parent_path() / "capacities.txt").value_or("");
  std::istringstream in(listing);
  for (std::string line; std::getline(in, line);) {
    std::istringstream w(line);
    std::string who, key, value;
    if (!(w >> who >> key) || who != "(problem)") continue;
    std::getline(w >> std::ws, value);
    r[key] = named.count(value) ? named.at(value) : value;
  }
  r["LARGEST_COUNT"] = std::to_string(p.largest_count);
  r["TIME_LIMIT_S"] = seconds_text(p.time_limit_ms);
  r["MEMORY_MIB"] = std::to_string(p.memory_mib);
  return r;
}

// The statement with every @key@ replaced; an unknown key is an error (returned in `error`).
std::string fill_statement(const std::string& text, const std::map<std::string, std::string>& values,
                           std::string& error) {
  std::string r;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '@') {
      size_t j = i + 1;
      while (j < text.size() && (std::isalnum((unsigned char)text[j]) || text[j] == '_')) ++j;
      if (j < text.size() && text[j] == '@' && j > i + 1 && !std::isdigit((unsigned char)text[i + 1])) {
        const std::string key = text.substr(i + 1, j - i - 1);
        auto v = values.find(key);
        if (v == values.end()) {
          error = "unknown placeholder @" + key + "@";
          return "";
        }
        r += v->second;
        i = j;
        continue;
      }
    }
    r += text[i];
  }
  return r;
}

bool file_name_ok(const std::string& n) {
  if (n.empty() || !(std::isalnum((unsigned char)n[0]) || n[0] == '_')) return false;
  return std::all_of(n.begin(), n.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '-'; });
}

// ---------------------------------------------------------------------------------------------
// Single-file sources

std::string defines_text(const Deliverable& d, bool stdio) {
  std::string r = "#define DELIVERABLE \"" + std::string(d.name) + "\"\n";
  if (stdio) r += "#define DELIVERABLE_STDIO 1\n";
  for (const auto& w : words(d.defines)) {
    const size_t eq = w.find('=');
    r += eq == std::string::npos ? "#define " + w + " 1\n" : "#define " + w.substr(0, eq) + " " + w.substr(eq + 1) + "\n";
  }
  return r;
}

}  // namespace

// A program as one source: its build's macros and the standard-stream switch at the top, its source
// with the project headers it includes and the problem's facts, and the allocation hook.
SingleFile program_source(const Deliverable& d, const std::string& first_lines) {
  const Problem& p = problem_of(d.problem);
  const fs::path src(d.source), root = fs::path(p.cases).parent_path().parent_path().parent_path();
  SingleFileParts parts;
  parts.head = first_lines + "// " + d.name + ", problem " + letter_of(p) + " (" + p.name +
               "), in one file: its sources, the headers it includes and the allocation hook.\n" +
               defines_text(d, true);
  parts.sources = {src, root / "lib/solver/alloc_failure.cpp"};
  parts.include_dirs = {src.parent_path(), root / "lib/solver", fs::path(p.facts).parent_path()};
  return single_file(parts);
}

namespace {

SingleFileParts tool_parts(const Problem& p, const std::string& tool) {
  const fs::path dir = fs::path(p.cases).parent_path(), root = dir.parent_path().parent_path();
  SingleFileParts parts;
  parts.sources = {dir / "tools" / (tool + ".cpp")};
  parts.include_dirs = {dir / "tools", root / "lib/tools", root / "lib/protocol", fs::path(p.facts).parent_path()};
  parts.rename_main = "tool_main";
  return parts;
}

// validate_<letter> on standard input: 42 valid, 43 not, the violation on standard error.
SingleFile validator_source(const Problem& p) {
  SingleFileParts parts = tool_parts(p, "validate");
  parts.head = "// The input validator of problem " + letter_of(p) + " (" + p.name +
               "): the test on standard input; exit 42 when it lies\n// inside the problem's contract, "
               "43 otherwise with the first violation on standard error.\n"
               "#include <unistd.h>\n#include <cstdio>\nint tool_main(int argc, char** argv);\n";
  parts.tail =
      "\n// ---- the format's command line ----\n"
      "int main(int, char** argv) {\n"
      "  std::fflush(stdout);\n"
      "  dup2(2, 1);  // the validator's one line naming the violation goes to standard error\n"
      "  char input[] = \"/dev/stdin\";\n"
      "  char* args[] = {argv[0], input, nullptr};\n"
      "  const int status = tool_main(2, args);\n"
      "  std::fflush(stdout);\n"
      "  return status == tool_status::VALID ? 42 : status == tool_status::OUTSIDE ? 43 : status;\n"
      "}\n";
  return single_file(parts);
}

// check_<letter> as an output validator: `prog input answer feedback_dir < team_output`.
SingleFile checker_source(const Problem& p) {
  SingleFileParts parts = tool_parts(p, "check");
  parts.head = "// The output validator of problem " + letter_of(p) + " (" + p.name +
               "): prog input answer feedback_dir < team_output.\n"
               "// The checker decides (exit 42 accepted, 43 wrong, its reason in feedback_dir/judgemessage.txt);\n"
               "// where its method cannot decide, the output is accepted when its tokens are the answer file's.\n"
               "#include <sys/wait.h>\n#include <unistd.h>\n#include <cstdio>\n#include <string>\n"
               "int tool_main(int argc, char** argv);\n";
  parts.tail = R"wrapper(
// ---- the format's command line ----
namespace output_validator {

std::string read_all(std::FILE* f) {
  std::string text;
  char buf[1 << 16];
  for (size_t got; (got = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, got);
  return text;
}

std::vector<std::string> tokens(const std::string& s) {
  std::vector<std::string> r;
  std::string t;
  for (char c : s) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
      if (!t.empty()) r.push_back(t), t.clear();
    } else {
      t += c;
    }
  }
  if (!t.empty()) r.push_back(t);
  return r;
}

void say(const std::string& path, const std::string& line) {
  if (std::FILE* f = std::fopen(path.c_str(), "a")) std::fprintf(f, "%s\n", line.c_str()), std::fclose(f);
}

}  // namespace output_validator

int main(int argc, char** argv) {
  namespace ov = output_validator;
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s input answer feedback_dir < team_output\n", argv[0]);
    return 1;
  }
  const std::string feedback = std::string(argv[3]) + "/judgemessage.txt";
  const std::string team_path = std::string(argv[3]) + "/team_output";
  const std::string team = ov::read_all(stdin);
  if (!tools::write_file(team_path, team)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], team_path.c_str());
    return 1;
  }
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {  // the checker itself, its one line into the judge's message
    if (!std::freopen(feedback.c_str(), "w", stdout)) _exit(1);
    char* args[] = {argv[0], argv[1], const_cast<char*>(team_path.c_str()), nullptr};
    const int status = tool_main(3, args);
    std::fflush(stdout);
    _exit(status);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    ov::say(feedback, "the checker ended abnormally");
    return 1;
  }
  switch (WEXITSTATUS(status)) {
    case tool_status::ACCEPTED: return 42;
    case tool_status::REJECTED: return 43;
    case tool_status::UNDECIDED: {
      std::FILE* f = std::fopen(argv[2], "rb");
      if (!f) {
        ov::say(feedback, "cannot read the answer file");
        return 1;
      }
      const bool same = ov::tokens(ov::read_all(f)) == ov::tokens(team);
      std::fclose(f);
      ov::say(feedback, same ? "the output is the answer file's" : "the output differs from the answer file");
      return same ? 42 : 43;
    }
    default:
      ov::say(feedback, "the checker failed (status " + std::to_string(WEXITSTATUS(status)) + ")");
      return 1;
  }
}
)wrapper";
  return single_file(parts);
}

// ---------------------------------------------------------------------------------------------
// Tests

struct Exporter {
  const Problem& p;
  fs::path bin, tools, out;
  int jobs;
  std::vector<std::string> notes;  // what was left out and why, printed
  std::string error;               // set on a refusal

  fs::path tool(const std::string& name) const { return tools / (name + "_" + letter_of(p)); }

  std::vector<const Deliverable*> programs() const {
    std::vector<const Deliverable*> r;
    for (const auto& d : DELIVERABLES)
      if (d.problem == p.letter) r.push_back(&d);
    return r;
  }
  const Deliverable* reference() const {
    for (const Deliverable* d : programs())
      if (d->expect == Expect::Reference || d->expect == Expect::ReferenceMayMiss) return d;
    return nullptr;
  }

  ToolRun run_on_text(const std::string& name, const std::vector<std::string>& texts, TempDir& tmp, int k) {
    std::vector<std::string> args;
    for (size_t i = 0; i < texts.size(); ++i) {
      const fs::path f = tmp.root / (std::to_string(k) + "." + std::to_string(i));
      write_file(f, texts[i]);
      args.push_back(f.string());
    }
    return run_tool(tool(name), args);
  }

  // Every program's contract takes the test (its validator says so for each).
  std::string outside_any(const std::string& in, TempDir& tmp, int k) {
    const fs::path f = tmp.root / ("v" + std::to_string(k));
    write_file(f, in);
    if (ToolRun r = run_tool(tool("validate"), {f.string()}); r.status != tool_status::VALID)
      return "the problem's contract: " + r.out.substr(0, r.out.find('\n'));
    for (const Deliverable* d : programs())
      if (ToolRun r = run_tool(tool("validate"), {f.string(), d->name}); r.status != tool_status::VALID)
        return std::string(d->name) + "'s contract: " + r.out.substr(0, r.out.find('\n'));
    return "";
  }

  // The bundled cases that go into the package, and the generator's named tests, with the
  // reference's answers; the rest left out with a note.
  std::vector<Test> collect() {
    const Deliverable* ref = reference();
    std::vector<Test> tests;
    std::vector<fs::path> dirs;
    for (const auto& e : fs::directory_iterator(p.cases))
      if (e.is_directory()) dirs.push_back(e.path());
    std::sort(dirs.begin(), dirs.end());
    for (const fs::path& dir : dirs) {
      const std::string name = dir.filename().string();
      auto in = read_file(dir / "in");
      if (!in || fs::exists(dir / "only") || fs::exists(dir / "skip") || fs::exists(dir / "outside") ||
          fs::exists(dir / "limit") || fs::exists(dir / "memory"))
        continue;  // not every program's, outside the contract, or under limits of its own
      auto status = read_file(dir / ("status." + std::string(ref->name))).value_or(read_file(dir / "status").value_or("0"));
      auto ans = read_file(dir / ("out." + std::string(ref->name)));
      if (!ans) ans = read_file(dir / "out");
      if (!ans || words(status) != std::vector<std::string>{"0"}) {
        notes.push_back(name + ": no expected output of the reference with status 0");
        continue;
      }
      Test t;
      t.name = name, t.sample = name.rfind("sample", 0) == 0, t.in = *in, t.ans = answer_text(*ans);
      t.desc = read_file(dir / "note").value_or("");
      tests.push_back(t);
    }
    // The generator's named tests: the first word of each line of gen --bench.
    ToolRun list = run_tool(tool("gen"), {"--bench"});
    std::set<std::string> taken;
    for (const Test& t : tests) taken.insert(t.name);
    std::istringstream lines(list.out);
    for (std::string line; std::getline(lines, line);) {
      const auto w = words(line);
      if (w.empty()) continue;
      if (taken.count(w[0])) {
        error = "the generator's test " + w[0] + " has the name of a bundled case";
        return {};
      }
      ToolRun g = run_tool(tool("gen"), {"1", w[0]});
      if (g.status != 0) {
        error = "gen_" + letter_of(p) + " 1 " + w[0] + " failed";
        return {};
      }
      Test t;
      t.name = w[0], t.in = g.out, t.generated = true;
      t.desc = "The generator's named test " + w[0] + " (gen_" + letter_of(p) + " 1 " + w[0] + ").\n";
      tests.push_back(t);
    }
    // Which tests every program's contract takes, and the reference's answers on generated tests.
    std::vector<std::string> outside(tests.size());
    std::vector<std::optional<Run>> ref_runs(tests.size());
    TempDir tmp;
    const fs::path ref_bin = bin / ref->name;
    run_parallel(
        tests.size(), jobs,
        [&](size_t i) {
          outside[i] = outside_any(tests[i].in, tmp, int(i));
          if (outside[i].empty() && tests[i].generated)
            ref_runs[i] = run_program(ref_bin, *ref, tests[i].in, 3.0 * p.time_limit_ms / 1000 * TIME_FACTOR,
                                      SANITIZED ? 0 : p.memory_mib);
        },
        [](size_t) {});
    std::vector<Test> kept;
    std::vector<ToolRun> checks(tests.size());
    for (size_t i = 0; i < tests.size(); ++i) {
      if (!outside[i].empty()) {
        notes.push_back(tests[i].name + ": left out, outside " + outside[i]);
        continue;
      }
      if (ref_runs[i]) {
        const Run& r = *ref_runs[i];
        if (r.timed_out || r.signaled || r.exit_status != 0 || !r.output) {
          notes.push_back(tests[i].name + ": left out, the reference does not answer it (" + describe_exit(r) + ")");
          continue;
        }
        tests[i].ans = answer_text(*output_text(r));
      }
      kept.push_back(tests[i]);
    }
    // The checker on every answer.
    checks.assign(kept.size(), {});
    run_parallel(
        kept.size(), jobs, [&](size_t i) { checks[i] = run_on_text("check", {kept[i].in, kept[i].ans}, tmp, 1000 + int(i)); },
        [](size_t) {});
    std::vector<Test> r;
    for (size_t i = 0; i < kept.size(); ++i) {
      const ToolRun& c = checks[i];
      const std::string why = c.out.substr(0, c.out.find('\n'));
      if (c.status == tool_status::REJECTED) {
        notes.push_back(kept[i].name + ": left out, the checker rejects the reference's answer (" + why + ")");
        continue;
      }
      if (c.status == tool_status::UNDECIDED && ref->budget_ms > 0) {
        notes.push_back(kept[i].name + ": left out, the checker cannot decide and the reference's answer depends on its time budget");
        continue;
      }
      if (c.status != tool_status::ACCEPTED && c.status != tool_status::UNDECIDED) {
        error = "check_" + letter_of(p) + " fails on " + kept[i].name;
        return {};
      }
      if (!file_name_ok(kept[i].name)) {
        error = "the test name " + kept[i].name + " is not a file name the package format takes";
        return {};
      }
      r.push_back(kept[i]);
    }
    // samples first, then the rest, each in name order
    std::stable_sort(r.begin(), r.end(), [](const Test& a, const Test& b) {
      return a.sample != b.sample ? a.sample : a.name < b.name;
    });
    return r;
  }

  // ---------------------------------------------------------------------------------------------
  // Submissions

  Verdict judge(const Deliverable& d, const Test& t, TempDir& tmp, int k) {
    Deliverable console = d;
    console.io = Io::Console;
    const double limit = p.time_limit_ms / 1000.0 * TIME_FACTOR;
    // Run up to twice the limit, so that a program sorted into time_limit_exceeded/ runs past 1.5
    // times the limit with room to spare for a machine's noise; one out of time within twice the
    // limit may be in time elsewhere, and goes to mixed/.
    Limits l;
    l.cpu_seconds = 2 * limit;
    l.memory_mb = SANITIZED ? 0 : p.memory_mib;
    l.output_bytes = long(p.output_mib) << 20;
    // Standard error is not judged, and is discarded as the package check discards it: e_index_heaps'
    // trace (38 MB on e_capacity, a write per line) costs 2.9 s of system time when written to a file.
    Run r = run_program(bin / "stdio" / d.name, console, t.in, l, false);
    Verdict v;
    v.cpu = r.cpu_seconds;
    if (r.timed_out || r.cpu_seconds > limit) {
      v.word = "TLE", v.past_margin = r.timed_out;
      char cpu[64];
      std::snprintf(cpu, sizeof cpu, "%.2f s of CPU time", r.cpu_seconds);
      v.detail = r.timed_out ? std::string("stopped past twice the limit") : cpu;
      return v;
    }
    if (r.signaled || r.exit_status != 0 || r.output_exceeded || r.memory_exceeded || !r.output) {
      v.word = "RTE", v.detail = describe_exit(r);
      return v;
    }
    if (!p.checker_judges) {
      if (std::string diff = first_difference(t.ans, *r.output); !diff.empty()) v.word = "WA", v.detail = diff;
      return v;
    }
    const fs::path in = tmp.root / (std::to_string(k) + ".in");
    write_file(in, t.in);
    ToolRun c = run_tool(tool("check"), {in.string(), r.output->string()});
    if (c.status == tool_status::REJECTED) v.word = "WA", v.detail = c.out.substr(0, c.out.find('\n'));
    else if (c.status == tool_status::UNDECIDED && tokens(*output_text(r)) != tokens(t.ans))
      v.word = "WA", v.detail = "the checker cannot decide and the output differs from the answer";
    else if (c.status != tool_status::ACCEPTED && c.status != tool_status::UNDECIDED)
      v.word = "WA", v.detail = "check_" + letter_of(p) + " failed";
    return v;
  }

  std::vector<Submission> judge_all(const std::vector<Test>& tests) {
    std::vector<Submission> subs;
    for (const Deliverable* d : programs()) subs.push_back({d, std::vector<Verdict>(tests.size()), 0, "", ""});
    const size_t n = subs.size() * tests.size();
    // the longest first: budgeted and exhaustive programs, then the largest tests
    std::vector<size_t> start(n);
    std::iota(start.begin(), start.end(), size_t(0));
    auto weight = [&](size_t i) {
      const Deliverable* d = subs[i / tests.size()].d;
      return std::make_tuple(d->budget_ms, d->slow, tests[i % tests.size()].in.size());
    };
    std::stable_sort(start.begin(), start.end(), [&](size_t a, size_t b) { return weight(a) > weight(b); });
    TempDir tmp;
    run_parallel(
        n, jobs, start,
        [&](size_t i) { subs[i / tests.size()].runs[i % tests.size()] = judge(*subs[i / tests.size()].d, tests[i % tests.size()], tmp, int(i)); },
        [](size_t) {}, [] {});
    for (Submission& s : subs) {
      s.first_failure = tests.size();
      for (size_t i = 0; i < tests.size(); ++i)
        if (s.runs[i].word != "AC") {
          s.first_failure = i;
          break;
        }
      const std::string word = s.first_failure < tests.size() ? s.runs[s.first_failure].word : "AC";
      static const std::map<std::string, std::pair<std::string, std::string>> folders = {
          {"AC", {"accepted", "ACCEPTED"}}, {"WA", {"wrong_answer", "WRONG_ANSWER"}},
          {"TLE", {"time_limit_exceeded", "TIME_LIMIT_EXCEEDED"}}, {"RTE", {"run_time_error", "RUN_TIME_ERROR"}}};
      // The verdicts the clock can give: a time budget that runs out on a slower machine turns a
      // found answer into a wrong one; a run out of time within twice the limit may end in time on
      // a faster one, and the next test that decides is then the one after it.
      std::set<std::string> results;
      if (s.d->budget_ms > 0) results = {"ACCEPTED", "WRONG_ANSWER"};
      size_t i = s.first_failure;
      for (; i < tests.size() && s.runs[i].word == "TLE" && !s.runs[i].past_margin; ++i) results.insert("TIME_LIMIT_EXCEEDED");
      if (!results.empty()) {
        while (i < tests.size() && s.runs[i].word == "AC") ++i;
        while (i < tests.size() && s.runs[i].word == "TLE" && !s.runs[i].past_margin) ++i;  // marginal again
        results.insert(i < tests.size() ? folders.at(s.runs[i].word).second : "ACCEPTED");
        results.insert(folders.at(word).second);
        s.folder = "mixed";
        for (const auto& r : results) s.expected_results += (s.expected_results.empty() ? "" : ", ") + r;
        continue;
      }
      s.folder = folders.at(word).first;
    }
    // The slowest accepted program must stay within half the limit. Load on the machine only adds
    // CPU time (contention, a program's own system calls), so a run past half the limit is timed
    // again, alone, up to three times, and its least time counts.
    const double half = p.time_limit_ms / 2000.0 * TIME_FACTOR;
    for (Submission& s : subs) {
      if (s.first_failure < tests.size()) continue;
      for (size_t i = 0; i < tests.size(); ++i)
        for (int again = 0; again < 3 && s.runs[i].cpu > half; ++again) {
          const Verdict v = judge(*s.d, tests[i], tmp, int(n + i));
          if (v.word == "AC") s.runs[i].cpu = std::min(s.runs[i].cpu, v.cpu);
        }
    }
    // An exhaustive program runs past the limit by design on the largest tests: where it ended within
    // the limit on every test but past half of it on some, the clock decides its verdict (mixed), and
    // it is no accepted program whose margin the limit must keep (k_cost_dp on k_n100000 takes 0.72 s
    // to 0.9 s of a 0.75 s limit, by the machine's load).
    for (Submission& s : subs) {
      if (!s.d->slow || s.first_failure < tests.size()) continue;
      bool marginal = false;
      for (size_t i = 0; i < tests.size(); ++i) marginal |= s.runs[i].cpu > half;
      if (marginal) s.folder = "mixed", s.expected_results = "ACCEPTED, TIME_LIMIT_EXCEEDED";
    }
    double slowest = -1;
    std::string who;
    for (const Submission& s : subs) {
      if (s.first_failure < tests.size() || (s.d->slow && s.folder == "mixed")) continue;
      for (size_t i = 0; i < tests.size(); ++i)
        if (s.runs[i].cpu > slowest) slowest = s.runs[i].cpu, who = std::string(s.d->name) + " on " + tests[i].name;
    }
    if (slowest > half) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.3f s", slowest);
      error = "the slowest accepted program, " + who + ", takes " + buf + " of CPU time, more than half the limit of " +
              seconds_text(p.time_limit_ms) + " s";
      return {};
    }
    return subs;
  }

  // ---------------------------------------------------------------------------------------------
  // Writing

  bool put(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    write_file(path, bytes);
    if (!fs::exists(path)) return error = "cannot write " + path.string(), false;
    return true;
  }

  int run() {
    const Deliverable* ref = reference();
    if (!ref) return std::fprintf(stderr, "judge: export %s: the problem has no reference\n", letter_of(p).c_str()), 1;
    for (const char* b : {"", "stdio/"})
      for (const Deliverable* d : programs())
        if (!fs::exists(bin / (std::string(b) + d->name)))
          return std::fprintf(stderr, "judge: export %s: %s missing\n", letter_of(p).c_str(), (bin / (std::string(b) + d->name)).c_str()), 2;
    const std::vector<Test> tests = collect();
    std::vector<Submission> subs;
    if (error.empty()) subs = judge_all(tests);
    std::fflush(stdout);
    if (!error.empty()) return std::fprintf(stderr, "judge: export %s refused: %s\n", letter_of(p).c_str(), error.c_str()), 1;

    const fs::path dir = out / letter_of(p);
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::remove(out / (letter_of(p) + ".zip"), ec);
    std::string yaml = "problem_format_version: 2023-07-draft\n";
    std::string name = p.name;
    std::string quoted = "\"";
    for (char c : name) quoted += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    yaml += "name: " + quoted + "\"\n";
    yaml += "uuid: " + uuid_of(p) + "\n";
    yaml += "limits:\n  time_limit: " + seconds_text(p.time_limit_ms) + "\n  memory: " + std::to_string(p.memory_mib) +
            "\n  output: " + std::to_string(p.output_mib) + "\n";
    bool ok = put(dir / "problem.yaml", yaml) && put(dir / ".timelimit", seconds_text(p.time_limit_ms) + "\n");
    const fs::path statement = fs::path(p.cases).parent_path() / "statement" / "problem.en.tex";
    if (auto tex = read_file(statement)) {
      std::string why;
      std::string filled = fill_statement(*tex, placeholders(p), why);
      if (!why.empty()) return std::fprintf(stderr, "judge: export %s refused: %s: %s\n", letter_of(p).c_str(), statement.c_str(), why.c_str()), 1;
      ok = ok && put(dir / "statement" / "problem.en.tex", filled);
    } else {
      notes.push_back("no statement (" + statement.string() + ")");
    }
    int samples = 0;
    for (const Test& t : tests) {
      const fs::path base = dir / "data" / (t.sample ? "sample" : "secret") / t.name;
      samples += t.sample;
      std::string desc = to_lf(t.desc);
      if (!desc.empty() && desc.back() != '\n') desc += '\n';
      ok = ok && put(base.string() + ".in", t.in) && put(base.string() + ".ans", t.ans) && put(base.string() + ".desc", desc);
    }
    if (samples == 0) notes.push_back("no sample (no case folder cases/sample*)");
    if (p.checker_judges) {
      SingleFile c = checker_source(p);
      if (!c.error.empty()) return std::fprintf(stderr, "judge: export %s: %s\n", letter_of(p).c_str(), c.error.c_str()), 2;
      ok = ok && put(dir / "output_validator" / ("check_" + letter_of(p) + ".cpp"), c.text);
    } else {
      ok = ok && put(dir / "data" / "testdata.yaml", "output_validator_flags: case_sensitive space_change_sensitive\n");
    }
    SingleFile v = validator_source(p);
    if (!v.error.empty()) return std::fprintf(stderr, "judge: export %s: %s\n", letter_of(p).c_str(), v.error.c_str()), 2;
    ok = ok && put(dir / "input_validators" / ("validate_" + letter_of(p)) / ("validate_" + letter_of(p) + ".cpp"), v.text);
    for (const Submission& s : subs) {
      std::string first = s.expected_results.empty() ? "" : "// @EXPECTED_RESULTS@: " + s.expected_results + "\n";
      SingleFile f = program_source(*s.d, first);
      if (!f.error.empty()) return std::fprintf(stderr, "judge: export %s: %s\n", letter_of(p).c_str(), f.error.c_str()), 2;
      ok = ok && put(dir / "submissions" / s.folder / (std::string(s.d->name) + ".cpp"), f.text);
    }
    if (!ok) return std::fprintf(stderr, "judge: export %s: %s\n", letter_of(p).c_str(), error.c_str()), 2;
    if (!write_zip(dir, out / (letter_of(p) + ".zip")))
      return std::fprintf(stderr, "judge: export %s: cannot write %s\n", letter_of(p).c_str(), (out / (letter_of(p) + ".zip")).c_str()), 2;

    std::printf("problem %s: %zu tests (%d sample), %s -> %s/ and %s.zip\n", letter_of(p).c_str(), tests.size(), samples,
                p.checker_judges ? "judged by its checker" : "judged by the answer's bytes", dir.c_str(), dir.c_str());
    for (const Submission& s : subs) {
      std::string why = s.first_failure < tests.size()
                            ? s.runs[s.first_failure].word + " on " + tests[s.first_failure].name + ": " + s.runs[s.first_failure].detail
                            : "every test accepted";
      if (!s.expected_results.empty()) why += "; by the clock: " + s.expected_results;
      std::printf("  %-20s %-24s %s\n", s.folder.c_str(), s.d->name, why.c_str());
    }
    for (const auto& n : notes) std::printf("  note: %s\n", n.c_str());
    std::fflush(stdout);
    return 0;
  }
};

}  // namespace

int export_main(const std::vector<std::string>& args) {
  static const char USAGE[] =
      "usage: judge export [LETTER...] --out DIR [--bin DIR] [--tools DIR] [-j N]\n"
      "       judge export --source NAME     (the program's single-file source, on standard output)\n"
      "       judge export --statement L     (the problem's statement, its placeholders filled)\n";
  CommandLine c(args, 1, {"--out=", "--bin=", "--tools=", "-j=", "--jobs=", "--source=", "--statement="}, USAGE);
  if (c.has("--source")) {
    if (!c.positional().empty() || c.has("--out")) c.fail("judge export --source takes a program's name only");
    for (const auto& d : DELIVERABLES)
      if (d.name == c.text("--source")) {
        SingleFile f = program_source(d, "");
        if (!f.error.empty()) return std::fprintf(stderr, "judge: %s\n", f.error.c_str()), 2;
        std::fputs(f.text.c_str(), stdout);
        return 0;
      }
    c.fail("no program '" + c.text("--source") + "' (see judge list)");
  }
  if (c.has("--statement")) {
    const std::string w = c.text("--statement");
    if (!c.positional().empty() || c.has("--out") || w.size() != 1) c.fail("judge export --statement takes a problem letter only");
    for (const Problem& p : PROBLEMS)
      if (p.letter == w[0]) {
        const fs::path path = fs::path(p.cases).parent_path() / "statement" / "problem.en.tex";
        auto tex = read_file(path);
        if (!tex) return std::fprintf(stderr, "judge: no statement %s\n", path.c_str()), 1;
        std::string why, filled = fill_statement(*tex, placeholders(p), why);
        if (!why.empty()) return std::fprintf(stderr, "judge: %s: %s\n", path.c_str(), why.c_str()), 1;
        std::fputs(filled.c_str(), stdout);
        return 0;
      }
    c.fail("no problem '" + w + "' (see judge list)");
  }
  if (!c.has("--out")) c.fail("judge export needs --out DIR");
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec).parent_path();
  const fs::path bin = fs::absolute(c.text("--bin", self.string())), tools = fs::absolute(c.text("--tools", bin.string()));
  const fs::path out = fs::absolute(c.text("--out"));
  std::string letters;
  for (const auto& w : c.positional()) {
    bool known = w.size() == 1 && std::any_of(std::begin(PROBLEMS), std::end(PROBLEMS), [&](const Problem& p) { return p.letter == w[0]; });
    if (!known) c.fail("no problem '" + w + "' (see judge list)");
    if (letters.find(w[0]) != std::string::npos) c.fail("problem " + w + " given twice");
    letters += w;
  }
  if (letters.empty())
    for (const Problem& p : PROBLEMS)
      if (std::string(BUILT_PROBLEMS).find(p.letter) != std::string::npos) letters += p.letter;
  fs::create_directories(out, ec);
  if (!fs::is_directory(out)) c.fail("cannot make the folder " + out.string());
  const int jobs = c.jobs(default_jobs());
  int status = 0;
  for (char l : letters) {
    Exporter e{problem_of(l), bin, tools, out, jobs, {}, {}};
    status = std::max(status, e.run());
  }
  return status;
}
