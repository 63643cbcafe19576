// The judge's command lines: one small parser for every subcommand. Each flag is declared once with
// whether it takes a value; an unknown flag, a repeated one, a missing value, or a number out of its
// range ends the judge with one line that names it (status 2). --help prints the subcommand's own
// usage on standard output with status 0.
//
// A value follows its flag as the next word or after '=' ("--seed 7", "--seed=7"); -j also takes it
// joined ("-j4"), as make does.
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
  // flags: the names this subcommand takes, a trailing '=' for those that take a value
  // ("--seed=", "--require-caught"), "=+" for a value that may be given more than once
  // ("--case=+", read with texts()). Words that are not flags are positional. command names the
  // subcommand in messages ("judge stress"), so that a mistake points at its own --help.
  CommandLine(const std::vector<std::string>& args, size_t first, const std::vector<std::string>& flags,
              const char* usage, const char* command = "judge")
      : command_(command) {
    for (size_t i = first; i < args.size(); ++i) {
      std::string a = args[i];
      if (a == "--help" || a == "-h") {
        std::fputs(usage, stdout);
        std::exit(0);
      }
      if (a.rfind("-", 0) != 0 || a == "-") {
        positional_.push_back(a);
        continue;
      }
      std::string value;
      bool joined = false;  // the value came in the same word
      if (size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
        value = a.substr(eq + 1), a = a.substr(0, eq), joined = true;
      } else if (a.rfind("-j", 0) == 0 && a.size() > 2) {
        value = a.substr(2), a = "-j", joined = true;
      }
      const std::string* spec = nullptr;
      for (const auto& f : flags)
        if (f == a || f == a + "=" || f == a + "=+") spec = &f;
      if (!spec) fail("unknown option " + a);
      const bool takes_value = spec->back() == '=' || spec->back() == '+';
      const bool repeatable = spec->back() == '+';
      if (values_.count(a) && !repeatable) fail(a + " given twice");
      if (!takes_value) {
        if (joined) fail(a + " takes no value");
        values_[a].push_back("");
        continue;
      }
      if (!joined) {
        if (i + 1 >= args.size()) fail(a + " needs a value");
        value = args[++i];
      }
      values_[a].push_back(value);
    }
  }

  [[noreturn]] void fail(const std::string& why) const {
    std::fprintf(stderr, "judge: %s (%s --help shows the usage)\n", why.c_str(), command_);
    std::exit(2);
  }

  bool has(const std::string& flag) const { return values_.count(flag) > 0; }
  const std::vector<std::string>& positional() const { return positional_; }

  std::string text(const std::string& flag, const std::string& fallback = "") const {
    auto v = values_.find(flag);
    return v == values_.end() ? fallback : v->second.back();
  }
  // Every value of a repeatable flag, in the order given; empty when it was not given.
  std::vector<std::string> texts(const std::string& flag) const {
    auto v = values_.find(flag);
    return v == values_.end() ? std::vector<std::string>{} : v->second;
  }
  // A whole number from lo to hi.
  int64_t integer(const std::string& flag, int64_t fallback, int64_t lo, int64_t hi) const {
    if (!has(flag)) return fallback;
    const std::string v = text(flag);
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
    const std::string v = text(flag);
    char* end = nullptr;
    double x = std::strtod(v.c_str(), &end);
    if (v.empty() || *end || !(x > 0) || !std::isfinite(x))
      fail(flag + " takes a number of seconds above 0, not '" + v + "'");
    return x;
  }
  // --memory MIB: a memory limit in MiB (a run's whole process tree), 0 for none; `fallback` when not given.
  long mebibytes(const std::string& flag, long fallback) const {
    return long(integer(flag, fallback, 0, 1 << 30));
  }

 private:
  const char* command_;
  std::map<std::string, std::vector<std::string>> values_;
  std::vector<std::string> positional_;
};
