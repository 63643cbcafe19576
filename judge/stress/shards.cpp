// The raw results file: its header, its rows by named columns, and reading shard files back.
#include "shards.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace stress {
namespace {

// Each kind of row's columns, in the order they stand after the kind: the one place that knows
// where a field is.
const std::map<std::string, std::vector<std::string>> COLUMNS = {
    {"invalid", {"test", "seed", "size", "message", "path"}},
    {"outside", {"test", "seed", "size"}},
    {"valid", {"test", "seed", "size"}},
    {"run", {"test", "seed", "size", "program", "outside", "identical", "checker", "caught", "kind", "failure",
             "verdict", "cpu_s", "wall_s", "peak_kb"}},
    {"shrunk", {"program", "test", "from_bytes", "to_bytes", "tries", "budget_spent", "budget_s", "dir"}},
};

// The line of a row given by its fields' names; every column of its kind must be given.
std::string line_of(const std::string& kind, const std::map<std::string, std::string>& field) {
  std::vector<std::string> f{kind};
  for (const auto& name : COLUMNS.at(kind)) f.push_back(field.at(name));
  return tsv_row(f);
}

std::map<std::string, std::string> test_fields(const TestResult& r) {
  return {{"test", std::to_string(r.index)}, {"seed", std::to_string(r.seed)}, {"size", r.size}};
}

std::string escaped(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (c == '\\') r += "\\\\";
    else if (c == '\t') r += "\\t";
    else if (c == '\n') r += "\\n";
    else if (c == '\r') r += "\\r";
    else r += c;
  }
  return r;
}

std::string unescaped(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      r += s[i];
      continue;
    }
    char c = s[++i];
    r += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
  }
  return r;
}

}  // namespace

std::string tsv_row(const std::vector<std::string>& fields) {
  std::string r;
  for (size_t i = 0; i < fields.size(); ++i) r += (i ? "\t" : "") + escaped(fields[i]);
  return r + "\n";
}

std::string number(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6f", x);
  return buf;
}

// The run's settings, the first lines of its raw results file; shards of one run have the same
// lines but for "shard".
std::string header(const StressOptions& o, const Table& tb) {
  std::string sizes;
  for (const auto& z : o.sizes) sizes += (sizes.empty() ? "" : ",") + z;
  std::string h = "# judge stress raw results: the run's settings, then one row per test and program\n";
  h += tsv_row({"format", "3"}) + tsv_row({"problem", std::string(1, o.problem)}) +
       tsv_row({"deliverable", o.deliverable}) + tsv_row({"seed", std::to_string(o.seed)}) +
       tsv_row({"count", std::to_string(o.count)}) + tsv_row({"sizes", sizes}) +
       tsv_row({"require-caught", o.require_caught ? "1" : "0"}) +
       tsv_row({"require-checked", o.require_checked ? "1" : "0"}) +
       tsv_row({"checked", std::to_string(o.checked_percent)}) + tsv_row({"limit", number(o.limit)});
  for (size_t p = 0; p < tb.programs.size(); ++p)
    h += tsv_row({"program", tb.programs[p]->name, tb.tally[p].missing ? "1" : "0", tb.binaries[p].string()});
  return h + tsv_row({"shard", std::to_string(o.shard), std::to_string(o.shards)});
}

// Written under a temporary name and renamed, so a file that is there is whole.
void write_results(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  fs::path tmp = path.string() + ".part";
  write_file(tmp, text);
  fs::rename(tmp, path);
}

std::string invalid_row(const TestResult& r) {
  auto f = test_fields(r);
  f["message"] = r.invalid_message, f["path"] = r.invalid_path;
  return line_of("invalid", f);
}

std::string outside_row(const TestResult& r) { return line_of("outside", test_fields(r)); }

std::string valid_row(const TestResult& r) { return line_of("valid", test_fields(r)); }

std::string run_row(const TestResult& r, const std::string& program, const ProgramResult& e) {
  auto f = test_fields(r);
  f["program"] = program, f["outside"] = e.outside ? "1" : "0", f["identical"] = e.identical ? "1" : "0";
  f["checker"] = std::to_string(e.verdict), f["caught"] = e.caught ? "1" : "0";
  f["kind"] = e.kind ? std::string(1, e.kind) : "-", f["failure"] = e.failure, f["verdict"] = e.word;
  f["cpu_s"] = number(e.cpu_seconds), f["wall_s"] = number(e.wall_seconds), f["peak_kb"] = std::to_string(e.max_rss_kb);
  return line_of("run", f);
}

std::string shrunk_row(const ShrunkRow& s, const fs::path& out_dir) {
  return line_of("shrunk", {{"program", s.program}, {"test", std::to_string(s.test)},
                            {"from_bytes", std::to_string(s.from)}, {"to_bytes", std::to_string(s.to)},
                            {"tries", std::to_string(s.tries)}, {"budget_spent", s.budget_spent ? "1" : "0"},
                            {"budget_s", number(s.budget)}, {"dir", fs::relative(s.dir, out_dir).string()}});
}

std::optional<Row> row_of(const std::vector<std::string>& fields) {
  auto columns = COLUMNS.find(fields[0]);
  if (columns == COLUMNS.end() || fields.size() != columns->second.size() + 1) return std::nullopt;
  Row row{fields[0], 0, {}};
  for (size_t i = 0; i < columns->second.size(); ++i) row.field[columns->second[i]] = fields[i + 1];
  return row;
}

void read_test(const Row& row, TestResult& r, const fs::path& shard_dir) {
  r.index = std::atoi(row["test"].c_str()), r.seed = std::strtoull(row["seed"].c_str(), nullptr, 10);
  r.size = row["size"];
  if (row.kind == "invalid") {
    r.invalid = true, r.invalid_message = printable(row["message"]);
    if (!row["path"].empty()) r.invalid_path = (shard_dir / row["path"]).string();
  } else if (row.kind == "outside") {
    r.ref_outside = true;
  }
}

ProgramResult program_result(const Row& row) {
  ProgramResult pr;
  pr.examined = true;
  pr.outside = row["outside"] == "1", pr.identical = row["identical"] == "1";
  pr.verdict = std::atoi(row["checker"].c_str()), pr.caught = row["caught"] == "1";
  pr.kind = row["kind"] == "-" ? 0 : row["kind"][0], pr.failure = printable(row["failure"]), pr.word = row["verdict"];
  pr.cpu_seconds = std::atof(row["cpu_s"].c_str()), pr.wall_seconds = std::atof(row["wall_s"].c_str());
  pr.max_rss_kb = std::atol(row["peak_kb"].c_str());
  return pr;
}

ShrunkRow shrunk_of(const Row& row, const fs::path& shard_dir) {
  return {row["program"], std::atoi(row["test"].c_str()), std::stoul(row["from_bytes"]), std::stoul(row["to_bytes"]),
          std::atoi(row["tries"].c_str()), row["budget_spent"] == "1", std::atof(row["budget_s"].c_str()),
          shard_dir / row["dir"]};
}

std::string printable(const std::string& s) {
  std::string r;
  auto hex = [&](unsigned char c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02x", c);
    r += buf;
  };
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const bool c1 = c == 0xc2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(s[i + 1]) <= 0x9f;
    if (c == '\n') r += "\\n";
    else if (c == '\r') r += "\\r";
    else if (c == '\t') r += "\\t";
    else if (c < 32 || c == 127) hex(c);
    else if (c1) hex(c), hex(static_cast<unsigned char>(s[++i]));
    else r += char(c);
  }
  return r;
}

namespace {

std::vector<std::string> fields_of(const std::string& line) {
  std::vector<std::string> f;
  for (size_t pos = 0;;) {
    size_t tab = line.find('\t', pos);
    f.push_back(unescaped(line.substr(pos, tab == std::string::npos ? std::string::npos : tab - pos)));
    if (tab == std::string::npos) return f;
    pos = tab + 1;
  }
}

// Bounds of what a run measures, far above any run and far below any overflow: seconds (some 30
// years), and bytes of a test or KiB of a peak (1 TiB, 1 PiB).
constexpr double MAX_MEASURED_SECONDS = 1e9;
constexpr uint64_t MAX_AMOUNT = uint64_t(1) << 40;

// The header's settings in the order header() writes them; the "program" rows and "shard" follow.
const std::vector<std::string> SETTINGS = {"format", "problem",        "deliverable",     "seed",    "count",
                                           "sizes",  "require-caught", "require-checked", "checked", "limit"};

// A field in a refusal: quoted, and cut short.
std::string cited(const std::string& s) { return "'" + (s.size() > 40 ? s.substr(0, 40) + "..." : s) + "'"; }

// The place of a field, and a refusal that names it.
struct At {
  const fs::path& file;
  int line;
  MergeRefusal operator()(const std::string& what) const {
    return {file.string() + ":" + std::to_string(line) + ": " + what};
  }
};

// A whole number as a run writes one: digits, no sign, no leading zero, from lo to hi.
uint64_t whole(const At& at, const std::string& name, const std::string& v, uint64_t lo, uint64_t hi) {
  uint64_t x = 0;
  bool ok = !v.empty() && (v[0] != '0' || v.size() == 1);
  for (size_t i = 0; ok && i < v.size(); ++i) {
    const uint64_t d = uint64_t(v[i] - '0');
    ok = v[i] >= '0' && v[i] <= '9' && d <= hi && x <= (hi - d) / 10;
    x = x * 10 + d;
  }
  if (!ok || x < lo)
    throw at(name + " is " + cited(v) + ", not a whole number from " + std::to_string(lo) + " to " +
             std::to_string(hi));
  return x;
}

// A decimal number as number() writes one: digits, a point, digits (no sign, exponent, inf or nan),
// at most hi.
double decimal(const At& at, const std::string& name, const std::string& v, double hi) {
  const size_t point = v.find('.');
  auto digits = [&](size_t from, size_t to) {
    return from < to && std::all_of(v.begin() + long(from), v.begin() + long(to),
                                    [](char c) { return c >= '0' && c <= '9'; });
  };
  double x = 0;
  bool ok = point != std::string::npos && digits(0, point) && digits(point + 1, v.size());
  if (ok) {
    auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), x);
    ok = error == std::errc() && end == v.data() + v.size() && x <= hi;
  }
  if (!ok)
    throw at(name + " is " + cited(v) + ", not a decimal number (digits, a point, digits) " +
             (hi < DBL_MAX ? "from 0 to " + number(hi) : "of 0 or more"));
  return x;
}

bool flag(const At& at, const std::string& name, const std::string& v) {
  if (v != "0" && v != "1") throw at(name + " is " + cited(v) + ", not 0 or 1");
  return v == "1";
}

// The file a row names (or, with folder, the folder), inside the shard file's folder: a relative
// path without "." or "..", no link on the way, a regular file, or a folder that holds only folders
// and regular files. A link or a device there would have the merge copy what lies outside.
void inside(const At& at, const fs::path& dir, const std::string& name, bool folder) {
  const fs::path rel(name);
  if (name.empty() || rel.has_root_path())
    throw at(cited(name) + " is not a path relative to the shard file's folder");
  fs::path p = dir;
  std::error_code ec;
  fs::file_status st;
  for (const fs::path& part : rel) {
    if (part.empty() || part == "." || part == "..")
      throw at(cited(name) + " has a part '" + part.string() + "': not a path inside the shard file's folder");
    p /= part;
    st = fs::symlink_status(p, ec);
    if (fs::is_symlink(st)) throw at(cited(name) + " passes through a link, " + p.string());
    if (!fs::exists(st)) throw at(cited(name) + " is not there: no " + p.string());
  }
  if (!folder) {
    if (!fs::is_regular_file(st)) throw at(cited(name) + " is not a regular file");
    return;
  }
  if (!fs::is_directory(st)) throw at(cited(name) + " is not a folder");
  fs::recursive_directory_iterator it(p, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const fs::file_status e = it->symlink_status(ec);
    if (ec) break;
    if (!fs::is_regular_file(e) && !fs::is_directory(e))
      throw at(cited(name) + " holds " + it->path().string() + ", " +
               (fs::is_symlink(e) ? "a link" : "neither a regular file nor a folder"));
  }
  if (ec) throw at("cannot read " + p.string() + ": " + ec.message());
}

// A shard file's settings, read and checked: those the rows are checked against.
struct Settings {
  uint64_t seed = 0;
  int count = 0;
  std::vector<std::string> sizes;
  std::vector<const Deliverable*> programs;  // the reference first, as the run lists them
  std::vector<bool> missing;
};

// "a run row of e_op_tree on test 3", for a refusal.
std::string described(const Row& r) {
  std::string d = "a " + r.kind + " row";
  if (r.field.count("program")) d += " of " + cited(r["program"]);
  if (r.field.count("test")) d += " on test " + cited(r["test"]);
  return d;
}

// The test fields of a row of test i.
void check_test(const At& at, const Row& row, const Settings& run, int i) {
  if (whole(at, "test", row["test"], 0, uint64_t(run.count) - 1) != uint64_t(i))
    throw at(described(row) + " where test " + std::to_string(i) +
             "'s comes: every test of the shard has its rows, in order");
  const uint64_t seed = test_seed(run.seed, i);
  if (whole(at, "seed", row["seed"], 0, UINT64_MAX) != seed)
    throw at("seed " + row["seed"] + " is not test " + std::to_string(i) + "'s, " + std::to_string(seed));
  const std::string& size = run.sizes[size_t(i) % run.sizes.size()];
  if (row["size"] != size) throw at("size " + cited(row["size"]) + " is not test " + std::to_string(i) + "'s, " + size);
}

// A run row's fields; whether it is the program's failure (within its contract, with a failure).
bool check_run(const At& at, const Row& row) {
  const bool outside = flag(at, "outside", row["outside"]);
  flag(at, "identical", row["identical"]), flag(at, "caught", row["caught"]);
  whole(at, "checker", row["checker"], 0, 2);
  const std::string& kind = row["kind"];
  const std::string& word = row["verdict"];
  if (kind != "-" && kind != "c" && kind != "d" && kind != "r")
    throw at("kind is " + cited(kind) + ", not - (none), c (crash), d (differs) or r (rejected)");
  if ((kind == "-") != row["failure"].empty())
    throw at("kind " + kind + " and failure " + cited(row["failure"]) + " disagree");
  if (outside && kind != "-") throw at("a program outside its contract with a failure");
  const bool upper =
      !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  if (!upper || (kind == "-") != (word == "OK") || (kind == "d" || kind == "r") != (word == "WRONG"))
    throw at("verdict " + cited(word) + " does not go with kind " + kind);
  decimal(at, "cpu_s", row["cpu_s"], MAX_MEASURED_SECONDS);
  decimal(at, "wall_s", row["wall_s"], MAX_MEASURED_SECONDS);
  whole(at, "peak_kb", row["peak_kb"], 0, MAX_AMOUNT);
  return kind != "-";
}

// The rows of one shard, which its run writes in this order: per test of the shard, "invalid",
// "outside", or "valid" and a "run" row for each program neither missing nor failed in this shard
// yet (in the table's order); then a "shrunk" row per program that failed, for its first failure.
// A missing reference runs no test.
void check_rows(const ShardFile& s, const Settings& run, int end_line) {
  const size_t P = run.programs.size();
  std::vector<int> failed(P, -1);
  size_t j = 0;
  auto next = [&](const std::string& due) -> const Row& {
    if (j == s.rows.size()) throw At{s.path, end_line}(due + " is due here, not the end");
    return s.rows[j++];
  };
  bool first_invalid = true;
  for (int i = s.shard - 1; !run.missing[0] && i < run.count; i += s.shards) {
    const std::string test = "test " + std::to_string(i);
    const Row& row = next("a row of " + test);
    const At at{s.path, row.line};
    if (row.kind != "invalid" && row.kind != "outside" && row.kind != "valid")
      throw at(described(row) + " where " + test + "'s row comes (invalid, outside or valid)");
    check_test(at, row, run, i);
    if (row.kind == "invalid") {
      if (first_invalid) inside(at, s.dir, row["path"], false);
      else if (!row["path"].empty()) throw at("a path on an invalid test after the shard's first");
      first_invalid = false;
    }
    if (row.kind != "valid") continue;
    for (size_t p = 0; p < P; ++p) {
      if (run.missing[p] || failed[p] >= 0) continue;
      const std::string due = "the run of " + std::string(run.programs[p]->name) + " on " + test;
      const Row& r = next(due);
      const At at_run{s.path, r.line};
      if (r.kind != "run" || r["program"] != run.programs[p]->name)
        throw at_run(due + " is due here, not " + described(r));
      check_test(at_run, r, run, i);
      if (check_run(at_run, r)) failed[p] = i;
    }
  }
  for (size_t p = 0; p < P; ++p) {
    if (failed[p] < 0) continue;
    const std::string due =
        "the shrunk case of " + std::string(run.programs[p]->name) + " on test " + std::to_string(failed[p]);
    const Row& r = next(due);
    const At at{s.path, r.line};
    if (r.kind != "shrunk" || r["program"] != run.programs[p]->name || r["test"] != std::to_string(failed[p]))
      throw at(due + " is due here, not " + described(r));
    whole(at, "from_bytes", r["from_bytes"], 0, MAX_AMOUNT), whole(at, "to_bytes", r["to_bytes"], 0, MAX_AMOUNT);
    whole(at, "tries", r["tries"], 0, INT_MAX), flag(at, "budget_spent", r["budget_spent"]);
    decimal(at, "budget_s", r["budget_s"], DBL_MAX);
    inside(at, s.dir, r["dir"], true);
  }
  if (j < s.rows.size())
    throw At{s.path, s.rows[j].line}(described(s.rows[j]) + ", which no test of shard " + std::to_string(s.shard) +
                                     " of " + std::to_string(s.shards) + " accounts for");
}

// The header's settings: each a value the command line takes, and the programs the run of them lists.
Settings check_settings(const ShardFile& s, char problem) {
  Settings run;
  const std::string L(1, problem);
  for (size_t k = 0; k < SETTINGS.size(); ++k) {
    const std::vector<std::string>& f = s.settings[k];
    const At at{s.path, s.setting_lines[k]};
    const std::string& v = f[1];
    const std::string& key = SETTINGS[k];
    if (key == "format" && v != "3")
      throw at("of format " + cited(v) + ", not 3: written by another version of the judge");
    if (key == "problem" && v != L) throw at("a stress run of problem " + v.substr(0, 40) + ", not " + L);
    if (key == "deliverable" && !v.empty() &&
        std::none_of(std::begin(DELIVERABLES), std::end(DELIVERABLES),
                     [&](const Deliverable& d) { return d.problem == problem && v == d.name; }))
      throw at("deliverable " + cited(v) + " is no program of problem " + L);
    if (key == "seed") run.seed = whole(at, key, v, 0, INT64_MAX);
    if (key == "count") run.count = int(whole(at, key, v, 1, MAX_TESTS));
    if (key == "sizes")
      for (size_t from = 0, comma = 0; comma != std::string::npos; from = comma + 1) {
        comma = v.find(',', from);
        run.sizes.push_back(v.substr(from, comma - from));
        const std::string& z = run.sizes.back();
        if (z != "tiny" && z != "small" && z != "medium" && z != "large")
          throw at("sizes is " + cited(v) + ", not tiny, small, medium and large separated by commas");
      }
    if (key == "require-caught" || key == "require-checked") flag(at, key, v);
    if (key == "checked") whole(at, key, v, 0, 100);
    if (key == "limit") decimal(at, key, v, DBL_MAX);
  }
  // The programs as run_tests lists them: the reference, then the problem's others (or the one
  // --deliverable names).
  const Deliverable* ref = reference_of(problem);
  if (!ref) throw MergeRefusal{"problem " + L + " has no reference program in this judge"};
  run.programs.push_back(ref);
  const std::string& deliverable = s.settings[2][1];
  for (const auto& d : DELIVERABLES)
    if (d.problem == problem && &d != ref && (deliverable.empty() || deliverable == d.name)) run.programs.push_back(&d);
  const size_t rows = s.settings.size() - SETTINGS.size();
  for (size_t p = 0; p < std::max(rows, run.programs.size()); ++p) {
    const size_t k = SETTINGS.size() + p;
    const At at{s.path, k < s.settings.size() ? s.setting_lines[k] : s.setting_lines.back()};
    const std::string due =
        p < run.programs.size() ? "the program row of " + std::string(run.programs[p]->name) : "\"shard\"";
    if (p >= rows) throw at(due + " is missing after this line");
    const std::vector<std::string>& f = s.settings[k];
    if (p >= run.programs.size() || f.size() != 4 || f[0] != "program" || f[1] != run.programs[p]->name)
      throw at(due + " is due here, not " + cited(f[0] + (f.size() > 1 ? " " + f[1] : "")));
    run.missing.push_back(flag(at, "missing", f[2]));
  }
  return run;
}

// One shard file, read and checked whole; k and n are the shard its name says it holds.
ShardFile read_shard(const fs::path& path, char problem, const std::string& k, const std::string& n) {
  ShardFile s{path, path.parent_path(), {}, {}, 0, 0, {}};
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(path, ec))) throw MergeRefusal{path.string() + " is not a regular file"};
  std::optional<std::string> text = read_file(path);
  if (!text) throw MergeRefusal{"cannot read " + path.string()};
  int line_no = 0, end_line = 0;
  bool in_header = true;
  for (size_t pos = 0; pos < text->size();) {
    const At at{path, ++line_no};
    size_t nl = text->find('\n', pos);
    if (nl == std::string::npos) throw at("the last line is cut short");
    const std::string line = text->substr(pos, nl - pos);
    pos = nl + 1;
    if (line.empty() || line[0] == '#') continue;
    if (end_line) throw at("a line after \"end\"");
    std::vector<std::string> f = fields_of(line);
    const size_t k_setting = s.settings.size();
    if (in_header && k_setting < SETTINGS.size()) {
      if (f[0] != SETTINGS[k_setting] || f.size() != 2)
        throw at(k_setting == 0 ? "not a shard file: its first line is not \"format\""
                                : "the setting " + SETTINGS[k_setting] + " is due here, not " + cited(line));
    }
    if (in_header && f[0] == "shard" && k_setting >= SETTINGS.size()) {
      if (f.size() != 3) throw at("not \"shard K N\"");
      s.shards = int(whole(at, "the shard count", f[2], 1, MAX_SHARDS));
      s.shard = int(whole(at, "the shard", f[1], 1, uint64_t(s.shards)));
      if (f[1] != k || f[2] != n)
        throw at("shard " + f[1] + " of " + f[2] + " in a file named " + path.filename().string());
      in_header = false;
    } else if (in_header) {
      s.settings.push_back(f), s.setting_lines.push_back(line_no);
    } else if (f[0] == "end" && f.size() == 1) {
      end_line = line_no;
    } else {
      std::optional<Row> row = row_of(f);
      if (!row) throw at("not a row: " + cited(f[0]) + " with " + std::to_string(f.size() - 1) + " fields");
      row->line = line_no;
      s.rows.push_back(std::move(*row));
    }
  }
  if (in_header) throw At{path, line_no}("the file ends here and is not a whole shard file: no \"shard\" line");
  if (!end_line)
    throw At{path, line_no}("the file ends here and is not a whole shard file: no \"end\" (the run did not finish)");
  check_rows(s, check_settings(s, problem), end_line);
  return s;
}

std::string joined(const std::vector<std::string>& f) {
  std::string r;
  for (size_t i = 1; i < f.size(); ++i) r += (i > 1 ? " " : "") + f[i];
  return r;
}

// K and N of a file named shard-K-of-N.tsv, as a run names its raw results (no leading zero);
// nothing for any other name.
std::optional<std::pair<std::string, std::string>> shard_name(const std::string& name) {
  const std::string head = "shard-", mid = "-of-", tail = ".tsv";
  auto number = [](const std::string& v) {
    return !v.empty() && v[0] != '0' && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const size_t m = name.find(mid);
  if (m == std::string::npos || name.compare(0, head.size(), head) != 0 || name.size() < tail.size() ||
      name.compare(name.size() - tail.size(), tail.size(), tail) != 0 || m < head.size() ||
      m + mid.size() > name.size() - tail.size())
    return std::nullopt;
  std::string k = name.substr(head.size(), m - head.size());
  std::string n = name.substr(m + mid.size(), name.size() - tail.size() - m - mid.size());
  if (!number(k) || !number(n)) return std::nullopt;
  return std::pair{k, n};
}

}  // namespace

std::string setting(const ShardFile& s, const std::string& key) {
  for (const auto& f : s.settings)
    if (f[0] == key && f.size() >= 2) return f[1];
  throw MergeRefusal{s.path.string() + " is not a whole shard file: no " + key};
}

// Every shard file of every folder, each checked whole, then checked to be the N shards of one run,
// each once.
std::vector<ShardFile> read_shards(const std::vector<fs::path>& dirs, char problem) {
  std::vector<ShardFile> shards;
  for (const auto& dir : dirs) {
    if (!fs::is_directory(dir)) throw MergeRefusal{"no folder " + dir.string()};
    std::vector<std::pair<fs::path, std::pair<std::string, std::string>>> files;
    for (const auto& entry : fs::directory_iterator(dir))
      if (auto kn = shard_name(entry.path().filename().string())) files.push_back({entry.path(), *kn});
    if (files.empty()) throw MergeRefusal{dir.string() + " holds no shard file (shard-K-of-N.tsv)"};
    std::sort(files.begin(), files.end());
    for (const auto& [path, kn] : files) shards.push_back(read_shard(path, problem, kn.first, kn.second));
  }
  const ShardFile& a = shards[0];
  for (const ShardFile& b : shards) {
    if (b.shards != a.shards)
      throw MergeRefusal{a.path.string() + " is one of " + std::to_string(a.shards) + " shards, " + b.path.string() +
                         " one of " + std::to_string(b.shards)};
    // Both files were checked whole, so their headers are of one form: the same settings and programs.
    for (size_t i = 0; i < a.settings.size(); ++i)
      if (a.settings[i] != b.settings[i])
        throw MergeRefusal{a.path.string() + ":" + std::to_string(a.setting_lines[i]) + " and " +
                           b.path.string() + ":" + std::to_string(b.setting_lines[i]) +
                           " are shards of different runs: " + a.settings[i][0] + " " + joined(a.settings[i]) +
                           " against " + b.settings[i][0] + " " + joined(b.settings[i])};
  }
  std::vector<const ShardFile*> by_shard(size_t(a.shards) + 1, nullptr);  // a.shards <= MAX_SHARDS
  for (const ShardFile& s : shards) {
    if (by_shard[size_t(s.shard)])
      throw MergeRefusal{"shard " + std::to_string(s.shard) + " of " + std::to_string(s.shards) + " given twice: " +
                         by_shard[size_t(s.shard)]->path.string() + " and " + s.path.string()};
    by_shard[size_t(s.shard)] = &s;
  }
  for (int k = 1; k <= a.shards; ++k)
    if (!by_shard[size_t(k)])
      throw MergeRefusal{"shard " + std::to_string(k) + " of " + std::to_string(a.shards) + " is missing"};
  return shards;
}

}  // namespace stress
