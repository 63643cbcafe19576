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
// is rejected when 4000 folders already suffice, else undecided (exit 2): every n up to 10767 is
// decided, larger ones only where the fewest folders stay at most 4001 (just above a Fibonacci number).
#include <cstdio>
#include <queue>
#include <string>
#include <vector>

#include "test.h"

static const int64_t FOLDER_LIMIT = 4000;

static int reject(const std::string& why) {
  printf("%s\n", why.c_str());
  return 1;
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

static std::string quoted(const std::string& s) { return "\"" + s.substr(0, 40) + "\""; }

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: check_k <input-file> <output-file>\n");
    return 2;
  }
  std::string input, output;
  int64_t n = 0;
  if (!ktest::read_file(argv[1], input)) return printf("cannot decide: cannot open %s\n", argv[1]), 2;
  if (std::string why = ktest::parse(input, ktest::MAX_N, n); !why.empty())
    return printf("cannot decide: the test is invalid: %s\n", why.c_str()), 2;
  if (!ktest::read_file(argv[2], output)) return reject("the output file cannot be read");

  std::vector<std::string> lines;
  for (size_t start = 0; start < output.size();) {
    size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    std::string line = output.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  while (!lines.empty() && tokens(lines.back()).empty()) lines.pop_back();
  if (lines.empty()) return reject("line 1: the output is empty");

  std::vector<std::string> head = tokens(lines[0]);
  int64_t T = 0, K = 0;
  if (head.size() != 2 || !ktest::plain_number(head[0], T) || !ktest::plain_number(head[1], K))
    return reject("line 1: \"T K\", two non-negative integers, is required (found " + quoted(lines[0]) + ")");
  if (int64_t(lines.size()) - 1 < K + 1)
    return reject("line 1: K = " + std::to_string(K) + " needs " + std::to_string(K + 1) +
                  " folder lines, the output has " + std::to_string(lines.size() - 1));
  if (int64_t(lines.size()) - 1 > K + 1)
    return reject("line " + std::to_string(K + 3) + ": text after the K + 1 = " + std::to_string(K + 1) +
                  " folder lines (" + quoted(lines[K + 2]) + ")");

  // items[f]: (is folder, number) in listing order; first_line_of[...] for the duplicate messages.
  std::vector<std::vector<std::pair<bool, int64_t>>> items(K + 1);
  std::vector<int64_t> file_line(n + 1, 0), folder_line(K + 1, 0);
  for (int64_t f = 0; f <= K; f++) {
    int64_t line_no = f + 2;
    std::string where = "line " + std::to_string(line_no);
    std::vector<std::string> t = tokens(lines[f + 1]);
    int64_t count = 0;
    if (t.empty()) return reject(where + ": the folder line of folder " + std::to_string(f) + " is empty");
    if (!ktest::plain_number(t[0], count))
      return reject(where + ": the item count " + quoted(t[0]) + " is not a non-negative integer");
    if (count != int64_t(t.size()) - 1)
      return reject(where + ": the item count is " + std::to_string(count) + " but " +
                    std::to_string(t.size() - 1) + " items follow");
    for (size_t w = 1; w < t.size(); w++) {
      std::string at = where + ", item " + std::to_string(w) + ": ";
      bool folder = t[w].rfind("FOLDER_", 0) == 0, file = t[w].rfind("FILE_", 0) == 0;
      int64_t x = 0;
      if ((!folder && !file) || !ktest::plain_number(t[w].substr(folder ? 7 : 5), x))
        return reject(at + quoted(t[w]) + " is neither FILE_<number> nor FOLDER_<number>");
      if (file) {
        if (x < 1 || x > n) return reject(at + t[w] + " is not one of FILE_1 .. FILE_" + std::to_string(n));
        if (file_line[x]) return reject(at + t[w] + " is listed again (first on line " + std::to_string(file_line[x]) + ")");
        file_line[x] = line_no;
      } else {
        if (x < 1 || x > K) return reject(at + t[w] + " is not one of FOLDER_1 .. FOLDER_" + std::to_string(K));
        if (folder_line[x]) return reject(at + t[w] + " is listed again (first on line " + std::to_string(folder_line[x]) + ")");
        folder_line[x] = line_no;
      }
      items[f].push_back({folder, x});
    }
  }
  for (int64_t x = 1; x <= n; x++)
    if (!file_line[x]) return reject("FILE_" + std::to_string(x) + " is listed in no folder");
  for (int64_t x = 1; x <= K; x++)
    if (!folder_line[x]) return reject("FOLDER_" + std::to_string(x) + " is listed in no folder");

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
        return reject("line " + std::to_string(folder_line[x]) + ": FOLDER_" + std::to_string(x) +
                      " is not reachable from the root (its folders form a cycle)");
  if (time != T)
    return reject("line 1: T = " + std::to_string(T) + " but the tree's access time is " + std::to_string(time) +
                  " (FILE_" + std::to_string(slowest) + ", listed on line " + std::to_string(file_line[slowest]) + ")");

  // Any number of folders: the same recurrence without the folder bound.
  std::vector<int64_t> unbounded(T + 1, 0);
  for (int64_t b = 1; b <= T; b++)
    unbounded[b] = std::min(n + 1, std::max(1 + unbounded[b - 1], (b >= 2 ? unbounded[b - 2] : 0) + unbounded[b - 1]));
  if (T >= 1 && unbounded[T - 1] >= n)
    return reject("line 1: T = " + std::to_string(T) + " is not the smallest access time: " +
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
      return reject("line 1: K = " + std::to_string(K) + " is not the fewest folders: " + std::to_string(f) +
                    (f == 1 ? " folder holds " : " folders hold ") + std::to_string(n) + " files within access time " + std::to_string(T));
  if (K - 1 > FOLDER_LIMIT)
    return printf("cannot decide: K = %lld is beyond the exhaustive table of %lld folders\n", (long long)K,
                  (long long)FOLDER_LIMIT),
           2;
  return 0;
}
