// Checks the trees that the problem-K programs print, independently of their methods: the line
// layout, every file 1..n once, every folder 1..K once and reachable from the root, the access time
// measured on the printed tree, and the folder count against an exact table of most files per budget
// and folder count (worked from the task's cost rule, for n up to 3000).
// Usage: k_tree_check <directory of the programs> [seed]
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <map>
#include <queue>
#include <sstream>
#include <string>
#include <vector>

#include "parallel.h"
#include "run_solver.h"
#include "test.h"

struct Tree {
  int64_t T = 0, K = 0;
  std::vector<std::vector<std::pair<bool, int64_t>>> lines;  // per folder: (is folder, number)
};

// Parses the output; returns an explanation of the first fault, or "".
static std::string parse(const std::string& text, bool trailing_blank, Tree& tree) {
  std::vector<std::string> rows;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) return "last line has no line feed";
    rows.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (rows.empty()) return "empty output";
  if (sscanf(rows[0].c_str(), "%" SCNd64 " %" SCNd64, &tree.T, &tree.K) != 2 ||
      rows[0] != std::to_string(tree.T) + " " + std::to_string(tree.K))
    return "line 1 is not \"T K\"";
  if (tree.K < 0 || int64_t(rows.size()) != tree.K + 2)
    return "K = " + std::to_string(tree.K) + " but " + std::to_string(rows.size() - 1) + " folder lines";
  for (size_t i = 1; i < rows.size(); i++) {
    std::string row = rows[i], where = "line " + std::to_string(i + 1);
    bool blank_end = !row.empty() && row.back() == ' ';
    if (blank_end != trailing_blank) return where + (trailing_blank ? ": no trailing blank" : ": trailing blank");
    if (blank_end) row.pop_back();
    std::vector<std::string> words;
    std::stringstream split(row);
    for (std::string w; std::getline(split, w, ' ');) words.push_back(w);
    if (words.empty() || words[0] != std::to_string(std::stoll("0" + words[0])) ||
        std::stoll(words[0]) != int64_t(words.size()) - 1)
      return where + ": item count does not match the items";
    auto& items = tree.lines.emplace_back();
    for (size_t w = 1; w < words.size(); w++) {
      bool folder = words[w].rfind("FOLDER_", 0) == 0, file = words[w].rfind("FILE_", 0) == 0;
      std::string digits = words[w].substr(folder ? 7 : 5);
      if ((!folder && !file) || digits.empty() || digits.size() > 9 || digits[0] == '0' ||
          digits.find_first_not_of("0123456789") != std::string::npos)
        return where + ": bad item \"" + words[w] + "\"";
      items.emplace_back(folder, std::stoll(digits));
    }
  }
  return "";
}

// Checks that the lines form a tree holding files 1..n once each; returns the fault or "",
// and the largest access time in `time`.
static std::string measure(const Tree& tree, int64_t n, int64_t& time) {
  int64_t K = tree.K;
  std::vector<int> file_seen(n + 1), folder_seen(K + 1);
  std::vector<int64_t> entry(K + 1, -1);  // access time used before the folder's first item
  std::queue<int64_t> walk;
  entry[0] = 0;
  walk.push(0);
  int64_t reached = 0;
  time = 0;
  while (!walk.empty()) {
    int64_t f = walk.front();
    walk.pop();
    reached++;
    int64_t p = 0;
    for (auto [folder, x] : tree.lines[f]) {
      p++;
      if (folder) {
        if (x < 1 || x > K) return "FOLDER_" + std::to_string(x) + " is not a folder 1.." + std::to_string(K);
        if (folder_seen[x]++) return "FOLDER_" + std::to_string(x) + " is listed twice or in a cycle";
        entry[x] = entry[f] + p + 1;
        walk.push(x);
      } else {
        if (x < 1 || x > n) return "FILE_" + std::to_string(x) + " is not a file 1.." + std::to_string(n);
        if (file_seen[x]++) return "FILE_" + std::to_string(x) + " is listed twice";
        time = std::max(time, entry[f] + p);
      }
    }
  }
  if (reached != K + 1) return std::to_string(K + 1 - reached) + " folders are not reachable from the root";
  for (int64_t x = 1; x <= n; x++)
    if (!file_seen[x]) return "FILE_" + std::to_string(x) + " is missing";
  return "";
}

// most[b][f]: most files in one listing of budget b with at most f folders inside it.
static std::vector<std::vector<int64_t>> most_files(int b_max, int f_max) {
  std::vector<std::vector<int64_t>> most(b_max + 1, std::vector<int64_t>(f_max + 1, 0));
  for (int b = 1; b <= b_max; b++)
    for (int f = 0; f <= f_max; f++) {
      int64_t best = 1 + most[b - 1][f];  // a file first
      if (b >= 2)
        for (int g = 0; g < f; g++) best = std::max(best, most[b - 2][g] + most[b - 1][f - 1 - g]);
      most[b][f] = best;
    }
  return most;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: k_tree_check <bin dir> [seed]\n");
    return 2;
  }
  std::string bin = argv[1];
  uint64_t seed = argc > 2 ? std::stoull(argv[2]) : 7;
  const int EXACT_N = 3000, B_MAX = 19, F_MAX = 1100;
  auto most = most_files(B_MAX, F_MAX);

  std::vector<int64_t> ns;
  for (int64_t n = 1; n <= 120; n++) ns.push_back(n);
  for (int64_t a = 144, b = 233; a <= 75025; std::swap(a, b), b += a) ns.insert(ns.end(), {a - 1, a, a + 1});
  tools::Rng rng(seed);
  for (int i = 0; i < 12; i++) ns.push_back(rng.between(121, EXACT_N));
  ns.insert(ns.end(), {10000, 50000, 99999, 100000});

  struct Solver {
    const char* name;
    bool trailing_blank, optimal;
  };
  const Solver solvers[] = {{"k_fibonacci_prune", true, true}, {"k_doubling_prune", true, false},
                            {"k_level_formula", true, true},   {"k_cost_dp", false, true},
                            {"k_golden_split", false, false},  {"k_folder_merge", false, true}};

  int failures = 0;
  auto fail = [&](const char* name, int64_t n, const std::string& why) {
    printf("%s n = %" PRId64 ": %s\n", name, n, why.c_str());
    failures++;
  };
  // Every run first, on every core; then the checks, in order, so the report reads the same.
  const size_t S = std::size(solvers);
  std::vector<std::string> texts(ns.size() * S);
  std::vector<int> statuses(ns.size() * S);
  run_parallel(
      texts.size(), default_jobs(),
      [&](size_t i) { statuses[i] = Scratch().run(bin + "/" + solvers[i % S].name, ns[i / S], texts[i]); },
      [](size_t) {});
  for (size_t in = 0; in < ns.size(); ++in) {
    const int64_t n = ns[in];
    int64_t T = 1;
    for (int64_t a = 1, b = 2; a < n; std::swap(a, b), b += a) T++;  // smallest T with F(T) >= n
    int64_t K = -1;
    if (n <= EXACT_N)
      for (K = 0; K < F_MAX && most[T][K] < n; K++) {}
    if (const ktest::KnownOptimum* known = ktest::known_optimum(n)) K = known->K;
    int64_t first_K = -1;  // the folder count of the first optimal solver, for n without a known K
    for (size_t k = 0; k < S; ++k) {
      const Solver& s = solvers[k];
      const std::string& text = texts[in * S + k];
      if (int status = statuses[in * S + k]; status != 0) {
        fail(s.name, n, "exit status " + std::to_string(status));
        continue;
      }
      Tree tree;
      int64_t time = 0;
      // k_fibonacci_prune writes the one-file answer without the trailing blank.
      bool blank = s.trailing_blank && !(n == 1 && s.name == std::string("k_fibonacci_prune"));
      std::string why = parse(text, blank, tree);
      if (why.empty()) why = measure(tree, n, time);
      if (!why.empty()) {
        fail(s.name, n, why);
        continue;
      }
      if (s.name == std::string("k_doubling_prune")) {
        int64_t c = 1;
        while (n > 1 && (c < 2 || (int64_t(1) << (c - 1)) < n)) c++;
        if (tree.T != c) fail(s.name, n, "order " + std::to_string(tree.T) + ", expected " + std::to_string(c));
        if (time < T) fail(s.name, n, "access time " + std::to_string(time) + " below the optimum " + std::to_string(T));
        continue;
      }
      if (tree.T != T || time != T)
        fail(s.name, n, "printed T " + std::to_string(tree.T) + ", measured " + std::to_string(time) +
                            ", smallest possible " + std::to_string(T));
      int64_t best = K >= 0 ? K : first_K;
      if (s.optimal && best < 0) first_K = best = tree.K;
      if (best >= 0 && (s.optimal ? tree.K != best : tree.K < best))
        fail(s.name, n, "K = " + std::to_string(tree.K) + ", fewest folders " + std::to_string(best));
    }
  }
  printf("%zu values of n (seed %" PRIu64 "), %d faults\n", ns.size(), seed, failures);
  return failures ? 1 : 0;
}
