// Problem B generator: gen_b <seed> <size> [<deliverable>] writes one test to standard output.
// Sizes: tiny 0-7 people, small 8-20, medium 16-28, large 29-32 (the capacity) with long texts.
// The seed picks what the test aims at: mostly rows that exist and that random shuffles find (a valid
// order's share of all orders at least 1e-4, the tightest of a few tries for half of them); 5% one
// person away from a valid row, where none exists (a membership changed or a person added); 3% rows
// that exist but are rare (share below 1e-7, from 10 people on). Memberships come from a random walk
// over the memberships that keep every group one run, so every kind of valid row shape appears.
// Texts and layout vary on their own: inner and trailing blanks, tabs, token-like and "Impossible"
// texts, identical people, the longest texts, blank lines and indentation, CR LF line ends, a last
// line without a line feed. Deterministic: the tools' generator, seeded from the arguments.
// Benchmark tests are named sizes of their own (gen_b <seed> <name>, the seed ignored; gen_b --bench
// lists them), 32 people each in the plain layout, texts of lower-case words and single blanks:
//   solvable_32   30 ABC between one A and one C person: a valid row turns up within a few hundred shuffles
//   alike_32      32 people of one membership with 254-character texts: the first shuffle passes
//   impossible_32 one each of A, B, C and ABC among 32: no valid row, the whole 0.8 s budget is spent
//   chain_32      A, AB, B, BC, C in runs of random length: a valid row exists, but random shuffles
//                 practically never meet one, so the answer is "Impossible" after 0.8 s
// gen_b --scale lists a scaling series, "<name> <n>" a line: b_scale_<n>, n people of ABC between one
// A and one C person, n = 2, 4, .. 32, each drawn from its own seed.
#include "random.h"
#include "test.h"

#include <cstdlib>
#include <functional>

tools::Rng rng;
int below(int n) { return int(rng.between(0, n - 1)); }
int between(int lo, int hi) { return int(rng.between(lo, hi)); }
bool chance(int percent) { return rng.chance(percent); }

// Fisher-Yates from the back.
template <class T> void shuffle(std::vector<T>& v) {
  for (size_t i = v.size(); i > 1; i--) std::swap(v[i - 1], v[size_t(below(int(i)))]);
}

// Share of all orders of the people that keep every group one run: valid membership orders times
// the orders within each membership, over n!. Counted over the same states as find_row.
double valid_share(const Counts& c) {
  std::array<size_t, 6> radix{};
  size_t states = 27;
  for (int k = 5; k >= 0; k--) radix[k] = states, states *= size_t(c[k] + 1);
  std::vector<double> ways(states, -1);
  Counts left = c;
  std::function<double(int)> count = [&](int groups) {
    size_t s = size_t(groups);
    int rest = 0;
    for (int k = 0; k < 6; k++) s += radix[k] * size_t(left[k]), rest += left[k];
    if (rest == 0) return 1.0;
    if (ways[s] >= 0) return ways[s];
    double w = 0;
    for (int k = 0; k < 6; k++) {
      int next = left[k] > 0 ? group_step(groups, k) : -1;
      if (next < 0) continue;
      left[k]--;
      w += count(next);
      left[k]++;
    }
    return ways[s] = w;
  };
  double share = count(0);
  int n = 0;
  for (int k = 0; k < 6; k++)
    for (int j = 1; j <= c[k]; j++) share *= j / double(++n);  // times c[k]! over n!
  return share;
}

// A valid membership order of n people: each step repeats the last membership or takes another of
// the allowed ones that keeps every group one run (repeating always does).
std::vector<int> walk(int n, int allowed, int repeat_percent) {
  std::vector<int> row;
  int groups = 0;
  for (int i = 0; i < n; i++) {
    std::vector<int> options;
    for (int k = 0; k < 6; k++)
      if ((allowed >> k & 1) && group_step(groups, k) >= 0 && (row.empty() || k != row.back()))
        options.push_back(k);
    int k = !row.empty() && (options.empty() || chance(repeat_percent)) ? row.back()
            : options[size_t(below(int(options.size())))];
    groups = group_step(groups, k);
    row.push_back(k);
  }
  return row;
}

Counts counts_of_row(const std::vector<int>& row) {
  Counts c{};
  for (int k : row) c[k]++;
  return c;
}

// A valid order of up to `most` blocks of distinct memberships (a walk that never repeats), and n
// people spread over the blocks, at least one each; even spreads leave the fewest valid orders.
Counts blocks(int n, int allowed, int most, bool even) {
  std::vector<int> order = walk(most, allowed, 0);
  while (order.size() > 1 && order.back() == order[order.size() - 2]) order.pop_back();
  Counts c{};
  int m = std::min(int(order.size()), std::max(n, 1));
  for (int b = 0; b < m && b < n; b++) c[size_t(order[size_t(b)])]++;
  for (int i = m; i < n; i++) c[size_t(order[size_t(even ? i % m : below(m))])]++;
  return c;
}

int random_allowed(int at_least) {
  int allowed = 0;
  while (__builtin_popcount(unsigned(allowed)) < at_least) allowed = below(64);
  return allowed;
}

// Memberships of a solvable test: a walk over a random set of allowed memberships, or blocks.
Counts solvable(int n) {
  int allowed = chance(30) ? (1 << below(6) | 1 << below(6)) : random_allowed(1);
  if (chance(50)) return blocks(n, allowed, between(2, 6), chance(30));
  static const int repeats[3] = {20, 55, 85};
  return counts_of_row(walk(n, allowed, repeats[below(3)]));
}

bool row_exists(const Counts& c) {
  std::vector<int> row;
  return find_row(c, row);
}

int total(const Counts& c) { return c[0] + c[1] + c[2] + c[3] + c[4] + c[5]; }

// One person away from a solvable set, with no valid row: a membership changed, or a person added.
Counts impossible(int n) {
  n = std::max(n, 4);
  for (int attempt = 0; attempt < 200; attempt++) {
    bool add = chance(50) && n >= 5;
    Counts c = solvable(add ? n - 1 : n);
    if (add) c[size_t(below(6))]++;
    else {
      int from = below(6);
      if (c[size_t(from)] == 0) continue;
      c[size_t(from)]--, c[size_t(below(6))]++;
    }
    if (!row_exists(c)) return c;
  }
  Counts c{1, 0, 1, 1, 0, 1};  // A, ABC, B, C: the ABC person would need a neighbour from each group
  for (int i = 4; i < n; i++) c[size_t(below(6))]++;
  return c;
}

// Test text, never starting with a blank, never holding a line feed or a NUL byte.
const char* const WORDS[] = {"ann", "bob", "cy", "dora", "eve", "fay", "gus", "person", "A", "AB",
                             "ABC", "BC", "Impossible", "x", "42", "-", "o'neil", "z\xc3\xa9", "[b]"};
std::string random_text(bool tricky, int longest) {
  std::string s;
  if (longest > 0 && chance(tricky ? 15 : 3)) {  // as long as the limit allows
    while (int(s.size()) < longest) s += char('!' + below(94));
    return s;
  }
  int words = between(1, tricky ? 5 : 2);
  for (int w = 0; w < words; w++) {
    if (w > 0) s += tricky && chance(30) ? (chance(50) ? "  " : "\t") : " ";
    s += WORDS[below(int(sizeof WORDS / sizeof *WORDS))];
    if (chance(30)) s += std::to_string(below(100));
  }
  if (tricky && chance(20)) s += chance(50) ? "  " : " \t";
  return s.substr(0, size_t(longest));
}

// The benchmark tests draw from one stream with a fixed seed, in the order of BENCH, so a test is
// made after every test before it.
const uint64_t BENCH_SEED = 0x5eed000bULL;

std::string bench_text(size_t length) {
  std::string s;
  while (s.size() < length) {
    if (!s.empty() && below(6) == 0) s += ' ';
    else s += char('a' + below(26));
  }
  return s;
}

// People of the given membership indices in that input order, each text `text_length` characters
// before its line feed.
std::string bench_test(const std::vector<int>& members, size_t text_length) {
  Test t;
  t.head = std::to_string(members.size());
  for (int k : members) {
    Person p;
    p.pre = t.people.empty() ? "\n" : "";
    p.membership = k;
    p.sep = " ";
    p.text = bench_text(text_length) + "\n";
    t.people.push_back(p);
  }
  return format_test(t);
}

// Membership indices: A 0, AB 1, ABC 2, B 3, BC 4, C 5.
std::string solvable_32() {
  std::vector<int> members = {0, 5};
  members.resize(32, 2);
  shuffle(members);
  return bench_test(members, 60);
}

std::string alike_32() { return bench_test(std::vector<int>(32, 4), 254); }

std::string impossible_32() {
  std::vector<int> members = {0, 3, 5, 2};
  while (members.size() < 32) members.push_back(below(6));
  shuffle(members);
  return bench_test(members, 60);
}

std::string chain_32() {
  std::vector<int> members = {0, 1, 3, 4, 5};
  while (members.size() < 32) members.push_back(members[size_t(below(5))]);
  shuffle(members);
  return bench_test(members, 60);
}

const int SCALE_N[] = {2, 4, 8, 16, 32};
std::string scale_name(int n) { return "b_scale_" + std::to_string(n); }
std::string scale_test(int n) {
  rng = tools::Rng(BENCH_SEED + uint64_t(n));
  std::vector<int> members = {0, 5};
  members.resize(size_t(n), 2);
  shuffle(members);
  return bench_test(members, 60);
}

struct BenchSize {
  const char* name;
  std::string (*make)();
};
const BenchSize BENCH[] = {{"solvable_32", solvable_32},
                           {"alike_32", alike_32},
                           {"impossible_32", impossible_32},
                           {"chain_32", chain_32}};

const BenchSize* bench_named(const std::string& name) {
  for (const BenchSize& b : BENCH)
    if (name == b.name) return &b;
  return nullptr;
}

std::string make_bench(const BenchSize* wanted) {
  rng = tools::Rng(BENCH_SEED);
  for (const BenchSize& b : BENCH) {
    std::string bytes = b.make();
    if (&b == wanted) return bytes;
  }
  return "";
}

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--bench") {
    for (const BenchSize& b : BENCH) std::printf("%s\n", b.name);
    return 0;
  }
  if (argc == 2 && std::string(argv[1]) == "--scale") {
    for (int n : SCALE_N) std::printf("%s %d\n", scale_name(n).c_str(), n);
    return 0;
  }
  for (int n : SCALE_N)
    if (argc == 3 && argv[2] == scale_name(n)) {
      const std::string bytes = scale_test(n);
      std::fwrite(bytes.data(), 1, bytes.size(), stdout);
      return 0;
    }
  const BenchSize* bench = argc >= 3 ? bench_named(argv[2]) : nullptr;
  if (argc < 3 || argc > 4 || (argc == 4 && (bench || !tools::contract_named(facts::PROGRAMS, argv[3])))) {
    std::fprintf(stderr,
                 "usage: gen_b <seed> <tiny|small|medium|large> [b_shuffle]\n"
                 "       gen_b <seed> <benchmark test>   (gen_b --bench lists them)\n");
    return 3;
  }
  if (bench) {
    const std::string bytes = make_bench(bench);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return 0;
  }
  const std::string size = argv[2];
  int lo, hi;
  if (size == "tiny") lo = 0, hi = 7;
  else if (size == "small") lo = 8, hi = 20;
  else if (size == "medium") lo = 16, hi = 28;
  else if (size == "large") lo = 29, hi = MAX_PEOPLE;
  else {
    std::fprintf(stderr, "gen_b: unknown size %s\n", argv[2]);
    return 3;
  }
  // This problem's own seeding (not tools::seed_of), so that a seed replays the tests it always gave.
  uint64_t seed = std::strtoull(argv[1], nullptr, 10);
  for (char ch : size) seed = seed * 131 + uint64_t(ch);
  rng = tools::Rng(seed);
  rng.next();

  int n = between(lo, hi);
  if (size == "large" && chance(50)) n = MAX_PEOPLE;
  if (size == "tiny" && chance(8)) n = between(0, 1);
  const int aim = below(100);
  Counts c{};
  if (aim < 5) c = impossible(n);
  else if (aim < 8 && n >= 10) {
    c = solvable(n);
    for (int attempt = 0; attempt < 300 && valid_share(c) >= 1e-7; attempt++)
      c = blocks(n, random_allowed(4), 6, chance(70));
  } else {
    const int tries = chance(50) ? 6 : 1;
    bool found = false;
    for (int attempt = 0; attempt < 300 && (attempt < tries || !found); attempt++) {
      Counts d = solvable(n);
      double share = valid_share(d);
      if (share >= 1e-4 && (!found || share < valid_share(c))) c = d, found = true;
    }
    if (!found) c = Counts{}, c[size_t(below(6))] = n;
  }
  n = total(c);

  // People in a random input order.
  std::vector<int> kinds;
  for (int k = 0; k < 6; k++) kinds.insert(kinds.end(), size_t(c[size_t(k)]), k);
  shuffle(kinds);

  const bool tricky = chance(40), crlf = chance(5), open_end = n > 0 && chance(10);
  const std::string eol = crlf ? "\r\n" : "\n";
  const int limit = MAX_TEXT - int(eol.size());  // the longest text before its line end
  const int longest = size == "large" || chance(10) ? limit : 40;
  Test t;
  t.head = std::to_string(n);
  for (int i = 0; i < n; i++) {
    Person p;
    p.membership = kinds[size_t(i)];
    p.pre = i == 0 ? eol : "";
    if (tricky && chance(15)) p.pre += chance(50) ? eol : chance(50) ? "  " : "\t";
    p.sep = tricky && chance(25) ? (chance(50) ? "\t" : "   ") : " ";
    std::vector<const Person*> twins;  // earlier people of the same membership
    for (const Person& q : t.people)
      if (q.membership == p.membership) twins.push_back(&q);
    if (!twins.empty() && chance(tricky ? 25 : 8))  // the same line as one of them
      p.text = twins[size_t(below(int(twins.size())))]->text;
    else
      p.text = random_text(tricky, longest) + eol;
    t.people.push_back(p);
  }
  if (open_end) {
    std::string& last = t.people.back().text;
    last.resize(last.size() - eol.size());
    if (int(last.size()) == limit && chance(50)) last += 'e';  // up to 255 without a line end
  }
  if (tricky && !open_end && chance(30)) t.tail = chance(50) ? eol : eol + eol;
  const std::string bytes = format_test(t);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  return 0;
}
