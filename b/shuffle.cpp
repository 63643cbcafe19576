// Problem B: stand up to 32 people in a row so that each of the groups A, B and C is one unbroken run.
// Random search: shuffle the row in place with rand() (never seeded, one value per position, taken
// modulo i + 1), check the three runs, repeat until a row passes or 0.8 s of wall clock have passed
// since the input was read; then "Impossible". O(n) per attempt.
// Capacity: 32 people, tokens of at most 4 characters, texts of at most 255 characters with their
// line feed. A token outside the six memberships belongs to no group and is printed as it was read.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

const int MAX_PEOPLE = 32;
const char* const MEMBERSHIPS[6] = {"A", "AB", "ABC", "B", "BC", "C"};
const int GROUP_A = 1, GROUP_B = 2, GROUP_C = 4;
// Groups of each membership index: A holds 0-2, B holds 1-4, C holds 2, 4 and 5.
const int GROUPS_OF[6] = {GROUP_A, GROUP_A | GROUP_B, GROUP_A | GROUP_B | GROUP_C,
                          GROUP_B, GROUP_B | GROUP_C, GROUP_C};

struct Member {
  char token[5];  // as read; equal to MEMBERSHIPS[membership] when that is not -1
  char text[256];  // rest of the line, line feed included when there was one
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
  bool opened = freopen("b.in", "r", stdin) != nullptr;
  if (!freopen("b.out", "w", stdout)) {
    fprintf(stderr, DELIVERABLE ": cannot open b.out\n");
    return 1;
  }
  if (!opened) {
    fprintf(stderr, DELIVERABLE ": cannot open b.in\n");
    return 1;
  }
  if (scanf("%d ", &n) != 1) n = 0;
  if (n > MAX_PEOPLE) {
    fprintf(stderr, DELIVERABLE ": n = %d exceeds the limit of %d\n", n, MAX_PEOPLE);
    return 1;
  }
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
    if (!(0.8 > elapsed)) {
      printf("Impossible\n");
      break;
    }
  }
  fclose(stdin);
  fclose(stdout);
  return 0;
}
