// Checker of problem g answers. The answer must be one word over the first k letters that does not
// occur in s and whose length D is the least of all absent words; any such word is accepted, and
// blanks around it (LF, CR LF, no final line end) are ignored. D is found by counting, for
// l = 1, 2, ..., the distinct windows of length l of s in a bitmap of all k^l words (a word of
// length l is absent exactly when fewer than k^l occur); with k = 1 the only word of length l is
// l letters 'a', absent exactly when l > n, so D = n + 1. A word longer than D is rejected by its
// length alone; a shorter or equal one is looked up by a plain search.
// Cost: O(n) per length up to D and a bitmap of at most 26·n bits, so every valid test is decided.
// Exit 0 accepted; 1 rejected with one line giving the reason; 2 when the test itself is not valid
// (or a file cannot be read): then nothing can be decided.
#include "test.h"
#include "tool_main.h"

using std::to_string;

// Least length of an absent word, and the smallest absent word of that length.
void shortest_absent(const g::Test& t, int64_t& length, std::string& example) {
  if (t.k == 1) {
    length = t.n + 1;
    example.assign(size_t(length), 'a');
    return;
  }
  std::vector<int64_t> code;
  int64_t power = 1;
  for (int64_t l = 1;; l++) {
    power *= t.k;  // all k^(l-1) shorter words occur, so power <= k·n
    if (l > t.n) {
      length = l;
      example.assign(size_t(l), 'a');
      return;
    }
    g::extend_codes(t.s, t.k, size_t(l), code);
    g::Level level = g::count_level(code, power);
    if (level.first_absent >= 0) {
      length = l;
      example = g::word_of(level.first_absent, t.k, l);
      return;
    }
  }
}

// A word as the reasons quote it: shown, in single quotes.
std::string in_quotes(const std::string& w) {
  std::string q = tools::shown(w);
  q.front() = q.back() = '\'';
  return q;
}

int main(int argc, char** argv) {
  const auto [input, output] = tools::checker_files(argc, argv, "check_g");
  g::Test t;
  std::string why = g::violation_of(input, *g::contract_of(""), t);
  if (!why.empty()) tools::undecided("the test is not valid (" + why + ")");
  int64_t length;
  std::string example;
  shortest_absent(t, length, example);
  const std::string best =
      "the shortest absent words have length " + to_string(length) + " (" + in_quotes(example) + " is one)";

  tools::Reader words{output};
  if (words.at_end()) tools::reject(1, "no word in the output; " + best);
  const std::string w = words.word("answer");
  const size_t line = size_t(words.line());
  for (size_t i = 0; i < w.size(); i++)
    if (w[i] < 'a' || w[i] >= 'a' + t.k) {  // "line L, letter I: ...", one line like every reason
      std::printf("line %zu, letter %zu: %s is not one of the first k = %s letters\n", line, i + 1,
                  in_quotes(w.substr(i, 1)).c_str(), to_string(t.k).c_str());
      return 1;
    }
  if (!words.at_end()) {
    const std::string extra = words.word("second word");
    tools::reject(size_t(words.line()), "a second word " + in_quotes(extra) + " follows the answer");
  }
  // A word longer than D is wrong whether or not it occurs; this also keeps the search short.
  if (int64_t(w.size()) > length)
    tools::reject(line, in_quotes(w) + " has length " + to_string(w.size()) + "; " + best);
  size_t at = t.s.find(w);
  if (at != std::string::npos)
    tools::reject(line, in_quotes(w) + " occurs in the text at letters " + to_string(at + 1) + ".." +
                            to_string(at + w.size()));
  tools::accept();
}
