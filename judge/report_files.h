// --report DIR: each mode's JSON (every run), its JUnit XML, and the page built from every JSON
// file in DIR, so the runs of several modes into one folder make one page.
#pragma once
#include "report/json.h"
#include "report/junit.h"
#include "report/page.h"
#include "process.h"
#include "source_commit.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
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
  // How the runs were contained: "unsandboxed" says what this machine lacked ("" when nothing).
  j.field("sandbox", containment().summary).field("unsandboxed", containment().missing);
}

// Holds an exclusive lock on a folder while it lives (flock on the folder itself, so nothing is
// left in it): the judges writing one report folder take turns placing their files.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& dir) : fd_(open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0)
      while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
  }
  ~FolderLock() {
    if (fd_ >= 0) close(fd_);  // releases the lock
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

// DIR/<name>.json, keeping the one it replaces as DIR/<name>.previous.json (the page shows what
// changed between them), then DIR/<name>.xml and DIR/index.html. Several judges may write one
// folder at once: each writes its JSON and XML under names of its own first (report::new_temporary),
// then, holding the folder's lock, moves the report it replaces aside, renames its two files into
// place and rebuilds the page. So the folder holds one run's <name>.json and <name>.xml together,
// the report that run replaced, and a page drawn from the files as they stand.
inline bool write_report_files(const fs::path& dir, const std::string& name, const std::string& json,
                               const std::vector<report::TestSuite>& suites) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  const fs::path json_part = report::new_temporary(dir, name + ".json");
  const fs::path xml_part = report::new_temporary(dir, name + ".xml");
  bool ok = !json_part.empty() && !xml_part.empty() && report::write_text(json_part, json) &&
            report::write_text(xml_part, report::junit_text(suites));
  if (ok) {
    FolderLock lock(dir);
    const fs::path file = dir / (name + ".json");
    if (fs::is_regular_file(file, ec)) fs::rename(file, dir / (name + ".previous.json"), ec);
    fs::rename(json_part, file, ec);
    ok = !ec;
    if (ok) fs::rename(xml_part, dir / (name + ".xml"), ec);
    ok = ok && !ec && report::write_page(dir);
  }
  for (const fs::path& part : {json_part, xml_part})  // what is left of them after a failure
    if (!part.empty()) fs::remove(part, ec);
  if (!ok) std::fprintf(stderr, "judge: cannot write the report in %s\n", dir.c_str());
  else std::fprintf(stderr, "judge: report written to %s (index.html, %s.json, %s.xml)\n", dir.c_str(), name.c_str(), name.c_str());
  return ok;
}
