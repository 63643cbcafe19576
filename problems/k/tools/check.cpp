// check_k <input-file> <output-file>: is the output a correct answer for n files?
// It reads "T K" and K + 1 folder lines (item count, then FILE_i / FOLDER_j items; blanks or tabs
// between tokens, trailing blanks, CR LF line ends and a missing final line feed are all accepted),
// walks the tree from the root and requires every file 1..n and every folder 1..K exactly once, then
// measures the access time on the printed tree (position p costs p, a folder one more). T must be
// that time and no smaller time may hold n files; K must be the fewest folders for T.
// Optimum: most[b][f], the most files one listing of budget b holds with at most f folders inside,
// from the first item alone: a file (1 + most[b-1][f]) or a folder of budget b-2 with g folders
// inside and the rest of the listing with f-1-g (most[b-2][g] + most[b-1][f-1-g]).
// Limits: the table is exhaustive up to 4000 folders (about T * 4000^2 / 2 steps). A K above that
// is rejected when 4000 folders already suffice, else decided by the known optima (KNOWN_OPTIMA:
// 10000, 50000, 75025, 100000), else undecided (exit 2): every n up to 10767 is decided, larger
// ones only there or where the fewest folders stay at most 4001 (just above a Fibonacci number).
#include <cstdio>
#include <cstdlib>
#include <queue>
#include <string>
#include <vector>

#include "test.h"
#include "tool_main.h"

static const int64_t FOLDER_LIMIT = 4000;

using tools::reject, tools::undecided;

// Rejections in forms of their own: one that names no line (a file or folder missing from every
// line, an unreadable output), and one that names an item of a folder line.
[[noreturn]] static void reject_output(const std::string& why) {
  printf("%s\n", why.c_str());
  exit(1);
}
[[noreturn]] static void reject_item(int64_t line, size_t item, const std::string& why) {
  reject_output("line " + std::to_string(line) + ", item " + std::to_string(item) + ": " + why);
}

// A decimal integer without sign or leading zeros, of at most 18 digits.
static bool plain_number(const std::string& s, int64_t& value) {
  if (s.empty() || s.size() > 18 || (s[0] == '0' && s.size() > 1)) return false;
  value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

static std::vector<std::string> tokens(const std::string& line) {
  std::vector<std::string> t;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) i++;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') i++;
    if (i > start) t.push_back(line.substr(start, i - start));
  }
  return t;
}

static std::string in_quotes(const std::string& s) { return "\"" + s.substr(0, 40) + "\""; }

int main(int argc, char** argv) {
  const std::string input = tools::checker_input(argc, argv, "check_k");
  int64_t n = 0;
  if (std::string why = ktest::violation_of(input, *ktest::contract_of(""), n); !why.empty())
    undecided("the test is invalid: " + why);
  auto out_file = tools::read_file(argv[2]);
  if (!out_file) reject_output("the output file cannot be read");
  const std::string& output = *out_file;

  std::vector<std::string> lines = tools::lines_of(output);
  while (!lines.empty() && tokens(lines.back()).empty()) lines.pop_back();
  if (lines.empty()) reject(1, "the output is empty");

  std::vector<std::string> head = tokens(lines[0]);
  int64_t T = 0, K = 0;
  if (head.size() != 2 || !plain_number(head[0], T) || !plain_number(head[1], K))
    reject(1, "\"T K\", two non-negative integers, is required (found " + in_quotes(lines[0]) + ")");
  if (int64_t(lines.size()) - 1 < K + 1)
    reject(1, "K = " + std::to_string(K) + " needs " + std::to_string(K + 1) +
                  " folder lines, the output has " + std::to_string(lines.size() - 1));
  if (int64_t(lines.size()) - 1 > K + 1)
    reject(K + 3, "text after the K + 1 = " + std::to_string(K + 1) +
                  " folder lines (" + in_quotes(lines[K + 2]) + ")");

  // items[f]: (is folder, number) in listing order; first_line_of[...] for the duplicate messages.
  std::vector<std::vector<std::pair<bool, int64_t>>> items(K + 1);
  std::vector<int64_t> file_line(n + 1, 0), folder_line(K + 1, 0);
  for (int64_t f = 0; f <= K; f++) {
    int64_t line_no = f + 2;
    std::vector<std::string> t = tokens(lines[f + 1]);
    int64_t count = 0;
    if (t.empty()) reject(line_no, "the folder line of folder " + std::to_string(f) + " is empty");
    if (!plain_number(t[0], count))
      reject(line_no, "the item count " + in_quotes(t[0]) + " is not a non-negative integer");
    if (count != int64_t(t.size()) - 1)
      reject(line_no, "the item count is " + std::to_string(count) + " but " +
                    std::to_string(t.size() - 1) + " items follow");
    for (size_t w = 1; w < t.size(); w++) {
      bool folder = t[w].rfind("FOLDER_", 0) == 0, file = t[w].rfind("FILE_", 0) == 0;
      int64_t x = 0;
      if ((!folder && !file) || !plain_number(t[w].substr(folder ? 7 : 5), x))
        reject_item(line_no, w, in_quotes(t[w]) + " is neither FILE_<number> nor FOLDER_<number>");
      if (file) {
        if (x < 1 || x > n) reject_item(line_no, w, t[w] + " is not one of FILE_1 .. FILE_" + std::to_string(n));
        if (file_line[x]) reject_item(line_no, w, t[w] + " is listed again (first on line " + std::to_string(file_line[x]) + ")");
        file_line[x] = line_no;
      } else {
        if (x < 1 || x > K) reject_item(line_no, w, t[w] + " is not one of FOLDER_1 .. FOLDER_" + std::to_string(K));
        if (folder_line[x]) reject_item(line_no, w, t[w] + " is listed again (first on line " + std::to_string(folder_line[x]) + ")");
        folder_line[x] = line_no;
      }
      items[f].push_back({folder, x});
    }
  }
  for (int64_t x = 1; x <= n; x++)
    if (!file_line[x]) reject_output("FILE_" + std::to_string(x) + " is listed in no folder");
  for (int64_t x = 1; x <= K; x++)
    if (!folder_line[x]) reject_output("FOLDER_" + std::to_string(x) + " is listed in no folder");

  // Walk from the root; entry[f] is the access time spent before the first item of folder f.
  std::vector<int64_t> entry(K + 1, -1);
  std::queue<int64_t> walk;
  entry[0] = 0;
  walk.push(0);
  int64_t time = 0, slowest = 0, reached = 0;
  while (!walk.empty()) {
    int64_t f = walk.front();
    walk.pop();
    reached++;
    for (size_t p = 1; p <= items[f].size(); p++) {
      auto [folder, x] = items[f][p - 1];
      if (folder) {
        entry[x] = entry[f] + int64_t(p) + 1;
        walk.push(x);
      } else if (entry[f] + int64_t(p) > time) {
        time = entry[f] + int64_t(p), slowest = x;
      }
    }
  }
  if (reached != K + 1)
    for (int64_t x = 1; x <= K; x++)
      if (entry[x] < 0)
        reject(folder_line[x], "FOLDER_" + std::to_string(x) +
                      " is not reachable from the root (its folders form a cycle)");
  if (time != T)
    reject(1, "T = " + std::to_string(T) + " but the tree's access time is " + std::to_string(time) +
                  " (FILE_" + std::to_string(slowest) + ", listed on line " + std::to_string(file_line[slowest]) + ")");

  // Any number of folders: the same recurrence without the folder bound.
  std::vector<int64_t> unbounded(T + 1, 0);
  for (int64_t b = 1; b <= T; b++)
    unbounded[b] = std::min(n + 1, std::max(1 + unbounded[b - 1], (b >= 2 ? unbounded[b - 2] : 0) + unbounded[b - 1]));
  if (T >= 1 && unbounded[T - 1] >= n)
    reject(1, "T = " + std::to_string(T) + " is not the smallest access time: " +
                  std::to_string(T - 1) + " already holds n = " + std::to_string(n) + " files");
  if (K == 0) return 0;
  // most[b][f] for b <= T and f <= the folders that need checking.
  int64_t f_max = std::min(std::max<int64_t>(K - 1, 0), FOLDER_LIMIT);
  std::vector<std::vector<int64_t>> most(T + 1, std::vector<int64_t>(f_max + 1, 0));
  for (int64_t b = 1; b <= T; b++)
    for (int64_t f = 0; f <= f_max; f++) {
      int64_t best = 1 + most[b - 1][f];
      if (b >= 2)
        for (int64_t g = 0; g < f; g++) best = std::max(best, most[b - 2][g] + most[b - 1][f - 1 - g]);
      most[b][f] = std::min(best, n + 1);  // saturated: only comparisons with n matter
    }
  for (int64_t f = 0; f <= f_max; f++)
    if (most[T][f] >= n)
      reject(1, "K = " + std::to_string(K) + " is not the fewest folders: " + std::to_string(f) +
                    (f == 1 ? " folder holds " : " folders hold ") + std::to_string(n) + " files within access time " + std::to_string(T));
  if (K - 1 > FOLDER_LIMIT) {
    const ktest::KnownOptimum* known = ktest::known_optimum(n);
    if (!known)
      undecided("K = " + std::to_string(K) + " is beyond the exhaustive table of " + std::to_string(FOLDER_LIMIT) +
                " folders");
    if (K != known->K)
      reject(1, "K = " + std::to_string(K) + " is not the fewest folders: " + std::to_string(known->K) +
                    " folders hold " + std::to_string(n) + " files within access time " + std::to_string(T));
  }
  return 0;
}
