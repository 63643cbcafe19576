// check_t <input-file> <output-file>: is the output the sum of the test's values? The first line
// must be the sum in plain decimal (0, or an optional minus sign and digits without a leading zero);
// it may end in LF or CR LF or not at all, and only empty lines may follow. The sum is added up here
// in 64 bits, which n <= 100,000 values of at most 10^9 cannot overflow.
// Exit 0 accepted; 1 rejected, with one line why; 2 undecided (a test outside the contract); 3 usage.
#include "test.h"
#include "tool_main.h"

using tools::reject;

// Plain decimal within 64 bits, or false.
bool plain(const std::string& s, int64_t& v) {
  const size_t digits = s.size() - (!s.empty() && s[0] == '-');
  const std::string body = s.substr(s.size() - digits);
  if (body.empty() || (body[0] == '0' && (body.size() > 1 || s[0] == '-'))) return false;
  return tools::Reader::to_int(s, v);
}

int main(int argc, char** argv) {
  const auto [in, out] = tools::checker_files(argc, argv, "check_t");
  t::Test test;
  const std::string why = t::violation_of(in, *t::contract_of(""), test);
  if (!why.empty()) tools::undecided("the test is outside the contract (" + why + ")");
  int64_t sum = 0;
  for (int64_t v : test.a) sum += v;

  const std::vector<std::string> lines = tools::lines_of(out);
  if (lines.empty()) reject(1, "missing (the output is empty)");
  int64_t got = 0;
  if (!plain(lines[0], got)) reject(1, "expected the sum in plain decimal, found " + tools::shown(lines[0]));
  if (got != sum) reject(1, "the sum is " + std::to_string(sum) + ", not " + lines[0]);
  for (size_t j = 1; j < lines.size(); j++)
    if (!lines[j].empty()) reject(j + 1, "unexpected " + tools::shown(lines[j]) + " after the sum");
  tools::accept();
}
