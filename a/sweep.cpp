// Problem A by an event sweep. A point dropped at x = q falls, slides down every segment it meets to
// that segment's lower end and falls on from there; the answer is the x where it finally falls clear.
// The sweep handles endpoint and query events from left to right, keeps the segments under the sweep
// line in an ordered set (highest first, heights compared exactly in 64-bit integers at sweep_x),
// records for each segment the segment directly below its lower end, and answers each query through
// these landing links with full path compression.
// Cost: O((n + m) log(n + m)) time, O(n + m) memory. No fixed capacity; values are signed 64-bit and
// every height product must fit in 64 bits (not checked).
// COARSE_EVENTS: one kind for all left ends, one for all right ends, so at a shared x a rising
// segment's lookup sees only the segments starting there with a smaller index, and a falling segment's
// lookup sees only the segments ending there with a larger index; elsewhere the answers are the same.
// CONSOLE_IO: standard input and output instead of a.in and a.out.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>
#include <tuple>
#include <vector>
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

// Height at X times (x2 - x1).
int64_t height_key(const Segment& s, int64_t X) {
  return add(mul(s.y1, sub(s.x2, s.x1)), mul(sub(s.y2, s.y1), sub(X, s.x1)));
}

// A segment's height at sweep_x as the fraction key / width.
struct Height {
  int64_t key, width;
};
Height height(int32_t i) {
  const Segment& s = segments[i];
  return {height_key(s, sweep_x), sub(s.x2, s.x1)};
}

// Strictly higher at sweep_x. Members are indices; a search passes its segment's Height, computed once.
struct Higher {
  using is_transparent = void;
  bool operator()(Height a, Height b) const { return mul(a.key, b.width) > mul(b.key, a.width); }
  bool operator()(int32_t a, int32_t b) const { return (*this)(height(a), height(b)); }
  bool operator()(Height a, int32_t b) const { return (*this)(a, height(b)); }
  bool operator()(int32_t a, Height b) const { return (*this)(height(a), b); }
};

// Last segment of i's landing chain; every segment on the way is relinked to it.
int32_t root(int32_t i) {
  int32_t r = i;
  for (size_t links = 0; landing[r] != -1; r = landing[r])
    if (++links > landing.size()) {  // only segments that cross or have x1 >= x2 can close a loop
      fprintf(stderr, DELIVERABLE ": the landing links from segment %d form a loop\n", i);
      exit(1);
    }
  while (i != r) {
    int32_t next = landing[i];
    landing[i] = r;
    i = next;
  }
  return r;
}

// A value that cannot be read keeps what it held.
template <class T> bool read(T& v) {
  T t;
  if (!(cin >> t)) return false;
  v = t;
  return true;
}

int main() {
#if !CONSOLE_IO
  bool have_input = freopen("a.in", "r", stdin) != nullptr;
  FILE* out = freopen("a.out", "w", stdout);
  (void)out;
  if (!have_input) {
    fputs(DELIVERABLE ": cannot open a.in\n", stderr);
    return 1;
  }
#endif
  ios::sync_with_stdio(false);

  // A short input stops the reading; the values not read stay zero.
  int32_t n = 0, m = 0;
  read(n);
  for (int32_t i = 0; i < n && cin; ++i) {
    Segment s{0, 0, 0, 0, i};
    read(s.x1); read(s.y1); read(s.x2); read(s.y2);
    segments.push_back(s);
  }
  vector<Event> events;
  for (const Segment& s : segments) {
    events.push_back({s.x1, exits_right(s) ? FALLING_LEFT : RISING_LEFT, s.index});
    events.push_back({s.x2, exits_right(s) ? FALLING_RIGHT : RISING_RIGHT, s.index});
  }
  read(m);
  vector<int64_t> queries;
  for (int64_t q = 0; int32_t(queries.size()) < m && read(q);) queries.push_back(q);
  // A short input answers the queries it holds: m lines for queries that are not there could run
  // to gigabytes.
  for (size_t j = 0; j < queries.size(); ++j) events.push_back({queries[j], QUERY, int32_t(j)});

  sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return tie(a.x, a.kind, a.index) < tie(b.x, b.kind, b.index);
  });

  landing.assign(segments.size(), 0);
  vector<int32_t> first_hit(queries.size(), 0);
  set<int32_t, Higher> active;
  for (const Event& e : events) {
    sweep_x = e.x;
    if (e.kind == QUERY) {
      first_hit[e.index] = active.empty() ? -1 : *active.begin();
      continue;
    }
    const Segment& s = segments[e.index];
    bool left = e.kind < QUERY;
    if (left != exits_right(s)) {  // at the lower end: find the segment strictly below it
      auto below = active.upper_bound(height(e.index));
      landing[e.index] = below == active.end() ? -1 : *below;
    }
    if (left) {
      active.insert(e.index);  // not inserted when a member has the same height here
    } else {
      auto same = active.equal_range(height(e.index));
      active.erase(same.first, same.second);
    }
  }

  auto answer = [&](size_t j) {
    return first_hit[j] == -1 ? queries[j] : exit_x(segments[root(first_hit[j])]);
  };
  for (size_t j = 0; j < queries.size(); ++j) cout << answer(j) << '\n';
  return 0;
}
