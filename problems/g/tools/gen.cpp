// Generator of problem g tests: "n k" and the text. The seed chooses one kind of text, aimed at the
// cases where shortest absent words are few, many or hard to reach:
//   de Bruijn minus one: a random de Bruijn sequence of order D (every word of length D once) with its
//     first or last letter cut, so exactly one word of length D is absent (found only at the last
//     window by a left-to-right scan when the last letter is cut);
//   full or damaged de Bruijn: all words of length D present (answer length D + 1, many ties), or one
//     inner letter removed or changed; possibly over fewer letters than k (answer: one letter);
//   uniform and skewed random texts, texts lacking one letter, periodic texts, Fibonacci and
//   Thue-Morse words (few factors per length: many equally short absent words);
//   k = 1 (the answer is n + 1 letters 'a'), and the empty text with k >= 2 where the program allows it.
// Sizes: tiny n <= 10, small n <= 60, medium 100..5000, large up to the program's text limit
// (1,000,000 for the whole problem), k kept so that g_trie_table's child table always holds the trie.
// Deterministic: the tools' generator seeded with 4·seed + the size's index (0 tiny .. 3 large).
//
// Benchmark sizes (gen_g --bench lists them; gen_g <seed> <name> writes one, the seed unused), each
// n = 1,000,000 and each drawing from one sequence seeded 0x5eed0007, in this order, a test's
// letters following the previous test's:
//   k2_all_19_1m        k = 2: every word of length 19 (a de Bruijn sequence of order 19) then
//                       random letters; answer length 20, the deepest trie the bound allows
//   k26_cycle_1m        k = 26: a de Bruijn cycle of order 4 repeated, every word of length 4 and
//                       456,976 of length 5; 932,231 trie nodes, inside the flat table
//   k26_beyond_table_1m k = 26: every word of length 4 then random letters; 1,442,756 trie nodes,
//                       beyond the flat table (g_trie_table's contract refuses it)
//   k3_all_12_1m        k = 3: every word of length 12 (de Bruijn, order 12) then random letters;
//                       answer length 13, the deepest trie the bound allows for k = 3
// gen_g --scale lists a scaling series, "<name> <n>" a line: g_scale_<n>, uniform random text of n
// letters over k = 4 (n = 10,240 .. 1,000,000, 2.5 times a step; the answer about log_4 n long),
// each from its own seed.
#include <cstdio>
#include <cstring>

#include "random.h"
#include "test.h"
#include "tool_main.h"

using g::word_of;

tools::Rng rng;

// The smallest text buffer of all programs, the problem's included.
constexpr int64_t smallest_text_limit() {
  int64_t limit = facts::PROBLEM.text_limit;
  for (const g::Contract& c : facts::PROGRAMS) limit = std::min(limit, c.text_limit);
  return limit;
}
// The reference's child table, which every test's trie must fit.
const int64_t REFERENCE_TABLE_SLOTS = facts::program("g_trie_table").table_slots;

int64_t power_of(int64_t k, int64_t d) {
  int64_t p = 1;
  while (d-- > 0) p *= k;
  return p;
}

// A random de Bruijn sequence of order d over k letters, k^d + d - 1 letters long: a random
// Euler circuit (Hierholzer, each node's edges in shuffled order) of the graph on words of length
// d - 1, written as the start word followed by the circuit's edge letters.
std::string de_bruijn(int64_t k, int64_t d) {
  if (d == 1) {
    std::string s;
    for (int64_t c = 0; c < k; c++) s += char('a' + c);
    for (int64_t i = k - 1; i > 0; i--) std::swap(s[size_t(i)], s[size_t(rng.between(0, i))]);
    return s;
  }
  int64_t nodes = power_of(k, d - 1);
  std::vector<uint8_t> order(size_t(nodes * k)), used(size_t(nodes), 0);
  for (int64_t v = 0; v < nodes; v++) {
    uint8_t* o = &order[size_t(v * k)];
    for (int64_t c = 0; c < k; c++) o[c] = uint8_t(c);
    for (int64_t i = k - 1; i > 0; i--) std::swap(o[i], o[rng.between(0, i)]);
  }
  int64_t start = rng.between(0, nodes - 1);
  std::vector<std::pair<int64_t, int>> stack{{start, -1}};
  std::string letters;
  while (!stack.empty()) {
    int64_t v = stack.back().first;
    if (used[size_t(v)] < k) {
      int c = order[size_t(v * k + used[size_t(v)]++)];
      stack.push_back({(v * k + c) % nodes, c});
    } else {
      if (stack.back().second >= 0) letters += char('a' + stack.back().second);
      stack.pop_back();
    }
  }
  std::string s = word_of(start, k, d - 1);
  s.append(letters.rbegin(), letters.rend());
  return s;
}

// The largest order whose de Bruijn sequence over k letters has at most limit letters (0: none).
int64_t largest_order(int64_t k, int64_t limit) {
  int64_t d = 0;
  while (d < 40 && power_of(k, d + 1) + d <= limit) d++;
  return d;
}

std::string random_text(int64_t n, int64_t letters, int64_t first) {
  std::string s(size_t(n), 'a');
  for (auto& c : s) c = char('a' + first + rng.between(0, letters - 1));
  return s;
}

std::string fibonacci_word(int64_t n) {
  std::string a = "a", b = "ab";
  while (int64_t(b.size()) < n) {
    std::string c = b + a;
    a = b, b = c;
  }
  return b.substr(0, size_t(n));
}

std::string thue_morse(int64_t n) {
  std::string s(size_t(n), 'a');
  for (int64_t i = 0; i < n; i++) s[size_t(i)] = char('a' + __builtin_popcountll(uint64_t(i)) % 2);
  return s;
}

// Letters 'a' and 'b' of s renamed to two distinct random letters among the first k.
void rename_two(std::string& s, int64_t k) {
  char x = char('a' + rng.between(0, k - 1)), y = char('a' + rng.between(0, k - 2));
  if (y >= x) y++;
  for (auto& c : s) c = c == 'a' ? x : y;
}

// The least de Bruijn sequence as a cycle: the Lyndon words whose length divides the order, in
// letter order.
std::string least_de_bruijn(int k, int order) {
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

const size_t BENCH_N = 1000000;

// Every word of length order over k letters (the cycle unrolled), then random letters.
std::string all_words_then_random(int k, int order) {
  std::string cycle = least_de_bruijn(k, order);
  std::string s = cycle + cycle.substr(0, size_t(order - 1));
  return s + random_text(int64_t(BENCH_N - s.size()), k, 0);
}

std::string k2_all_19() { return all_words_then_random(2, 19); }
std::string k26_cycle() {
  std::string cycle = least_de_bruijn(26, 4), repeated;
  while (repeated.size() < BENCH_N) repeated += cycle;
  return repeated.substr(0, BENCH_N);
}
std::string k26_beyond_table() { return all_words_then_random(26, 4); }
std::string k3_all_12() { return all_words_then_random(3, 12); }

const int64_t SCALE_N[] = {10240, 25600, 64000, 160000, 400000, 1000000};
std::string scale_name(int64_t n) { return "g_scale_" + std::to_string(n); }

struct BenchTest {
  const char* name;
  int k;
  std::string (*text)();
};
const BenchTest BENCH[] = {
    {"k2_all_19_1m", 2, k2_all_19},
    {"k26_cycle_1m", 26, k26_cycle},
    {"k26_beyond_table_1m", 26, k26_beyond_table},
    {"k3_all_12_1m", 3, k3_all_12},
};

// The named benchmark test; the ones before it are drawn too, to continue their random sequence.
std::string bench_test(const BenchTest& named) {
  rng = tools::Rng(0x5eed0007);
  for (const BenchTest& b : BENCH) {
    std::string s = b.text();
    if (&b == &named) return g::write(s, b.k);
  }
  return "";
}

int main(int argc, char** argv) {
  if (argc == 2 && strcmp(argv[1], "--bench") == 0) {
    for (const BenchTest& b : BENCH) printf("%s\n", b.name);
    return 0;
  }
  if (argc == 2 && strcmp(argv[1], "--scale") == 0) {
    for (int64_t n : SCALE_N) printf("%s %lld\n", scale_name(n).c_str(), (long long)n);
    return 0;
  }
  for (int64_t n : SCALE_N)
    if (argc == 3 && argv[2] == scale_name(n)) {
      rng = tools::Rng(0x5eed0100 + uint64_t(n));
      const std::string test = g::write(random_text(n, 4, 0), 4);
      fwrite(test.data(), 1, test.size(), stdout);
      return 0;
    }
  const char* usage = "usage: gen_g <seed> <tiny|small|medium|large> [<deliverable>] | gen_g <seed> <bench test> | gen_g --bench | gen_g --scale";
  if (argc < 3 || argc > 4) tools::usage_error(usage);
  for (const BenchTest& b : BENCH)
    if (strcmp(argv[2], b.name) == 0) {
      if (argc == 4) tools::usage_error(usage);
      const std::string test = bench_test(b);
      fwrite(test.data(), 1, test.size(), stdout);
      return 0;
    }
  const char* sizes[] = {"tiny", "small", "medium", "large"};
  int size = -1;
  for (int i = 0; i < 4; i++)
    if (strcmp(argv[2], sizes[i]) == 0) size = i;
  std::string name = argc == 4 ? argv[3] : "";
  const g::Contract* contract = g::contract_of(name);
  if (size < 0 || !contract) tools::usage_error("gen_g: unknown size or deliverable");
  rng = tools::Rng(strtoull(argv[1], nullptr, 10) * 4 + uint64_t(size));
  rng.next();

  // Without a program named, large tests stay within every program's text buffer.
  const int64_t limit = name.empty() ? smallest_text_limit() : contract->text_limit;
  const int64_t max_n[] = {10, 60, 5000, limit};
  const int64_t min_n[] = {0, 10, 100, limit - limit / 10};
  const int64_t max_k[] = {4, 6, 26, 26};
  int64_t lo = min_n[size], hi = max_n[size];
  int64_t n = size == 3 && rng.chance(30) ? hi : rng.between(lo, hi);
  int64_t k = rng.between(2, rng.chance(80) ? std::min<int64_t>(4, max_k[size]) : max_k[size]);
  std::string s;

  int kind = int(rng.between(0, 99));
  if (kind < 25) {  // de Bruijn minus its first or last letter: one word of length d absent
    int64_t d = largest_order(k, hi + 1);  // at least 1: k <= hi
    if (d > 1 && size < 3 && rng.chance(30)) d = rng.between(1, d);
    s = de_bruijn(k, d);
    if (rng.chance(50))
      s.pop_back();
    else
      s.erase(0, 1);
  } else if (kind < 40) {  // de Bruijn whole, damaged inside, or over fewer letters than k
    int64_t used = rng.chance(25) && k > 2 ? k - 1 : k;
    int64_t d = largest_order(used, hi);
    if (d > 1 && size < 3 && rng.chance(30)) d = rng.between(1, d);
    s = de_bruijn(used, d);
    if (used < k) {  // the missing letter becomes a random one of the k
      char gone = char('a' + rng.between(0, k - 1));
      for (auto& c : s)
        if (c >= gone) c++;
    }
    int64_t damage = rng.between(0, 2);
    size_t at = size_t(rng.between(1, std::max<int64_t>(1, int64_t(s.size()) - 2)));
    if (damage == 1 && s.size() > 2) s.erase(at, 1);
    if (damage == 2 && s.size() > 2) s[at] = char('a' + rng.between(0, k - 1));
    if (int64_t(s.size()) > hi) s.resize(size_t(hi));
  } else if (kind < 55) {  // uniform random
    s = random_text(n, k, 0);
  } else if (kind < 65) {  // one letter dominant
    char main_letter = char('a' + rng.between(0, k - 1));
    int percent = int(rng.between(60, 97));
    s = random_text(n, k, 0);
    for (auto& c : s)
      if (rng.chance(percent)) c = main_letter;
  } else if (kind < 73) {  // one letter never used: a one-letter answer
    int64_t gone = rng.chance(50) ? 0 : rng.between(0, k - 1);
    s = random_text(n, k - 1, 0);
    for (auto& c : s)
      if (c - 'a' >= gone) c++;
  } else if (kind < 81) {  // periodic
    std::string period = random_text(rng.between(1, 4), k, 0);
    for (int64_t i = 0; i < n; i++) s += period[size_t(i) % period.size()];
  } else if (kind < 89) {  // few factors per length
    s = rng.chance(50) ? fibonacci_word(n) : thue_morse(n);
    if (k == 2 && rng.chance(50)) k = 3;
    rename_two(s, k);
  } else if (kind < 95 || contract->needs_text || size >= 2) {  // one-letter alphabet
    k = 1;
    s.assign(size_t(n), 'a');
  } else {  // the empty text
    s.clear();
  }

  // The reference's child table must hold the trie of every test.
  while (k >= 2 && g::trie_node_bound(int64_t(s.size()), k) * k > REFERENCE_TABLE_SLOTS)
    s.resize(s.size() - std::max<size_t>(1, s.size() / 50));
  if (contract->needs_text && s.empty() && k >= 2) s = random_text(1, k, 0);
  const std::string test = g::write(s, k);
  fwrite(test.data(), 1, test.size(), stdout);
  return 0;
}
