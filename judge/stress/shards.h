// The raw results of a run, <out>/shard-K-of-N.tsv (tab separated, fields escaped with \t, \n, \r
// and \\): a header of the run's settings; per test of the shard in order, one row that it was
// invalid, outside the reference's contract or valid, and after a valid one a row per program run on
// it as folded; one row per shrunk failure; and "end". Each kind of row has its columns named once
// (shards.cpp), and rows are written and read back by those names. --merge reads the files of one
// run's shards, and trusts no field of them: see read_shards.
#pragma once
#include "table.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace stress {

std::string tsv_row(const std::vector<std::string>& fields);
std::string number(double x);

// The run's settings, the first lines of its raw results file (shards of one run differ only in
// "shard"), and the file written whole (under a temporary name, then renamed).
std::string header(const StressOptions& o, const Table& tb);
void write_results(const fs::path& path, const std::string& text);

// A shrunk failure: from and to are the test's bytes before and after, dir its findings folder.
struct ShrunkRow {
  std::string program;
  int test = -1;
  size_t from = 0, to = 0;
  int tries = 0;
  bool budget_spent = false;
  double budget = 0;
  fs::path dir;
};

// The rows after the header.
std::string invalid_row(const TestResult& r);
std::string outside_row(const TestResult& r);
std::string valid_row(const TestResult& r);
std::string run_row(const TestResult& r, const std::string& program, const ProgramResult& e);
std::string shrunk_row(const ShrunkRow& s, const fs::path& out_dir);

// A row read back: its kind ("invalid", "outside", "valid", "run", "shrunk"), its fields by name and
// the line it stands on.
struct Row {
  std::string kind;
  int line = 0;
  std::map<std::string, std::string> field;
  const std::string& operator[](const std::string& name) const { return field.at(name); }
};
// The row of these fields, or nothing when the kind is unknown or a field is missing or extra.
std::optional<Row> row_of(const std::vector<std::string>& fields);
// A test's row into its result: its index, seed and size, and what the kind says of it; a run
// row gives the program's result, a shrunk row its ShrunkRow (dir relative to the shard's folder).
// Text a row carries comes out printable; the rows must be read_shards' (their numbers checked).
void read_test(const Row& row, TestResult& r, const fs::path& shard_dir);
ProgramResult program_result(const Row& row);
ShrunkRow shrunk_of(const Row& row, const fs::path& shard_dir);

struct MergeRefusal {
  std::string why;
};

struct ShardFile {
  fs::path path, dir;
  std::vector<std::vector<std::string>> settings;  // the header rows but "shard"
  std::vector<int> setting_lines;                  // the line of each
  int shard = 0, shards = 0;
  std::vector<Row> rows;
};

// A setting of the header, or a refusal naming the file.
std::string setting(const ShardFile& s, const std::string& key);
// Every shard file of every folder, checked to be the N shards of one run of problem `problem`, each
// once, before anything is merged: every number whole or decimal as written and within its bounds,
// every setting one the command line takes and the same in every file, every test of the run present
// once with the rows its run writes, and every file or folder a row names a plain one inside the shard
// file's folder. The first fault is a refusal "<file>:<line>: what is wrong".
std::vector<ShardFile> read_shards(const std::vector<fs::path>& dirs, char problem);

// Text from a file as a terminal may show it: control bytes as \n, \r, \t or \xNN (also the UTF-8
// forms of U+0080 to U+009F), so that no field moves the cursor, clears the screen or recolours it.
std::string printable(const std::string& s);

}  // namespace stress
