// The judge's report page: DIR/index.html, one self-contained file that holds every DIR/*.json
// report as it stands (in name order, each in a <script type="application/json" id="data-<name>">
// block) and the script and style that draw them (report/page.js, report/page.css, built into
// report_page_assets.h by report/CMakeLists.txt). No JSON is read here: the page's script does it.
#pragma once
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "report_page_assets.h"  // page_js, page_css

namespace report {

inline std::string html_escaped(std::string_view s) {
  std::string r;
  for (char c : s) {
    if (c == '&') r += "&amp;";
    else if (c == '<') r += "&lt;";
    else if (c == '>') r += "&gt;";
    else if (c == '"') r += "&quot;";
    else r += c;
  }
  return r;
}

// A JSON text made safe to stand inside <script>: "</" could end the element early and "<!--"
// could make the parser skip its real end tag. Both can only occur inside JSON strings, where
// "<\/" and "\u003c!--" are escapes of the same characters.
inline std::string script_safe(std::string_view json) {
  std::string r;
  r.reserve(json.size());
  for (size_t i = 0; i < json.size(); ++i) {
    if (json.substr(i, 2) == "</") {
      r += "<\\/";
      ++i;
    } else if (json.substr(i, 4) == "<!--") {
      r += "\\u003c";
    } else {
      r += json[i];
    }
  }
  return r;
}

inline bool read_file(const std::filesystem::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// A new empty file dir/.<name>.<16 hex digits> for writing before a rename into place: created
// exclusively ("x"), so no other writer, in this process or another, has the same name, and with an
// ordinary new file's mode. Empty when none can be made. Its name starts with a dot and does not end
// in .json, so the page never reads it as a report.
inline std::filesystem::path new_temporary(const std::filesystem::path& dir, const std::string& name) {
  static const char hex[] = "0123456789abcdef";
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix;
    for (int i = 0; i < 4; ++i) {
      const unsigned r = entropy();
      for (int k = 0; k < 4; ++k) suffix += hex[(r >> (4 * k)) & 15];
    }
    const std::filesystem::path file = dir / ("." + name + "." + suffix);
    if (std::FILE* f = std::fopen(file.c_str(), "wbx")) {
      std::fclose(f);
      return file;
    }
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};  // not a clash of names: the folder refuses
  }
  return {};
}

// The whole text written to a file; false when it cannot be.
inline bool write_text(const std::filesystem::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << text;
  out.close();
  return bool(out);
}

// Reads dir/*.json (name order) and writes dir/index.html, through a temporary file of its own
// renamed into place so a reader never sees half a page. False when the folder cannot be read or the
// page cannot be written.
inline bool write_page(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
  if (ec) return false;
  std::sort(files.begin(), files.end(),
            [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });

  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>judge report</title>\n<style>\n";
  page += page_css;
  page +=
      "</style>\n</head>\n<body>\n<h1>judge report</h1>\n"
      "<noscript><p>This page is drawn by its own inline script: allow JavaScript to see it.</p></noscript>\n"
      "<main id=\"report\"></main>\n";
  for (const fs::path& file : files) {
    std::string json;
    if (!read_file(file, json)) return false;
    page += "<script type=\"application/json\" id=\"data-" + html_escaped(file.stem().string()) + "\">\n";
    page += script_safe(json);
    page += "\n</script>\n";
  }
  page += "<script>\n";
  page += page_js;
  page += "</script>\n</body>\n</html>\n";

  const fs::path index = dir / "index.html", partial = new_temporary(dir, "index.html");
  if (partial.empty()) return false;
  if (!write_text(partial, page)) {
    fs::remove(partial, ec);
    return false;
  }
  fs::rename(partial, index, ec);
  if (!ec) return true;
  fs::remove(partial, ec);
  return false;
}

}  // namespace report
