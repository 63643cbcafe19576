// One self-contained source from a program or tool and the project headers it includes: every
// quoted include replaced by the file it names, once (a second include of the same file is
// dropped, as #pragma once would), angle includes kept. Contest systems compile a submission or a
// validator as one file with nothing beside it; this is how the export gives them one.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

struct SingleFile {
  std::string text;   // the source, empty on an error
  std::string error;  // one line: the include that could not be found or read
};

struct SingleFileParts {
  std::string head;                    // written first (the macros of the program's build)
  std::vector<fs::path> sources;       // inlined one after the other, each with its includes
  std::vector<fs::path> include_dirs;  // where a quoted include is looked for after its file's own folder
  // The first source's `int main(` renamed to this (the tool whose main a wrapper calls); empty: none.
  std::string rename_main;
  std::string tail;                    // written last (a wrapper's own main)
};

SingleFile single_file(const SingleFileParts& parts);
