// The judge: runs deliverables on test cases and reports one verdict per deliverable and case.
//
//   judge [options]                the programs on the bundled cases
//   judge bench DIR... [options]   the programs timed on benchmark tests
//   judge stress L [options]       generated tests, checked and compared; failures shrunk
//   judge robust [L ...] [options] the programs on bad inputs
//   judge bless CASE... [options]  a case's expected output written from the reference
//   judge export [L ...] --out DIR every problem as a contest package (and --source NAME: one program's
//                                  single-file source)
//   judge list [--tsv], judge lint [options]
// `judge SUBCOMMAND --help` prints a subcommand's options and their defaults. Each subcommand lives
// in its own file (cases.cpp, bench.cpp, stress/, robust.cpp, bless.cpp, list.cpp, lint.cpp,
// export.cpp).
//
// Every run happens in a fresh empty temporary directory that holds only the case's input as
// <letter>.in (the console build also gets it on standard input). The output file (standard output
// for the console build), the exit status and, where the case fixes it, standard error are compared
// byte for byte with the case's expectation; problems/README.md describes a case folder.
// Verdicts: OK, WRONG (first differing line), CRASH (signal or unexpected status), TIME, MISSING
// (no binary). The exit status is 1 when any verdict is not OK, 2 on a usage or setup error.
#include "command.h"
#include "export.h"
#include "process.h"

#include <string>
#include <vector>

static const char OVERVIEW[] =
    "usage: judge [options]                  the programs on the bundled cases (options below)\n"
    "       judge bench DIR... [options]     the programs timed on benchmark tests\n"
    "       judge stress L [options]         generated tests, checked and compared; failures shrunk\n"
    "       judge stress L --merge DIR... [--out DIR]\n"
    "       judge bless CASE... [options]    a case's expected output written from the reference\n"
    "       judge export [L ...] --out DIR [--bin DIR] [--tools DIR] [-j N]\n"
    "                                        every problem as a contest package, folder and zip\n"
    "       judge export --source NAME | --statement L\n"
    "                                        one program as a single-file source, or a statement\n"
    "       judge robust [L ...] [options]   the programs on bad inputs\n"
    "       judge list [--tsv]               the registry of programs\n"
    "       judge lint [options]             the case folders checked, nothing run\n"
    "judge SUBCOMMAND --help gives a subcommand's options and their defaults. A problem letter may be\n"
    "given in either case; a value follows its option as the next word or after '=' (--seed=7), and\n"
    "-j's also joined (-j4). Exit status: 0 all passed, 1 a run failed, 2 a usage or setup error\n"
    "(and in judge stress 3, a tool failed).\n";

int main(int argc, char** argv) {
  end_children_on_interrupt();
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::string mode = args.empty() || args[0].rfind("-", 0) == 0 ? "" : args[0];
  const std::string usage = std::string(OVERVIEW) + CASES_OPTIONS;
  if (mode == "stress") return stress_main(args);
  if (mode == "robust") return robust_main(args);
  if (mode == "bench") return bench_main(args);
  if (mode == "list") return list_main(args);
  if (mode == "bless") return bless_main(args);
  if (mode == "lint") return lint_main(args);
  if (mode == "export") return export_main(args);
  if (!mode.empty()) CommandLine(args, 0, {}, usage.c_str()).fail("unknown subcommand " + mode);
  return cases_main(args, usage.c_str());
}
