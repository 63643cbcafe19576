// The raw results file: its header, its rows by named columns, and reading shard files back.
#include "shards.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace stress {
namespace {

// Each kind of row's columns, in the order they stand after the kind: the one place that knows
// where a field is.
const std::map<std::string, std::vector<std::string>> COLUMNS = {
    {"invalid", {"test", "seed", "size", "message", "path"}},
    {"outside", {"test", "seed", "size"}},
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
  h += tsv_row({"format", "2"}) + tsv_row({"problem", std::string(1, o.problem)}) +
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
  Row row{fields[0], {}};
  for (size_t i = 0; i < columns->second.size(); ++i) row.field[columns->second[i]] = fields[i + 1];
  return row;
}

void read_test(const Row& row, TestResult& r, const fs::path& shard_dir) {
  r.index = std::atoi(row["test"].c_str()), r.seed = std::strtoull(row["seed"].c_str(), nullptr, 10);
  r.size = row["size"];
  if (row.kind == "invalid") {
    r.invalid = true, r.invalid_message = row["message"];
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
  pr.kind = row["kind"] == "-" ? 0 : row["kind"][0], pr.failure = row["failure"], pr.word = row["verdict"];
  pr.cpu_seconds = std::atof(row["cpu_s"].c_str()), pr.wall_seconds = std::atof(row["wall_s"].c_str());
  pr.max_rss_kb = std::atol(row["peak_kb"].c_str());
  return pr;
}

ShrunkRow shrunk_of(const Row& row, const fs::path& shard_dir) {
  return {row["program"], std::atoi(row["test"].c_str()), std::stoul(row["from_bytes"]), std::stoul(row["to_bytes"]),
          std::atoi(row["tries"].c_str()), row["budget_spent"] == "1", std::atof(row["budget_s"].c_str()),
          shard_dir / row["dir"]};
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

}  // namespace

ShardFile read_shard(const fs::path& path) {
  ShardFile s{path, path.parent_path(), {}, 0, 0, {}};
  std::optional<std::string> text = read_file(path);
  if (!text) throw MergeRefusal{"cannot read " + path.string()};
  auto bad = [&](const std::string& why) { return MergeRefusal{path.string() + " is not a whole shard file: " + why}; };
  bool in_header = true, ended = false;
  size_t pos = 0;
  for (int line_no = 1; pos < text->size(); ++line_no) {
    size_t nl = text->find('\n', pos);
    if (nl == std::string::npos) throw bad("its last line is cut short");
    const std::string line = text->substr(pos, nl - pos);
    pos = nl + 1;
    if (line.empty() || line[0] == '#') continue;
    if (ended) throw bad("rows after \"end\"");
    std::vector<std::string> f = fields_of(line);
    const std::string& key = f[0];
    if (in_header && key == "shard") {
      if (f.size() != 3) throw bad("line " + std::to_string(line_no));
      s.shard = std::atoi(f[1].c_str()), s.shards = std::atoi(f[2].c_str());
      if (s.shards < 1 || s.shard < 1 || s.shard > s.shards) throw bad("shard " + f[1] + " of " + f[2]);
      in_header = false;
    } else if (in_header) {
      s.settings.push_back(f);
    } else if (key == "end") {
      ended = true;
    } else {
      std::optional<Row> row = row_of(f);
      if (!row) throw bad("line " + std::to_string(line_no));
      s.rows.push_back(std::move(*row));
    }
  }
  if (!ended) throw bad("no \"end\" line (the run did not finish)");
  if (s.settings.empty() || s.settings[0] != std::vector<std::string>{"format", "2"})
    throw bad("not of format 2");
  return s;
}

std::string setting(const ShardFile& s, const std::string& key) {
  for (const auto& f : s.settings)
    if (f[0] == key && f.size() >= 2) return f[1];
  throw MergeRefusal{s.path.string() + " is not a whole shard file: no " + key};
}

std::string joined(const std::vector<std::string>& f) {
  std::string r;
  for (size_t i = 1; i < f.size(); ++i) r += (i > 1 ? " " : "") + f[i];
  return r;
}

// Every shard file of every folder, checked to be the N shards of one run, each once.
std::vector<ShardFile> read_shards(const std::vector<fs::path>& dirs) {
  std::vector<ShardFile> shards;
  for (const auto& dir : dirs) {
    if (!fs::is_directory(dir)) throw MergeRefusal{"no folder " + dir.string()};
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      int k = 0, n = 0;
      char tail = 0;
      if (std::sscanf(name.c_str(), "shard-%d-of-%d.ts%c", &k, &n, &tail) == 3 && tail == 'v' &&
          name == "shard-" + std::to_string(k) + "-of-" + std::to_string(n) + ".tsv")
        files.push_back(entry.path());
    }
    if (files.empty()) throw MergeRefusal{dir.string() + " holds no shard file (shard-K-of-N.tsv)"};
    std::sort(files.begin(), files.end());
    for (const auto& f : files) shards.push_back(read_shard(f));
  }
  const ShardFile& a = shards[0];
  for (const ShardFile& b : shards) {
    if (b.shards != a.shards)
      throw MergeRefusal{a.path.string() + " is one of " + std::to_string(a.shards) + " shards, " + b.path.string() +
                         " one of " + std::to_string(b.shards)};
    for (size_t i = 0; i < std::max(a.settings.size(), b.settings.size()); ++i) {
      std::vector<std::string> none{"(nothing)"};
      const auto& x = i < a.settings.size() ? a.settings[i] : none;
      const auto& y = i < b.settings.size() ? b.settings[i] : none;
      if (x != y)
        throw MergeRefusal{a.path.string() + " and " + b.path.string() + " are shards of different runs: " + x[0] + " " +
                           joined(x) + " against " + y[0] + " " + joined(y)};
    }
  }
  std::vector<const ShardFile*> by_shard(size_t(a.shards) + 1, nullptr);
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
