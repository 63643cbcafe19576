// Problem A by an event sweep. A point dropped at x = q falls, slides down every segment it meets to
// that segment's lower end and falls on from there; the answer is the x where it finally falls clear.
// Endpoint and query events are handled from left to right with the segments under the sweep line in
// an ordered set (highest first, heights compared exactly in 64-bit integers at sweep_x); each segment
// records the segment directly below its lower end, and each query follows these landing links with
// full path compression. For speed the input is read through a buffer by a parser that accepts
// exactly what stream extraction of a signed decimal accepts, set members carry their own height
// terms (a comparison reads no other memory), and the events are sorted by radix passes over x.
// Cost: O((n + m) log(n + m)) time, O(n + m) memory: about 188 bytes per segment and 44 per query.
// Capacity: n up to 1,427,848 and m up to 6,100,805 (the storage sized from each count kept within
// 256 MiB), refused before anything is allocated. Values are signed 64-bit and every height product
// must fit in 64 bits (not checked; beyond it the arithmetic wraps).
// Differs: a_sweep, a_sweep_twin and a_sweep_console (CONSOLE_IO: standard input and output instead of
// a.in and a.out) are the reference. a_sweep_coarse (COARSE_EVENTS) has one event kind for all left
// ends and one for all right ends, so at a shared x a rising segment's lookup sees only the segments
// starting there with a smaller index, and a falling segment's lookup only the segments ending there
// with a larger index; elsewhere the answers are the same.
// Tested by: every case of problems/a/cases, in particular left_ends_shared_x*, right_ends_shared_x*,
// shared_start_point and builds_differ_shared_ends (the coarse build), values_beyond_32_bits,
// wide_span_32_bit, products_beyond_64_bits, *_at_memory_limit and *_over_memory_limit (capacity),
// landing_loop_reversed_segment (the loop stop); the stress run stress_a; tests/output_unwritable.sh.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>
#include <unistd.h>

#include "deliverable.h"
#include "landing.h"
using namespace std;

struct Segment {
  int64_t x1, y1, x2, y2;
  int32_t index;
};

struct Event {
  int64_t x;
  int32_t kind, index;
};

#if COARSE_EVENTS
const int32_t FALLING_LEFT = 0, RISING_LEFT = 0, QUERY = 1, FALLING_RIGHT = 2, RISING_RIGHT = 2;
#else
const int32_t FALLING_LEFT = 0, RISING_LEFT = 1, QUERY = 2, FALLING_RIGHT = 3, RISING_RIGHT = 4;
#endif
const size_t KINDS = 5;

// About 188 bytes per segment (40 record, 2 x 16 events and their sorting copy, 4 landing, 80 set node):
// 256 MiB / 188 B.
const int32_t SEGMENT_LIMIT = (1 << 28) / 188;
// About 44 bytes per query (8 coordinate, 16 event and its sorting copy, 4 first hit): 256 MiB / 44 B.
const int32_t QUERY_LIMIT = (1 << 28) / 44;
// (The cases *_count_at_memory_limit and *_count_over_memory_limit pin both limits.)

vector<Segment> segments;
vector<int32_t> landing;  // segment below the lower end, or -1
int64_t sweep_x;

// Falling and horizontal segments have their lower end on the right, rising ones on the left.
bool exits_right(const Segment& s) { return s.y1 >= s.y2; }
int64_t exit_x(const Segment& s) { return exits_right(s) ? s.x2 : s.x1; }

// 64-bit arithmetic that wraps as the machine does: exact within the input contract (every product
// fits), and defined beyond it.
int64_t mul(int64_t a, int64_t b) { return int64_t(uint64_t(a) * uint64_t(b)); }
int64_t add(int64_t a, int64_t b) { return int64_t(uint64_t(a) + uint64_t(b)); }
int64_t sub(int64_t a, int64_t b) { return int64_t(uint64_t(a) - uint64_t(b)); }

// A set member: a segment's index with the terms of its height, so that comparisons stay in the node.
struct Member {
  int64_t x1, y1, width, rise;  // width = x2 - x1, rise = y2 - y1
  int32_t index;
};
Member member(const Segment& s) { return {s.x1, s.y1, sub(s.x2, s.x1), sub(s.y2, s.y1), s.index}; }

// A segment's height at sweep_x as the fraction key / width; key = height at sweep_x times (x2 - x1).
struct Height {
  int64_t key, width;
};
Height height(const Member& s) { return {add(mul(s.y1, s.width), mul(s.rise, sub(sweep_x, s.x1))), s.width}; }

// Strictly higher at sweep_x. A search passes its segment's Height, computed once.
struct Higher {
  using is_transparent = void;
  bool operator()(Height a, Height b) const { return mul(a.key, b.width) > mul(b.key, a.width); }
  bool operator()(const Member& a, const Member& b) const { return (*this)(height(a), height(b)); }
  bool operator()(Height a, const Member& b) const { return (*this)(a, height(b)); }
  bool operator()(const Member& a, Height b) const { return (*this)(height(a), b); }
};

// Events in (x, kind, index) order. Each kind's events are made in ascending index, so a stable
// counting pass by kind, then stable passes over the digits of x - min x, lowest digit first, give
// that order.
void sort_events(vector<Event>& events) {
  if (events.empty()) return;
  vector<Event> spare(events.size());
  auto pass = [&](auto digit, size_t buckets) {
    vector<size_t> start(buckets + 1, 0);
    for (const Event& e : events) ++start[digit(e) + 1];
    for (size_t b = 0; b < buckets; ++b) start[b + 1] += start[b];
    for (const Event& e : events) spare[start[digit(e)]++] = e;
    events.swap(spare);
  };
  pass([](const Event& e) { return size_t(e.kind); }, KINDS);
  int64_t low = events[0].x, high = low;
  for (const Event& e : events) low = min(low, e.x), high = max(high, e.x);
  const int BITS = 11;
  for (int shift = 0; shift < 64 && (uint64_t(high) - uint64_t(low)) >> shift; shift += BITS)
    pass([low, shift](const Event& e) { return size_t((uint64_t(e.x) - uint64_t(low)) >> shift & ((1 << BITS) - 1)); },
         size_t(1) << BITS);
}

// Output through one buffer; flush() before any exit.
char out_buffer[1 << 16];
size_t out_length;
void flush() {
  fwrite(out_buffer, 1, out_length, stdout);
  out_length = 0;
}
void write_line(int64_t v) {
  if (out_length > sizeof out_buffer - 24) flush();
  char digits[20];
  int count = 0;
  uint64_t u = v < 0 ? 0 - uint64_t(v) : uint64_t(v);
  do digits[count++] = char('0' + u % 10);
  while (u /= 10);
  if (v < 0) out_buffer[out_length++] = '-';
  while (count) out_buffer[out_length++] = digits[--count];
  out_buffer[out_length++] = '\n';
}

// Signed decimals read as stream extraction reads them: blanks (space, \t, \n, \v, \f, \r) skipped,
// one optional sign, then digits up to the first other character; no digit, a value out of range or
// the end of the input is a failure, and after a failure nothing more is read.
char in_buffer[1 << 16];
size_t in_length, in_position;
bool in_ended, in_failed;

int refill() {
  if (in_ended) return EOF;
  ssize_t got = read(fileno(stdin), in_buffer, sizeof in_buffer);
  in_position = 0;
  in_length = got > 0 ? size_t(got) : 0;
  in_ended = got <= 0;
  return in_ended ? EOF : (unsigned char)in_buffer[0];
}
int peek() { return in_position < in_length ? (unsigned char)in_buffer[in_position] : refill(); }
int next() {
  ++in_position;
  return peek();
}
bool is_blank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }

bool read_number(int64_t lo, int64_t hi, int64_t& v) {
  if (in_failed) return false;
  int c = peek();
  while (is_blank(c)) c = next();
  bool negative = c == '-';
  if (negative || c == '+') c = next();
  uint64_t limit = negative ? 0 - uint64_t(lo) : uint64_t(hi), value = 0;
  bool fits = is_digit(c);
  for (; is_digit(c); c = next()) {
    uint64_t d = uint64_t(c - '0');
    if (value > (limit - d) / 10)
      fits = false;
    else
      value = value * 10 + d;
  }
  if (!fits) return !(in_failed = true);
  v = negative ? int64_t(0 - value) : int64_t(value);
  return true;
}

// A value that cannot be read keeps what it held.
bool read(int64_t& v) { return read_number(INT64_MIN, INT64_MAX, v); }
bool read(int32_t& v) {
  int64_t t;
  if (!read_number(INT32_MIN, INT32_MAX, t)) return false;
  v = int32_t(t);
  return true;
}

int main() {
#if !CONSOLE_IO
  deliverable::reopen_standard_streams("a.in", "a.out");
#endif

  // A short input stops the reading; the values not read stay zero.
  int32_t n = 0, m = 0;
  read(n);
  if (n > SEGMENT_LIMIT) deliverable::refuse("n", n, SEGMENT_LIMIT);
  segments.reserve(max(n, 0));
  for (int32_t i = 0; i < n && !in_failed; ++i) {
    Segment s{0, 0, 0, 0, i};
    read(s.x1); read(s.y1); read(s.x2); read(s.y2);
    segments.push_back(s);
  }
  read(m);
  if (m > QUERY_LIMIT) deliverable::refuse("m", m, QUERY_LIMIT);
  vector<int64_t> queries;
  queries.reserve(max(m, 0));
  for (int64_t q = 0; int32_t(queries.size()) < m && read(q);) queries.push_back(q);
  // A short input answers the queries it holds: m lines for queries that are not there could run
  // to gigabytes.
  vector<Event> events;
  events.reserve(2 * segments.size() + queries.size());
  for (const Segment& s : segments) {
    events.push_back({s.x1, exits_right(s) ? FALLING_LEFT : RISING_LEFT, s.index});
    events.push_back({s.x2, exits_right(s) ? FALLING_RIGHT : RISING_RIGHT, s.index});
  }
  for (size_t j = 0; j < queries.size(); ++j) events.push_back({queries[j], QUERY, int32_t(j)});
  sort_events(events);

  landing.assign(segments.size(), 0);
  vector<int32_t> first_hit(queries.size(), 0);
  set<Member, Higher> active;
  for (const Event& e : events) {
    sweep_x = e.x;
    if (e.kind == QUERY) {
      first_hit[e.index] = active.empty() ? -1 : active.begin()->index;
      continue;
    }
    const Segment& s = segments[e.index];
    Member self = member(s);
    bool left = e.kind < QUERY;
    if (left != exits_right(s)) {  // at the lower end: find the segment strictly below it
      auto below = active.upper_bound(height(self));
      landing[e.index] = below == active.end() ? -1 : below->index;
    }
    if (left) {
      active.insert(self);  // not inserted when a member has the same height here
    } else {
      auto same = active.equal_range(height(self));
      active.erase(same.first, same.second);
    }
  }

  for (size_t j = 0; j < queries.size(); ++j)
    write_line(first_hit[j] == -1 ? queries[j]
                                  : exit_x(segments[landing_root(landing.data(), landing.size(), first_hit[j], flush)]));
  flush();
  return 0;
}
