// Benchmark tests for problem G: gen_g <dir> writes <dir>/<test>.in and <dir>/<test>.run.
//   k2_all_19_1m        n = 1,000,000, k = 2: every word of length 19 (a de Bruijn sequence of order
//                       19) then random letters; answer length 20, the deepest trie the bound allows
//   k26_cycle_1m        n = 1,000,000, k = 26: a de Bruijn cycle of order 4 repeated, every word of
//                       length 4 and 456,976 of length 5; 932,231 trie nodes, inside the flat table
//   k26_beyond_table_1m n = 1,000,000, k = 26: every word of length 4 then random letters;
//                       1,442,756 trie nodes, beyond the flat table (g_trie_table not run)
//   k3_all_12_1m        n = 1,000,000, k = 3: every word of length 12 (de Bruijn, order 12) then
//                       random letters; answer length 13, the deepest trie the bound allows for k = 3
// Deterministic: splitmix64 with a fixed seed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

uint64_t state = 0x5eed0007ULL;
uint64_t next_random() {
  uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Cyclic de Bruijn sequence: the Lyndon words whose length divides the order, in letter order.
std::string de_bruijn(int k, int order) {
  std::string cycle;
  std::vector<int> word{-1};
  while (!word.empty()) {
    word.back()++;
    size_t period = word.size();
    if (order % period == 0)
      for (int c : word) cycle += char('a' + c);
    while (word.size() < size_t(order)) word.push_back(word[word.size() - period]);
    while (!word.empty() && word.back() == k - 1) word.pop_back();
  }
  return cycle;
}

std::string random_tail(std::string s, int k, size_t n) {
  while (s.size() < n) s += char('a' + next_random() % k);
  return s;
}

const char* const ALL = "g_trie_table\ng_trie_nodes\ng_occurrence_levels\ng_window_levels\ng_subtree_counts\n";

void write_test(const std::string& dir, const char* name, int k, const std::string& s, const char* run) {
  std::string path = dir + "/" + name;
  FILE* in = fopen((path + ".in").c_str(), "w");
  FILE* list = fopen((path + ".run").c_str(), "w");
  if (!in || !list) {
    fprintf(stderr, "gen_g: cannot write %s\n", path.c_str());
    exit(1);
  }
  fprintf(in, "%zu %d\n%s\n", s.size(), k, s.c_str());
  fputs(run, list);
  fclose(in);
  fclose(list);
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: gen_g <dir>\n");
    return 2;
  }
  const size_t n = 1000000;
  std::string dir = argv[1];

  std::string binary = de_bruijn(2, 19);
  write_test(dir, "k2_all_19_1m", 2, random_tail(binary + binary.substr(0, 18), 2, n), ALL);

  std::string cycle = de_bruijn(26, 4), repeated;
  while (repeated.size() < n) repeated += cycle;
  write_test(dir, "k26_cycle_1m", 26, repeated.substr(0, n), ALL);

  write_test(dir, "k26_beyond_table_1m", 26, random_tail(cycle + cycle.substr(0, 3), 26, n),
             "g_trie_nodes\ng_occurrence_levels\ng_window_levels\ng_subtree_counts\n");

  std::string ternary = de_bruijn(3, 12);
  write_test(dir, "k3_all_12_1m", 3, random_tail(ternary + ternary.substr(0, 11), 3, n), ALL);
  return 0;
}
