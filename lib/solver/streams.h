// The problem's files as C++ streams, for the programs that read by formatted extraction and write
// by insertion: <letter>.in and <letter>.out opened (both before either failure is reported, the
// input's first, so the output file is created even without an input), or, in the standard-stream
// build (deliverable.h), std::cin and std::cout, unsynchronised with the C streams, which such a
// program does not use. The same bytes either way.
#pragma once
#include <fstream>
#include <iostream>

#include "deliverable.h"

namespace deliverable {

class Streams {
 public:
  Streams(const char* in_name, const char* out_name) {
    if (STANDARD_STREAMS) {
      std::ios::sync_with_stdio(false);
      return;
    }
    in_file_.open(in_name);
    out_file_.open(out_name);
    if (!in_file_) fail("cannot open %s", in_name);
    if (!out_file_) fail("cannot open %s", out_name);
  }
  std::istream& in() { return STANDARD_STREAMS ? static_cast<std::istream&>(std::cin) : in_file_; }
  std::ostream& out() { return STANDARD_STREAMS ? static_cast<std::ostream&>(std::cout) : out_file_; }

 private:
  std::ifstream in_file_;
  std::ofstream out_file_;
};

}  // namespace deliverable
