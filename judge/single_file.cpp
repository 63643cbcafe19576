// The inliner of single_file.h.
#include "single_file.h"

#include <fstream>
#include <set>
#include <sstream>

namespace {

// Expands quoted includes depth first into one growing text. single_file seeds it with the head,
// adds each source in order, then appends the tail. add copies a file line by line and calls
// itself where a quoted include stands, so a header's text lands ahead of the lines that follow
// it. One set of visited paths serves all sources, and the first error discards the text.
struct Inliner {
  const std::vector<fs::path>& dirs;
  std::set<fs::path> seen;
  std::string out, error;

  // Where a quoted include is: its including file's folder first, then the include folders.
  fs::path find(const fs::path& from, const std::string& name) {
    std::error_code ec;
    if (fs::path p = from.parent_path() / name; fs::is_regular_file(p, ec)) return fs::canonical(p, ec);
    for (const auto& d : dirs)
      if (fs::path p = d / name; fs::is_regular_file(p, ec)) return fs::canonical(p, ec);
    return {};
  }

  // The name of a quoted include on this line, or empty.
  static std::string quoted_include(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return "";
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"') return "";
    size_t end = line.find('"', i + 1);
    return end == std::string::npos ? "" : line.substr(i + 1, end - i - 1);
  }

  static bool pragma_once(const std::string& line) {
    std::istringstream words(line);
    std::string a, b, c;
    words >> a >> b >> c;
    return (a == "#pragma" && b == "once" && c.empty()) || (a == "#" && b == "pragma" && c == "once");
  }

  bool add(const fs::path& file, const std::string& rename_main) {
    std::error_code ec;
    // Canonical, so that a/../b.h and b.h count as one file in seen.
    const fs::path path = fs::canonical(file, ec);
    if (ec) return error = file.string() + ": no such file", false;
    // Entered before the contents are read, so files that include each other end the recursion
    // here; a repeat is a success that adds nothing.
    if (!seen.insert(path).second) return true;
    std::ifstream in(path, std::ios::binary);
    if (!in) return error = path.string() + ": cannot read", false;
    out += "// ---- " + path.filename().string() + " ----\n";
    bool renamed = rename_main.empty();
    for (std::string line; std::getline(in, line);) {
      if (pragma_once(line)) continue;
      if (const std::string name = quoted_include(line); !name.empty()) {
        const fs::path found = find(path, name);
        if (found.empty()) return error = path.string() + ": include \"" + name + "\" not found", false;
        if (!add(found, "")) return false;
        continue;
      }
      // Matches only at the very start of a line, and only once. substr(8) keeps everything from
      // the parenthesis: with the name tool, "int main(int c" becomes "int tool(int c".
      if (!renamed && line.rfind("int main(", 0) == 0) line = "int " + rename_main + line.substr(3 + 5), renamed = true;
      out += line + "\n";
    }
    // Nested calls pass an empty name, so a main in an included file does not count.
    if (!renamed) return error = path.string() + ": no line starting \"int main(\" to rename", false;
    return true;
  }
};

}  // namespace

SingleFile single_file(const SingleFileParts& parts) {
  Inliner in{parts.include_dirs, {}, parts.head, ""};
  for (size_t i = 0; i < parts.sources.size(); ++i)
    if (!in.add(parts.sources[i], i == 0 ? parts.rename_main : "")) return {"", in.error};
  in.out += parts.tail;
  return {in.out, ""};
}
