// Checker of problem g answers. The answer must be one word over the first k letters that does not
// occur in s and whose length D is the least of all absent words; any such word is accepted, and
// whitespace around it (LF, CR LF, no final line end) is ignored. D is found by counting, for
// l = 1, 2, ..., the distinct windows of length l of s in a bitmap of all k^l words (a word of
// length l is absent exactly when fewer than k^l occur); with k = 1 the only word of length l is
// l letters 'a', absent exactly when l > n, so D = n + 1. A word longer than D is rejected by its
// length alone; a shorter or equal one is looked up by a plain search.
// Cost: O(n) per length up to D and a bitmap of at most 26·n bits, so every valid test is decided.
// Exit 0 accepted; 1 rejected with one line giving the reason; 2 when the test itself is not valid
// (or a file cannot be read): then nothing can be decided.
#include "test.h"

// Least length of an absent word, and the smallest absent word of that length.
void shortest_absent(const Test& t, int64_t& length, std::string& example) {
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
    extend_codes(t.s, t.k, size_t(l), code);
    Level level = count_level(code, power);
    if (level.first_absent >= 0) {
      length = l;
      example = word_of(level.first_absent, t.k, l);
      return;
    }
  }
}

int reject(const std::string& reason) {
  printf("%s\n", reason.c_str());
  return 1;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: check_g <input-file> <output-file>\n");
    return 2;
  }
  std::optional<std::string> input = read_file(argv[1]), output = read_file(argv[2]);
  if (!input || !output) {
    printf("cannot decide: cannot read %s\n", input ? argv[2] : argv[1]);
    return 2;
  }
  Test t;
  if (std::optional<std::string> violation = parse_test(*input, t)) {
    printf("cannot decide: the test is not valid (%s)\n", violation->c_str());
    return 2;
  }
  int64_t length;
  std::string example;
  shortest_absent(t, length, example);
  std::string best = format("the shortest absent words have length %lld ('%s' is one)", (long long)length,
                            shown(example).c_str());

  Tokens tokens{*output};
  Token answer = tokens.next();
  if (!answer.line) return reject("line 1: no word in the output; " + best);
  const std::string& w = answer.text;
  for (size_t i = 0; i < w.size(); i++)
    if (w[i] < 'a' || w[i] >= 'a' + t.k)
      return reject(format("line %d, letter %zu: '%s' is not one of the first k = %lld letters", answer.line,
                           i + 1, shown(w.substr(i, 1)).c_str(), (long long)t.k));
  if (Token extra = tokens.next(); extra.line)
    return reject(
        format("line %d: a second word '%s' follows the answer", extra.line, shown(extra.text).c_str()));
  // A word longer than D is wrong whether or not it occurs; this also keeps the search short.
  if (int64_t(w.size()) > length)
    return reject(format("line %d: '%s' has length %zu; ", answer.line, shown(w).c_str(), w.size()) + best);
  size_t at = t.s.find(w);
  if (at != std::string::npos)
    return reject(format("line %d: '%s' occurs in the text at letters %zu..%zu", answer.line,
                         shown(w).c_str(), at + 1, at + w.size()));
  return 0;
}
