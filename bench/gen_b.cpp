// Benchmark tests for problem B: gen_b <dir> writes <dir>/<test>.in and <dir>/<test>.run.
//   solvable_32   30 ABC between one A and one C person: a valid row turns up within a few hundred shuffles
//   alike_32      32 people of one membership with 254-character texts: the first shuffle passes
//   impossible_32 one each of A, B, C and ABC among 32: no valid row, the whole 0.8 s budget is spent
//   chain_32      A, AB, B, BC, C in runs of random length: a valid row exists, but random shuffles
//                 practically never meet one, so the answer is "Impossible" after 0.8 s
// Deterministic: splitmix64 with a fixed seed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

uint64_t state = 0x5eed000bULL;
uint64_t next_random() {
  uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t below(uint64_t bound) { return next_random() % bound; }

const char* const MEMBERSHIPS[6] = {"A", "AB", "ABC", "B", "BC", "C"};

std::string text(size_t length) {
  std::string s;
  while (s.size() < length) {
    if (!s.empty() && below(6) == 0) s += ' ';
    else s += char('a' + below(26));
  }
  return s;
}

void shuffle(std::vector<int>& v) {
  for (size_t i = v.size(); i > 1; i--) std::swap(v[i - 1], v[below(i)]);
}

void write(const std::string& dir, const char* name, const std::vector<int>& members, size_t text_length) {
  std::string base = dir + "/" + name;
  FILE* in = fopen((base + ".in").c_str(), "w");
  FILE* run = fopen((base + ".run").c_str(), "w");
  if (!in || !run) {
    fprintf(stderr, "gen_b: cannot write %s\n", base.c_str());
    std::exit(1);
  }
  fprintf(in, "%zu\n", members.size());
  for (int m : members) fprintf(in, "%s %s\n", MEMBERSHIPS[m], text(text_length).c_str());
  fprintf(run, "b_shuffle\n");
  fclose(in);
  fclose(run);
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: gen_b <dir>\n");
    return 1;
  }
  std::string dir = argv[1];

  std::vector<int> solvable = {0, 5};
  for (int i = 0; i < 30; i++) solvable.push_back(2);
  shuffle(solvable);
  write(dir, "solvable_32", solvable, 60);

  write(dir, "alike_32", std::vector<int>(32, 4), 254);

  std::vector<int> impossible = {0, 3, 5, 2};
  while (impossible.size() < 32) impossible.push_back(int(below(6)));
  shuffle(impossible);
  write(dir, "impossible_32", impossible, 60);

  std::vector<int> chain = {0, 1, 3, 4, 5};
  while (chain.size() < 32) chain.push_back(chain[below(5)]);
  shuffle(chain);
  write(dir, "chain_32", chain, 60);
  return 0;
}
