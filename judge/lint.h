// judge lint: every mistake in a case folder that would make the judge check less than the case
// means, and (--contracts) the cases' inputs against the problems' validators.
#pragma once
#include "process.h"

#include <optional>
#include <string>
#include <vector>

// The largest limits a case may set for its runs. More than ten minutes of CPU time or a terabyte of
// address space is a slip (a limit written in milliseconds, a size in bytes), and the bound keeps
// every value that becomes a run's resource limit far inside what the kernel's limits can hold.
constexpr double CASE_LIMIT_MAX_SECONDS = 600;
constexpr long CASE_MEMORY_MAX_MIB = 1L << 20;

// A case's `limit`: one decimal number of seconds ("2", "0.5": digits and at most one point, no
// sign, exponent or "inf") above 0 and at most CASE_LIMIT_MAX_SECONDS; nullopt otherwise.
std::optional<double> case_limit_seconds(const std::string& text);
// A case's `memory`: one whole number of MiB from 1 to CASE_MEMORY_MAX_MIB; nullopt otherwise.
std::optional<long> case_memory_mib(const std::string& text);
// A case's `status` or `status.<program>`: one word, an exit status from 0 to 255 written in decimal
// without sign or leading zeros (the form the judge compares the run's status with), or `abort`.
bool case_status_ok(const std::string& text);

// The mistakes in a case folder's files themselves: a file that is not a regular file (a folder, a
// FIFO, a device, a link to nothing; a link to a regular file is fine), then, when all are regular,
// a `limit`, `memory` or `status` that is not in its form. Empty when clean.
std::vector<std::string> case_file_mistakes(const fs::path& case_dir);

// A mistake found in a case tree, with the folder name of the problem whose cases hold it.
struct CaseMistake {
  std::string letter, text;
  bool operator<(const CaseMistake& o) const { return text < o.text; }
};

std::vector<CaseMistake> lint_cases(const fs::path& cases_dir);
