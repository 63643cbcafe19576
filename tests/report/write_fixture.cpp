// Writes the report files of a test folder: DIR/junit.xml from the suites below, then
// DIR/index.html from the DIR/*.json already there. Also checks that both writers say so when they
// cannot write. Exit 0 when all went as expected.
// usage: report_fixture DIR
#include <cstdio>
#include <filesystem>

#include "report/junit.h"
#include "report/page.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: report_fixture DIR\n");
    return 2;
  }
  std::filesystem::path dir = argv[1];
  // Odd bytes on purpose: control characters, a lone continuation byte, an overlong '/', a UTF-16
  // surrogate, U+FFFE, a truncated sequence, and well-formed UTF-8 that must stay as it is.
  std::vector<report::TestSuite> suites = {
      {"cases e",
       {{"e.amplitude", "e/basic", 0.012, "", "", "", false, ""},
        {"e.amplitude", "e/all_equal", 0.9, "OUTPUT", "output over 256 MiB", "", false, ""},
        {"e.e_sparse_table", "e/single", 0.004, "CRASH", "signal 11 \x01\x1b end",
         "stderr: </system-out> ]]> <&\"'> \x7f \x80 \xc0\xaf \xed\xa0\x80 \xef\xbf\xbe \xe2\x82 |\r\n\t|",
         false, ""},
        {"e.e_minmax_queue", "e/big_window", 1.2, "WRONG", "line 1: expected \"7\", got \"6\"\tand\nmore", "",
         false, ""}}},
      {"cases k",
       {{"k.k_dp", "k/small", 0.001, "", "", "", false, ""},
        {"k.k_greedy_slow", "k/chain", 1.0, "TIME", "ignored: skipped", "", true, "slow program: TIME expected"},
        {"k.k_dp", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xff", 0.5, "TIME", "CPU time over 1 s", "", false, ""}}},
      {"empty", {}}};
  int errors = 0;
  if (!report::write_junit(dir / "junit.xml", suites)) {
    std::fprintf(stderr, "report_fixture: write_junit failed\n");
    ++errors;
  }
  if (report::write_junit(dir / "no_such_folder" / "junit.xml", suites)) {
    std::fprintf(stderr, "report_fixture: write_junit into a missing folder said it succeeded\n");
    ++errors;
  }
  if (report::write_page(dir / "no_such_folder")) {
    std::fprintf(stderr, "report_fixture: write_page of a missing folder said it succeeded\n");
    ++errors;
  }
  if (!report::write_page(dir)) {
    std::fprintf(stderr, "report_fixture: write_page failed\n");
    ++errors;
  }
  return errors ? 1 : 0;
}
