// The judge's command lines: one small parser for every subcommand. Each flag is declared once with
// whether it takes a value, and whether it may repeat; an unknown flag, a repeated one that may not,
// a missing value, or a number out of its range ends the judge with one line that names it (status 2). --help prints the usage on standard
// output with status 0.
#pragma once
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

class CommandLine {
 public:
  // flags: the names this subcommand takes, a trailing '=' for those that take a value, "=+" for
  // those that take a value and may be given again ("--seed=", "--case=+", "--require-caught").
  // Words that are not flags are positional.
  CommandLine(const std::vector<std::string>& args, size_t first, const std::vector<std::string>& flags,
          const char* usage)
      : usage_(usage) {
    for (size_t i = first; i < args.size(); ++i) {
      const std::string& a = args[i];
      if (a == "--help" || a == "-h") {
        std::fputs(usage, stdout);
        std::exit(0);
      }
      if (a.rfind("-", 0) != 0 || a == "-") {
        positional_.push_back(a);
        continue;
      }
      bool known = false, takes_value = false, repeats = false;
      for (const auto& f : flags)
        if (f == a || f == a + "=" || f == a + "=+") known = true, takes_value = f != a, repeats = f == a + "=+";
      if (!known) fail("unknown option " + a);
      if (values_.count(a) && !repeats) fail(a + " given twice");
      if (takes_value) {
        if (i + 1 >= args.size()) fail(a + " needs a value");
        values_[a] = args[++i];
        all_[a].push_back(values_[a]);
      } else {
        values_[a] = "";
      }
    }
  }

  [[noreturn]] void fail(const std::string& why) const {
    std::fprintf(stderr, "judge: %s (judge --help shows the usage)\n", why.c_str());
    std::exit(2);
  }

  bool has(const std::string& flag) const { return values_.count(flag) > 0; }
  const std::vector<std::string>& positional() const { return positional_; }

  std::string text(const std::string& flag, const std::string& fallback = "") const {
    auto v = values_.find(flag);
    return v == values_.end() ? fallback : v->second;
  }
  // Every value of a flag that may repeat, in the order given (text() gives the last).
  std::vector<std::string> texts(const std::string& flag) const {
    auto v = all_.find(flag);
    return v == all_.end() ? std::vector<std::string>{} : v->second;
  }
  // A whole number from lo to hi.
  int64_t integer(const std::string& flag, int64_t fallback, int64_t lo, int64_t hi) const {
    if (!has(flag)) return fallback;
    const std::string& v = values_.at(flag);
    char* end = nullptr;
    errno = 0;
    long long x = std::strtoll(v.c_str(), &end, 10);
    if (v.empty() || *end || errno || x < lo || x > hi)
      fail(flag + " takes a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
           ", not '" + v + "'");
    return x;
  }
  // -j N / --jobs N: how many runs at once; all the cores this process may use by default.
  int jobs(int all_cores) const {
    if (has("-j") && has("--jobs")) fail("-j and --jobs given together");
    const std::string flag = has("-j") ? "-j" : "--jobs";
    return int(integer(flag, all_cores, 1, 4096));
  }
  // A number of seconds above 0.
  double seconds(const std::string& flag, double fallback) const {
    if (!has(flag)) return fallback;
    const std::string& v = values_.at(flag);
    char* end = nullptr;
    double x = std::strtod(v.c_str(), &end);
    if (v.empty() || *end || !(x > 0) || !std::isfinite(x))
      fail(flag + " takes a number of seconds above 0, not '" + v + "'");
    return x;
  }

 private:
  const char* usage_;
  std::map<std::string, std::string> values_;
  std::map<std::string, std::vector<std::string>> all_;
  std::vector<std::string> positional_;
};
