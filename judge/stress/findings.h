// Findings: a folder of their own per run, and per program's first failure its shrunk case, ready to
// copy into problems/<letter>/cases/, with the answer it gave and the test before shrinking.
#pragma once
#include "shards.h"

namespace stress {

// <out>/<name>, or <name>.2, ... when an earlier run's is there, so nothing earlier is overwritten.
fs::path new_folder(const fs::path& out, const std::string& name);

// Shrinks the failure f of program d and writes dir/case (in, out where a program's answer is
// accepted, a note that says how the test was found), dir/got.<program> and dir/original.in.
ShrunkRow write_finding(const Deliverable& d, const Deliverable& ref, const FirstFailure& f, const StressOptions& o,
                        const Tools& t, int jobs, const fs::path& dir);

}  // namespace stress
