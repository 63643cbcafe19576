// A run's findings on disk.
#include "findings.h"

#include "shrink.h"

#include <cstdio>

namespace stress {

// Turns a program's first failure into a folder that can be replayed and copied. The failing test
// is shrunk first, then examined afresh, and the failure text and the program's answer come from
// that second examination, while the expected output comes from whichever program's answer the
// checker accepts. The note is written last because it draws on all of these results.
fs::path new_folder(const fs::path& out, const std::string& name) {
  fs::path base = out / name, dir = base;
  // Each try starts again from base, so suffixes don't pile up: with seed-7 and seed-7.2 present,
  // the result is seed-7.3, not seed-7.2.3.
  for (int k = 2; fs::exists(dir); ++k) dir = base.string() + "." + std::to_string(k);
  fs::create_directories(dir);
  return dir;
}

ShrunkRow write_finding(const Deliverable& d, const Deliverable& ref, const FirstFailure& f, const StressOptions& o,
                        const Tools& t, int jobs, const fs::path& dir) {
  const std::string L(1, o.problem);
  Shrunk small = shrink(d, ref, f.text, f.kind, o, t, jobs);
  Verdicts small_verdicts;
  Test small_test(small.test);
  // The null reference answer makes examine validate and run the reference too, since no answer to
  // the shrunk test is at hand. Verdicts are keyed by answer alone, so the map must be a new one
  // for this test.
  Examination s = examine(d, ref, small_test, o, t, nullptr, small_verdicts);
  // <findings>/<program>/case is a case folder ready to copy into problems/<letter>/cases/; beside it
  // the program's answer and the test before shrinking.
  const fs::path case_dir = dir / "case";
  fs::create_directories(case_dir);
  write_file(case_dir / "in", small.test);
  std::string why_out;
  std::string out = accepted_output(ref, small_test, o, t, why_out);
  if (!out.empty()) write_file(case_dir / "out", out);
  std::error_code ec;
  // The source lies in a temporary folder that s keeps alive. Passing ec stops a failed copy from
  // throwing, so the note still gets written.
  fs::copy_file(s.own.output, dir / ("got." + std::string(d.name)), fs::copy_options::overwrite_existing, ec);
  write_file(dir / "original.in", f.text);
  // The run that found it and the test's place in it, and the exact generator call that writes the
  // test alone (original.in).
  std::string sizes;
  for (const auto& z : o.sizes) sizes += (sizes.empty() ? "" : ",") + z;
  const std::string found = "judge stress " + L + " --seed " + std::to_string(o.seed) + " --size " + sizes +
                            (o.deliverable.empty() ? "" : " --deliverable " + o.deliverable) + ", test " +
                            std::to_string(f.test) + " (" + generator_call(L, f.seed, f.size, o.deliverable) +
                            "), shrunk from " + std::to_string(f.text.size()) + " to " +
                            std::to_string(small.test.size()) + " bytes";
  char budget[160] = "";
  if (small.budget_spent)
    std::snprintf(budget, sizeof budget,
                  "The shrink budget of %g s ran out after %d %s: a smaller test may fail the same way.\n",
                  o.shrink_budget, small.tries, small.tries == 1 ? "try" : "tries");
  write_file(case_dir / "note",
             std::string(d.name) + " (" + expect_word(d.expect) + ") fails here: " + s.failure + ".\n" +
                 "Found by " + found + ". " +
                 (out.empty() ? "No out: " + why_out + "; write the expected output by hand.\n"
                              : "out is " + why_out + ".\n") +
                 budget);
  return {d.name, f.test, f.text.size(), small.test.size(), small.tries, small.budget_spent, o.shrink_budget, dir};
}

}  // namespace stress
