// The judge's report page: DIR/index.html, one self-contained file that holds every DIR/*.json
// report as it stands (in name order, each in a <script type="application/json" id="data-<name>">
// block) and the script and style that draw them (report/page.js, report/page.css, built into
// report_page_assets.h by report/CMakeLists.txt). No JSON is read here: the page's script does it.
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// Reads dir/*.json (name order) and writes dir/index.html, through a temporary file renamed into
// place so a reader never sees half a page. False when the folder cannot be read or the page
// cannot be written.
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

  fs::path index = dir / "index.html", partial = dir / "index.html.partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << page;
    out.close();
    if (!out) {
      fs::remove(partial, ec);
      return false;
    }
  }
  fs::rename(partial, index, ec);
  if (!ec) return true;
  fs::remove(partial, ec);
  return false;
}

}  // namespace report
