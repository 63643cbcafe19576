// Problem B: stand up to 32 people in a row so that each of the groups A, B and C is one unbroken
// run. Random search: shuffle the row in place with rand() (never seeded, one value per position,
// taken modulo i + 1, the row never reset), check the three runs, and repeat until a row passes or
// 0.8 s of wall clock have passed since the input was read; then "Impossible".
// Cost: O(n) time per attempt, attempts bounded by the 0.8 s budget; fixed arrays of 32 people.
// Capacity: n up to 32 (refused beyond, with status 1); a token is read up to 4 characters and a text
// up to 255 with its line feed, the rest of a longer one read as the next person. A token outside
// the six memberships belongs to no group and is printed as it was read.
// Differs: the reference. It says "Impossible" when the budget runs out, even where a valid
// row exists that the shuffles did not meet.
// Tested by: the cases in problems/b/cases (row_carries_over and all_alike pin the generator's
// use, impossible_abc the budget, capacity_32, text_limit, long_token and too_many_people the
// limits, missing_input the input file); judge stress b against check_b's exhaustive decision;
// judge robust b; tests/output_unwritable.sh for an output file it cannot open.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "deliverable.h"
#include "facts.h"

// Its capacities and its search budget, in the manifest.
const int MAX_PEOPLE = facts::program(DELIVERABLE).max_n;
const int MAX_TEXT = facts::program(DELIVERABLE).max_text;  // line feed included
const double BUDGET_S = facts::program(DELIVERABLE).budget_ms / 1000.0;
const char* const MEMBERSHIPS[6] = {"A", "AB", "ABC", "B", "BC", "C"};
const int GROUP_A = 1, GROUP_B = 2, GROUP_C = 4;
// Groups of each membership index: A holds 0-2, B holds 1-4, C holds 2, 4 and 5.
const int GROUPS_OF[6] = {GROUP_A, GROUP_A | GROUP_B, GROUP_A | GROUP_B | GROUP_C,
                          GROUP_B, GROUP_B | GROUP_C, GROUP_C};

struct Member {
  char token[5];  // as read; equal to MEMBERSHIPS[membership] when that is not -1
  char text[MAX_TEXT + 1];  // rest of the line, line feed included when there was one
  int32_t membership;  // index into MEMBERSHIPS, -1 for an unknown token
};

int n;
Member people[MAX_PEOPLE];
int row[MAX_PEOPLE];

int32_t membership_of(const char* token) {
  for (int32_t k = 0; k < 6; k++)
    if (strcmp(token, MEMBERSHIPS[k]) == 0) return k;
  return -1;
}

bool in_group(int person, int group) {
  int32_t m = people[person].membership;
  return m >= 0 && (GROUPS_OF[m] & group);
}

// Scanning from the front: after the first run of members, no further member.
bool one_run(int group) {
  int k = 0;
  while (k < n && !in_group(row[k], group)) k++;
  while (k < n && in_group(row[k], group)) k++;
  for (; k < n; k++)
    if (in_group(row[k], group)) return false;
  return true;
}

void shuffle_row() {
  for (int i = 1; i < n; i++) std::swap(row[i], row[rand() % (i + 1)]);
}

long long clock_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int main() {
  // Both files opened before either failure is reported, the output's first: with neither, the
  // message names b.out (deliverable::reopen_standard_streams would name b.in).
  const bool opened = deliverable::open_input("b.in");
  if (!deliverable::open_output("b.out")) deliverable::fail("cannot open b.out");
  if (!opened) deliverable::fail("cannot open b.in");
  if (scanf("%d ", &n) != 1) n = 0;
  if (n > MAX_PEOPLE) deliverable::refuse("n", n, MAX_PEOPLE);
  for (int i = 0; i < n; i++) {
    Member& p = people[i];
    row[i] = i;
    if (scanf("%4s ", p.token) != 1) p.token[0] = '\0';
    if (!fgets(p.text, sizeof p.text, stdin)) p.text[0] = '\0';
    p.membership = membership_of(p.token);
  }
  long long start = clock_ms();
  for (;;) {
    shuffle_row();
    if (one_run(GROUP_A) && one_run(GROUP_B) && one_run(GROUP_C)) {
      for (int k = 0; k < n; k++) {
        const Member& p = people[row[k]];
        printf("%s %s", p.token, p.text);
      }
      break;
    }
    double elapsed = (clock_ms() - start) / 1000.0;
    if (!(BUDGET_S > elapsed)) {
      printf("Impossible\n");
      break;
    }
  }
  fclose(stdin);
  fclose(stdout);
  return 0;
}
