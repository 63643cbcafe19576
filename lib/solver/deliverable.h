// What every deliverable does the same way around its method: opening <letter>.in and <letter>.out
// with the package's messages, refusing a count beyond a fixed capacity, and stopping at an assertion
// with the fixed expression, file and line that the program's contract gives. DELIVERABLE is the
// program's name (set by the build). Every failure here ends the process with status 1 (an assertion
// stop: abort()); the refusals come before any answer is written, so the output file stays empty.
//
// DELIVERABLE_STDIO=1 (the standard-stream build, build/bin/stdio/<name>): the program reads standard
// input and writes standard output as they are given, and opens no file; everything else, its output
// bytes included, is the file build's. No input is then an empty standard input, so the file build's
// "cannot open" messages have no counterpart there.
#pragma once
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#ifndef DELIVERABLE_STDIO
#define DELIVERABLE_STDIO 0
#endif

namespace deliverable {

// True in the standard-stream build: the problem's files are never opened.
inline constexpr bool STANDARD_STREAMS = DELIVERABLE_STDIO != 0;

// One line "<name>: <message>" on standard error, then status 1 (streams flushed, as by return from main).
[[noreturn]] __attribute__((format(printf, 1, 2))) inline void fail(const char* format, ...) {
  std::fprintf(stderr, "%s: ", DELIVERABLE);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
  std::exit(1);
}

// "<name>: <what> = <value> exceeds the limit of <limit>", status 1.
[[noreturn]] inline void refuse(const char* what, int64_t value, int64_t limit) {
  fail("%s = %" PRId64 " exceeds the limit of %" PRId64, what, value, limit);
}

// Standard input, or output, reopened on one of the problem's files; whether that worked. In the
// standard-stream build the stream is left as it is, and that always works.
inline bool open_input(const char* name) {
  return STANDARD_STREAMS || std::freopen(name, "r", stdin) != nullptr;
}
inline bool open_output(const char* name) {
  return STANDARD_STREAMS || std::freopen(name, "w", stdout) != nullptr;
}

// Standard input and output reopened on the problem's files. The output file is created (emptied)
// even when the input cannot be opened, so a judge never reads an earlier run's answer.
inline void reopen_standard_streams(const char* in_name, const char* out_name) {
  const bool in_ok = open_input(in_name);
  const bool out_ok = open_output(out_name);
  if (!in_ok) fail("cannot open %s", in_name);
  if (!out_ok) fail("cannot open %s", out_name);
}

// "Assertion failed: <expression>, file <file>, line <line>" and abort(). The expression, file and
// line are the contract's, not this source's: the cases that pin them name them.
[[noreturn]] inline void assertion_stop(const char* expression, const char* file, int line) {
  std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", expression, file, line);
  std::abort();
}

}  // namespace deliverable
