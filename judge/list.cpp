// judge list: the registry of programs, one line each, or every field for scripts (--tsv).
#include "command.h"
#include "parallel.h"

#include <cstdio>

static const char LIST_USAGE[] =
    "usage: judge list [--tsv]\n"
    "  --tsv                  every field of the registry, tab-separated under a header line\n";

// Parsing starts at index 1 because `args[0]` is the word `list` itself. `--help` and a bad option
// end the process inside `CommandLine`, so the code below sees only valid arguments.
int list_main(const std::vector<std::string>& args) {
  CommandLine c(args, 1, {"--tsv"}, LIST_USAGE, "judge list");
  if (!c.positional().empty()) c.fail("judge list takes no words, only --tsv");
  if (c.has("--tsv")) {  // every field, for scripts
    // The header's 14 names must keep the number and order of the conversions in the row format
    // below, since scripts match values to names by position.
    std::printf("name\tproblem\tio\tline_end\texpect\tasserts\tbudget_ms\tbuilt\tmiss_percent\tslow\tcost"
                "\ttime_limit_ms\tmemory_mib\toutput_mib\n");
    // No row is filtered out: a program whose problem is not built is listed too, and the `built`
    // column tells it apart.
    for (const auto& d : DELIVERABLES) {
      // The last three columns come from the problem, so they repeat on the row of each of its
      // programs.
      const Problem& p = problem_of(d.problem);
      std::printf("%s\t%c\t%s\t%s\t%s\t%d\t%d\t%d\t%d\t%d\t%s\t%d\t%d\t%d\n", d.name, d.problem,
                  d.io == Io::Console ? "console" : "files", d.line_end == LineEnd::CRLF ? "crlf" : "lf",
                  expect_word(d.expect), d.asserts, d.budget_ms, built(d.problem), d.miss_percent, d.slow,
                  d.cost, p.time_limit_ms, p.memory_mib, p.output_mib);
    }
    return 0;
  }
  // `%-22s` pads but never cuts, so a name longer than 22 characters shifts the rest of its line.
  for (const auto& d : DELIVERABLES)
    std::printf("%c %-22s %s %s\n", d.problem, d.name, d.io == Io::Console ? "console" : "files",
                d.line_end == LineEnd::CRLF ? "crlf" : "lf");
  return 0;
}
