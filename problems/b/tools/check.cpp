// Problem B checker: check_b <input-file> <output-file>. Exit 0 when the output is a correct answer,
// 1 with one line giving the reason when it is not, 2 when the input is not a valid test (or a file
// cannot be read).
// A row is correct when its lines are the people's lines (membership, one space, the text as given),
// each person exactly once, and each group's members stand as one unbroken run. Line ends may be LF or
// CR LF, final line feeds may be missing; the text must otherwise be kept exactly. A person whose text
// ends the input without a line feed may run into the next person's line, as its stored text is
// printed, or stand on a line of its own. "Impossible" is accepted only when no valid row exists:
// this is decided exactly for every test, by an exhaustive search over the orders of the memberships
// (people of one membership are interchangeable), remembering dead states: at most 27 * 6^4 * 7^2,
// about 1.7 million, for 32 people. So the checker never needs to give up.
#include "test.h"
#include "tool_main.h"

#include <map>

using tools::reject, tools::undecided;

struct Row {
  std::vector<int> membership;  // by row position
  std::vector<int> line;        // output line of each row position
};

// The person's line without its line end.
std::string person_line(const Person& p) {
  std::string s = std::string(MEMBERSHIPS[p.membership]) + " " + p.text;
  if (!s.empty() && s.back() == '\n') s.pop_back();
  if (!s.empty() && s.back() == '\r') s.pop_back();
  return s;
}

int membership_of_line(const std::string& s) { return membership_of(s.substr(0, s.find(' '))); }

// Why a reading of the output fails, at which output line; line 0 when it does not.
struct Reason {
  size_t line = 0;
  std::string why;
};

// An output line as the checker's reasons show it: quoted, at most `limit` bytes, tab, CR and LF as
// \t, \r, \n, other control bytes in hex, other bytes as they are. Not tools::shown: a person's
// line is long, its tabs are part of what must match, and the reasons have always read this way.
std::string shown_line(const std::string& s, size_t limit = 24) {
  std::string r = "\"";
  for (size_t i = 0; i < s.size() && i < limit; i++) {
    unsigned char c = s[i];
    if (c == '\n') r += "\\n";
    else if (c == '\r') r += "\\r";
    else if (c == '\t') r += "\\t";
    else if (c < 32 || c == 127) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      r += hex;
    } else r += char(c);
  }
  if (s.size() > limit) r += "...";
  return r + "\"";
}

// The first group that is not one run, as a reason; none when all three are.
Reason broken_group(const Row& r) {
  for (int g = 0; g < 3; g++) {
    size_t k = 0, n = r.membership.size();
    auto member = [&](size_t i) { return (GROUPS_OF[r.membership[i]] >> g & 1) != 0; };
    while (k < n && !member(k)) k++;
    size_t first = k;
    while (k < n && member(k)) k++;
    size_t end = k;
    while (k < n && !member(k)) k++;
    if (k < n)
      return {size_t(r.line[k]),
              std::string("group ") + GROUP_NAMES[g] + " is not one unbroken run (members at " +
                  (end == first + 1 ? "row " + std::to_string(end)
                                    : "rows " + std::to_string(first + 1) + "-" + std::to_string(end)) +
                  ", then row " + std::to_string(end + 1) + " is none, then row " +
                  std::to_string(k + 1) + " is one again)"};
  }
  return {};
}

int main(int argc, char** argv) {
  const auto [input, output] = tools::checker_files(argc, argv, "check_b");
  Test t;
  const std::string error = violation_of(input, t);
  if (!error.empty()) undecided("the test is outside the contract: " + error);
  const int n = int(t.people.size());

  std::vector<std::string> lines = tools::lines_of(output);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();

  if (lines.empty()) {
    if (n == 0) return 0;
    reject(1, "the output is empty, but the row must hold the n = " + std::to_string(n) + " people");
  }
  if (lines[0] == "Impossible") {
    if (lines.size() > 1)
      reject(2, "nothing may follow \"Impossible\" (found " + shown_line(lines[1]) + ")");
    if (n == 0) reject(1, "\"Impossible\", but for n = 0 the empty row is valid");
    std::vector<int> row;
    if (find_row(counts_of(t), row)) {
      std::string order;
      for (int k : row) order += std::string(order.empty() ? "" : " ") + MEMBERSHIPS[k];
      reject(1, "\"Impossible\", but a valid row exists (memberships in order: " + order + ")");
    }
    return 0;
  }
  if (n == 0) reject(1, "n = 0, so the row must be empty (found " + shown_line(lines[0]) + ")");

  // The person whose text has no line feed (only the last one can lack it), and the others' lines.
  int open = t.people.back().text.back() == '\n' ? -1 : n - 1;
  std::map<std::string, int> lined;
  for (int i = 0; i < n; i++)
    if (i != open) lined[person_line(t.people[size_t(i)])]++;
  std::string open_line, open_raw;  // alone on a line; as printed, running into the next line
  if (open >= 0) {
    const Person& p = t.people[size_t(open)];
    open_line = person_line(p);
    open_raw = MEMBERSHIPS[p.membership] + std::string(" ") + p.text;
  }

  // Where the open person stands: at = -1 nowhere, else on line `at`, alone or run into the next.
  // Returns the first reason the reading fails, or none with the row filled in.
  auto read_row = [&](int at, bool merged, Row& r) -> Reason {
    std::map<std::string, int> left = lined;
    auto take = [&](const std::string& s) {
      auto it = left.find(s);
      if (it == left.end() || it->second == 0) return false;
      it->second--;
      return true;
    };
    for (size_t L = 0; L < lines.size(); L++) {
      const size_t number = L + 1;
      if (int(L) == at) {
        r.membership.push_back(t.people[size_t(open)].membership), r.line.push_back(int(number));
        if (!merged) continue;
        std::string rest = lines[L].substr(open_raw.size());
        if (!take(rest))
          return {number, "after the last person's text, which has no line feed, " + shown_line(rest, 60) +
                              " is not the line of a person still to be placed"};
        r.membership.push_back(membership_of_line(rest)), r.line.push_back(int(number));
        continue;
      }
      if (int(r.membership.size()) == n)
        return {number, "all n = " + std::to_string(n) + " people stand in the row already (found " +
                            shown_line(lines[L]) + ")"};
      if (!take(lines[L]))
        return {number, shown_line(lines[L], 60) + " is not the line of a person still to be placed" +
                            " (membership, one space, the text as given)"};
      r.membership.push_back(membership_of_line(lines[L])), r.line.push_back(int(number));
    }
    if (int(r.membership.size()) < n)
      return {lines.size() + 1, "the row ends after " + std::to_string(r.membership.size()) +
                                    " of the n = " + std::to_string(n) + " people"};
    return {};
  };

  struct Reading { int at; bool merged; };
  std::vector<Reading> readings;
  if (open < 0) readings.push_back({-1, false});
  else {
    for (int L = 0; L < int(lines.size()); L++)
      if (lines[size_t(L)] == open_line) readings.push_back({L, false});
    for (int L = 0; L < int(lines.size()); L++) {
      const std::string& s = lines[size_t(L)];
      if (s.size() > open_raw.size() && s.compare(0, open_raw.size(), open_raw) == 0)
        readings.push_back({L, true});
    }
    if (readings.empty()) readings.push_back({-1, false});
  }
  Reason first;
  for (const Reading& g : readings) {
    Row r;
    Reason why = read_row(g.at, g.merged, r);
    if (why.line == 0) why = broken_group(r);
    if (why.line == 0) tools::accept();
    if (first.line == 0) first = why;
  }
  reject(first.line, first.why);
}
