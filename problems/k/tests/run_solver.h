// Runs one problem-K program on one n through the judge's process runner (a fresh directory holding
// only k.in, a time limit, its own process group) and returns what it wrote to k.out.
#pragma once
#include <cstdint>
#include <string>

#include "process.h"
#include "random.h"  // tools::Rng, the tests' seeded generator

struct Scratch {
  // Returns the exit status (-1 when the program did not exit normally, 127 when it is not there).
  int run(const std::string& program, int64_t n, std::string& out) {
    const fs::path binary = fs::absolute(program);
    const Deliverable* d = nullptr;
    for (const auto& e : DELIVERABLES)
      if (binary.filename() == e.name) d = &e;
    if (!d || !fs::exists(binary)) return 127;
    Run r = run_program(binary, *d, std::to_string(n) + "\n", 600);
    out = output_text(r).value_or("");
    return r.timed_out || r.signaled ? -1 : r.exit_status;
  }
};
