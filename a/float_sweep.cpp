// Problem A by an event sweep whose set order does not depend on the sweep position: two segments
// compare by their heights, in 80-bit extended precision, at the larger of their two left x, ties by
// index (the lower index counts as lower), so every insertion succeeds. A segment's landing is the
// member just below it at its lookup; a query takes the highest member and follows the landings.
// Cost: O((n + m) log(n + m)) time. Capacity: 300,000 segments and 300,000 queries, 32-bit values.
// Differs from the exact sweep: at a shared right x the rising segments are removed before the falling
// ones look down (REVERSED_RIGHT_ENDS: after), so a falling segment can miss a rising one ending there;
// a horizontal segment looks down at both ends, keeps the right-end result and, landing nowhere, exits
// at x1; heights are compared at the left x, not at the lower end, and ties never merge two segments.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>
#include <tuple>
#include <vector>
using namespace std;

const int32_t CAPACITY = 300000;

struct Segment {
  int32_t x1, x2, y1, y2;
};

struct Member {
  int32_t x1, x2, y1, y2, index;
};

struct Event {
  int32_t x, kind, index;
};

const int32_t LEFT_INSERT = 1, LEFT_LOOKUP = 2, QUERY = 3;
#if REVERSED_RIGHT_ENDS
const int32_t RIGHT_LOOKUP = 4, RIGHT_REMOVE = 5;
#else
const int32_t RIGHT_REMOVE = 4, RIGHT_LOOKUP = 5;
#endif

Segment segments[CAPACITY];
int32_t queries[CAPACITY], first_hit[CAPACITY], landing[CAPACITY];
int32_t n, m;

// Height of s at M. The widths are exact differences: 32-bit values can lie up to 2^32 - 1 apart.
long double h(const Member& s, int32_t M) {
  long double width = int64_t(s.x2) - s.x1, rise = int64_t(s.y2) - s.y1;
  return ((long double)M - s.x1 + 0) / width * rise + s.y1;
}

bool below(const Member& a, const Member& b) {
  int32_t M = max(a.x1, b.x1);
  return h(b, M) > h(a, M);
}

// Lowest first.
struct Precedes {
  bool operator()(const Member& a, const Member& b) const {
    return below(a, b) || (!below(b, a) && a.index < b.index);
  }
};

// A falling segment exits at x2, a rising or horizontal one at x1.
int32_t exit_x(const Segment& s) { return s.y1 > s.y2 ? s.x2 : s.x1; }

// Exit coordinate of the last segment on i's landing chain; every segment on it then links there.
int32_t resolve(int32_t i) {
  int32_t last = i;
  for (int32_t links = 0; landing[last] != -1; last = landing[last])
    if (++links > n) {  // only inputs outside the contract (x1 >= x2, crossings) can close a loop
      fprintf(stderr, DELIVERABLE ": the landing links from segment %d form a loop\n", i);
      exit(1);
    }
  while (i != last) {
    int32_t next = landing[i];
    landing[i] = last;
    i = next;
  }
  return exit_x(segments[last]);
}

// A value that cannot be read keeps what it held.
bool read(int32_t& v) {
  int32_t t;
  if (!(cin >> t)) return false;
  v = t;
  return true;
}

void check_count(const char* name, int32_t count) {
  if (count > CAPACITY) {
    fprintf(stderr, DELIVERABLE ": %s = %d exceeds the limit of %d\n", name, count, CAPACITY);
    exit(1);
  }
}

int main() {
  bool have_input = freopen("a.in", "r", stdin) != nullptr;
  FILE* out = freopen("a.out", "w", stdout);
  (void)out;
  if (!have_input) {
    fputs(DELIVERABLE ": cannot open a.in\n", stderr);
    return 1;
  }
  ios::sync_with_stdio(false);

  vector<Event> events;
  read(n);
  check_count("n", n);
  for (int32_t i = 0; i < n; ++i) {
    Segment& s = segments[i];
    read(s.x1); read(s.y1); read(s.x2); read(s.y2);
    events.push_back({s.x1, s.y1 > s.y2 ? LEFT_INSERT : LEFT_LOOKUP, i});
    events.push_back({s.x2, s.y1 < s.y2 ? RIGHT_REMOVE : RIGHT_LOOKUP, i});
  }
  read(m);
  check_count("m", m);
  for (int32_t j = 0; j < m; ++j) {
    read(queries[j]);
    events.push_back({queries[j], QUERY, j});
  }
  sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return tie(a.x, a.kind, a.index) < tie(b.x, b.kind, b.index);
  });

  set<Member, Precedes> active;
  for (const Event& e : events) {
    if (e.kind == QUERY) {
      first_hit[e.index] = active.empty() ? -1 : prev(active.end())->index;
      continue;
    }
    const Segment& s = segments[e.index];
    Member member{s.x1, s.x2, s.y1, s.y2, e.index};
    if (e.kind == LEFT_LOOKUP || e.kind == RIGHT_LOOKUP) {
      auto r = active.lower_bound(member);
      landing[e.index] = r == active.begin() ? -1 : prev(r)->index;
    }
    if (e.kind < QUERY)
      active.insert(member);
    else
      active.erase(member);
  }

  for (int32_t j = 0; j < m; ++j) cout << (first_hit[j] == -1 ? queries[j] : resolve(first_hit[j])) << endl;
  return 0;
}
