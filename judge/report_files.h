// --report DIR: each mode's JSON (every run), its JUnit XML, and the page built from every JSON
// file in DIR, so the runs of several modes into one folder make one page.
#pragma once
#include "report/junit.h"
#include "report/page.h"
#include "process.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

// When a report's run started, for its "started" field.
inline std::string utc_now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

inline bool write_report_files(const fs::path& dir, const std::string& name, const std::string& json,
                               const std::vector<report::TestSuite>& suites) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  write_file(dir / (name + ".json"), json);
  bool ok = fs::exists(dir / (name + ".json")) && report::write_junit(dir / (name + ".xml"), suites) &&
            report::write_page(dir);
  if (!ok) std::fprintf(stderr, "judge: cannot write the report in %s\n", dir.c_str());
  else std::fprintf(stderr, "judge: report written to %s (index.html, %s.json, %s.xml)\n", dir.c_str(), name.c_str(), name.c_str());
  return ok;
}
