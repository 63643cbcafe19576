// Problem B shrinker: shrink_b <input-file> <dir> writes simpler tests to <dir>/0.in, 1.in, ... in
// the order to try them: the first or second half of the people; all people of one membership
// removed; one person removed; every layout made plain at once (single spaces, no blank lines or
// indentation, no trailing whitespace) and every text made "x"; then per person a simpler membership
// (ABC to AB, BC or A; AB to A or B; BC to B or C; B or C to A), the text made "x", cut to its
// first half or by its last character, the layout made plain. The count n is rewritten to match;
// every candidate stays within the contract, and none equals the input. At most a few hundred
// candidates for 32 people, well within the shared limits.
#include "test.h"
#include "tool_main.h"

std::string line_end(const std::string& text) {
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) return "\r\n";
  return !text.empty() && text.back() == '\n' ? "\n" : "";
}

// The people kept, with the count and the whitespace that separates n from the first person fixed up.
Test with_people(const Test& t, const std::vector<Person>& people) {
  Test r = t;
  r.people = people;
  size_t digits = t.head.find_last_not_of("0123456789") + 1;  // npos + 1 == 0
  r.head = t.head.substr(0, digits) + std::to_string(people.size());
  if (!people.empty() && !t.people.empty()) r.people[0].pre = t.people[0].pre;
  return r;
}

Test plain_layout(const Test& t) {
  Test r = t;
  r.head = std::to_string(t.people.size());
  r.tail = "";
  for (size_t i = 0; i < r.people.size(); i++) {
    r.people[i].pre = i == 0 ? "\n" : "";
    r.people[i].sep = " ";
  }
  return r;
}

// The text made "x" (cut 0), cut to its first half (1), or cut by its last character (2).
std::string simpler_text(const std::string& text, int cut) {
  std::string end = line_end(text), body = text.substr(0, text.size() - end.size());
  if (cut == 0) return body.size() > 1 ? "x" + end : text;
  body.resize(cut == 1 ? body.size() / 2 : body.size() - 1);
  return body.empty() ? text : body + end;
}

int main(int argc, char** argv) {
  if (argc != 3) tools::usage_error("usage: shrink_b <input-file> <dir>");
  const std::string input = tools::read_or_fail("shrink_b", argv[1]);
  Test t;
  const std::string error = violation_of(input, t);
  if (!error.empty()) tools::usage_error(std::string("shrink_b: ") + argv[1] + " is not a valid test: " + error);
  tools::Candidates out("shrink_b", argv[2], input);
  auto offer = [&](const Test& c) {
    const std::string bytes = format_test(c);
    Test check;
    if (violation_of(bytes, check).empty()) out.emit(bytes);
  };
  const std::vector<Person>& people = t.people;
  const size_t n = people.size();

  if (n >= 2) {
    offer(with_people(t, std::vector<Person>(people.begin(), people.begin() + long(n / 2))));
    offer(with_people(t, std::vector<Person>(people.begin() + long(n / 2), people.end())));
  }
  for (int k = 0; k < 6; k++) {
    std::vector<Person> kept;
    for (const Person& p : people)
      if (p.membership != k) kept.push_back(p);
    if (kept.size() != n && !kept.empty()) offer(with_people(t, kept));
  }
  for (size_t i = 0; i < n; i++) {
    std::vector<Person> kept = people;
    kept.erase(kept.begin() + long(i));
    offer(with_people(t, kept));
  }
  Test plain = plain_layout(t);
  offer(plain);
  for (Person& p : plain.people) p.text = simpler_text(p.text, 0);
  offer(plain);

  static const std::vector<int> SIMPLER[6] = {{}, {0, 3}, {1, 4, 0}, {0}, {3, 5}, {0}};
  for (size_t i = 0; i < n; i++)
    for (int k : SIMPLER[people[i].membership]) {
      Test c = t;
      c.people[i].membership = k;
      offer(c);
    }
  for (size_t i = 0; i < n; i++)
    for (int cut = 0; cut < 3; cut++) {
      Test c = t;
      c.people[i].text = simpler_text(people[i].text, cut);
      offer(c);
    }
  for (size_t i = 0; i < n; i++) {
    Test c = t;
    c.people[i].pre = i == 0 ? "\n" : "";
    offer(c);
    c.people[i].sep = " ";
    offer(c);
  }
  Test c = t;
  c.tail = "";
  offer(c);
  return 0;
}
