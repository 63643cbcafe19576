// Problem A by an event sweep whose set order does not depend on the sweep position: two segments
// compare by their heights, in 80-bit extended precision, at the larger of their two left x, ties by
// index (the lower index counts as lower), so every insertion succeeds. A segment's landing is the
// member just below it at its lookup; a query takes the highest member and follows the landings.
// Cost: O((n + m) log(n + m)) time; fixed arrays at the capacity plus the events and the set.
// Capacity: 300,000 segments and 300,000 queries (a larger n or m is refused), 32-bit values.
// Differs from the reference: at a shared right x the rising segments are removed before the falling
// ones look down (REVERSED_RIGHT_ENDS, a_float_sweep_rev: after), so a_float_sweep can miss a rising
// segment ending there; a horizontal segment looks down at both ends, keeps the right-end result and,
// landing nowhere, exits at x1; heights are compared at the left x, not at the lower end, and ties
// never merge two segments; an input that ends early answers the missing queries as 0.
// Tested by: builds_differ_shared_ends, horizontal_segments, right_ends_shared_x*,
// shared_start_point, touching_end_not_landing, short_input_queries, landing_loop_crossing (the loop
// stop), segment_count_*capacity and query_count_over_capacity (capacity) and the other cases of
// problems/a/cases; the stress run stress_a; tests/output_unwritable.sh.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>
#include <tuple>
#include <vector>

#include "deliverable.h"
#include "facts.h"
#include "landing.h"
using namespace std;

// Its capacities, in the manifest.
const int32_t N_CAP = facts::program(DELIVERABLE).n_cap, M_CAP = facts::program(DELIVERABLE).m_cap;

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

Segment segments[N_CAP];
int32_t queries[M_CAP], first_hit[M_CAP], landing[N_CAP];
int32_t n, m;

// Height of s at M. The widths are exact differences: 32-bit values can lie up to 2^32 - 1 apart.
long double h(const Member& s, int32_t M) {
  long double width = int64_t(s.x2) - s.x1, rise = int64_t(s.y2) - s.y1;
  return ((long double)M - s.x1 + 0) / width * rise + s.y1;
}

// Lowest first: a precedes b when b is higher at the larger left x, or neither is higher there and a
// has the lower index. Each height is computed once; "neither higher" is !(ha > hb), not ha <= hb, so
// that a height that is not a number (x1 = x2 outside the contract) falls to the index.
struct Precedes {
  bool operator()(const Member& a, const Member& b) const {
    int32_t M = max(a.x1, b.x1);
    long double ha = h(a, M), hb = h(b, M);
    return hb > ha || (!(ha > hb) && a.index < b.index);
  }
};

// A falling segment exits at x2, a rising or horizontal one at x1.
int32_t exit_x(const Segment& s) { return s.y1 > s.y2 ? s.x2 : s.x1; }

// The input through one buffer, read as formatted extraction of an int reads it: blanks (space and
// \t \n \v \f \r) skipped, one optional sign, decimal digits, the byte after them left unread. A
// value without digits or beyond 32 bits fails, and so does every read after a failure.
char input[1 << 16];
size_t input_end = 0, input_at = 0;
bool input_failed = false;

int peek_byte() {  // -1 at the end of the input
  if (input_at == input_end) {
    input_end = fread(input, 1, sizeof input, stdin);
    input_at = 0;
  }
  return input_at < input_end ? (unsigned char)input[input_at] : -1;
}

// A value that cannot be read keeps what it held.
bool read(int32_t& v) {
  if (input_failed) return false;
  int c = peek_byte();
  while (c == ' ' || (c >= '\t' && c <= '\r')) {
    ++input_at;
    c = peek_byte();
  }
  const bool negative = c == '-';
  if (c == '-' || c == '+') {
    ++input_at;
    c = peek_byte();
  }
  bool any_digit = false;
  int64_t magnitude = 0;  // stops growing past 2^31, which is out of range either way
  while (c >= '0' && c <= '9') {
    if (magnitude <= INT32_MAX + int64_t(1)) magnitude = magnitude * 10 + (c - '0');
    any_digit = true;
    ++input_at;
    c = peek_byte();
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (!any_digit || value < INT32_MIN || value > INT32_MAX) {
    input_failed = true;
    return false;
  }
  v = int32_t(value);
  return true;
}

int main() {
  deliverable::reopen_standard_streams("a.in", "a.out");
  ios::sync_with_stdio(false);

  vector<Event> events;
  read(n);
  if (n > N_CAP) deliverable::refuse("n", n, N_CAP);
  if (n > 0) events.reserve(2 * size_t(n));
  for (int32_t i = 0; i < n; ++i) {
    Segment& s = segments[i];
    read(s.x1); read(s.y1); read(s.x2); read(s.y2);
    events.push_back({s.x1, s.y1 > s.y2 ? LEFT_INSERT : LEFT_LOOKUP, i});
    events.push_back({s.x2, s.y1 < s.y2 ? RIGHT_REMOVE : RIGHT_LOOKUP, i});
  }
  read(m);
  if (m > M_CAP) deliverable::refuse("m", m, M_CAP);
  if (m > 0) events.reserve(events.size() + size_t(m));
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

  for (int32_t j = 0; j < m; ++j)  // each line is flushed as it is written
    cout << (first_hit[j] == -1 ? queries[j] : exit_x(segments[landing_root(landing, size_t(n), first_hit[j], [] {})]))
         << endl;
  return 0;
}
