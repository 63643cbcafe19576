// --report DIR: each mode's JSON (every run), its JUnit XML, and the page built from every JSON
// file in DIR, so the runs of several modes into one folder make one page.
#pragma once
#include "report/json.h"
#include "report/junit.h"
#include "report/page.h"
#include "process.h"
#include "source_commit.h"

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

// What every report says of its run: when it started and the source tree's commit then. Taken as
// the run starts, so that a tree edited during a long run is not credited with its results.
struct ReportStamp {
  std::string started;
  SourceCommit commit;
};

inline ReportStamp report_stamp() { return {utc_now(), source_commit()}; }

// The stamp's fields of a report's top object: "started", "commit", "dirty".
inline void stamp_fields(report::Json& j, const ReportStamp& s) {
  j.field("started", s.started).field("commit", s.commit.hash).field("dirty", s.commit.dirty);
}

// DIR/<name>.json, keeping the one it replaces as DIR/<name>.previous.json (the page shows what
// changed between them), then DIR/<name>.xml and DIR/index.html.
inline bool write_report_files(const fs::path& dir, const std::string& name, const std::string& json,
                               const std::vector<report::TestSuite>& suites) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  const fs::path file = dir / (name + ".json");
  if (fs::is_regular_file(file, ec)) fs::rename(file, dir / (name + ".previous.json"), ec);
  write_file(file, json);
  bool ok = fs::exists(file) && report::write_junit(dir / (name + ".xml"), suites) && report::write_page(dir);
  if (!ok) std::fprintf(stderr, "judge: cannot write the report in %s\n", dir.c_str());
  else std::fprintf(stderr, "judge: report written to %s (index.html, %s.json, %s.xml)\n", dir.c_str(), name.c_str(), name.c_str());
  return ok;
}
