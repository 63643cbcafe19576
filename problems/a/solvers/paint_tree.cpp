// Problem A by painting: a map from every x to where a point dropped there ends up, kept in a segment
// tree with lazy range assignment. Segments are painted lowest point first; each overwrites its whole
// x range, both ends included, with the map's value at its lower end just before. A query is one read.
// The map starts as the identity (every position holds itself); a position never painted is not
// stored, so a run touches only the tree nodes its segments and queries reach.
// Cost: O((n + m) log X) time for X = 2^21 positions; a 16 MB tree and a fixed segment array, of
// which a run touches only the pages it reaches.
// Capacity: 320,000 segments, x and q within -1,048,576 .. 1,048,575 (a value beyond is refused when
// read), 32-bit values.
// Differs from the reference on purpose: a segment painted later counts as lying above every segment
// painted earlier wherever their x ranges overlap, so (0,0)-(10,10), (8,1)-(12,3) with the query 11
// answer 0 here and 8 in the sweep. Among equal lowest points the painting order is unspecified.
// Tested by: paint_later_lies_above, builds_differ_shared_ends, shared_start_point,
// touching_end_not_landing, random_distinct_ends (against a plain array model), map_edges,
// paint_reversed_segment, paint_query_outside_map, paint_segment_outside_map,
// segment_count_at_paint_capacity and segment_count_over_capacity, and the other cases of
// problems/a/cases; the stress run stress_a; tests/output_unwritable.sh.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "deliverable.h"
#include "facts.h"
using namespace std;

// Its capacity and the map's first and last x, in the manifest.
const int32_t CAPACITY = facts::program(DELIVERABLE).n_cap;
const int32_t X_LO = facts::program(DELIVERABLE).x_lo, X_HI = facts::program(DELIVERABLE).x_hi;
const int32_t OFFSET = -X_LO;  // position p stands for x = p - OFFSET
const int32_t POSITIONS = X_HI - X_LO + 1;
static_assert((POSITIONS & (POSITIONS - 1)) == 0, "the tree is complete: a power of two positions");
const int32_t NODES = 2 * POSITIONS - 1;  // node k covers [lo, hi]; children 2k + 1 = [lo, mid], 2k + 2 = [mid + 1, hi]

struct Segment {
  int32_t x1, y1, x2, y2;
};

Segment segments[CAPACITY];
// paint[k] is 0 or a value plus 1. At a leaf, 0: never painted, the position holds itself; at an inner
// node, nonzero: the value still to be handed down to k's children (the whole range holds it).
int32_t paint[NODES];

void push(int32_t k) {
  if (!paint[k]) return;
  paint[2 * k + 1] = paint[2 * k + 2] = paint[k];
  paint[k] = 0;
}

// Sets every position in [l, r] to v; an empty range (l > r) paints nothing.
void assign(int32_t l, int32_t r, int32_t v, int32_t k = 0, int32_t lo = 0, int32_t hi = POSITIONS - 1) {
  if (l > r) return;
  if (l == lo && r == hi) {
    paint[k] = v + 1;
    return;
  }
  push(k);
  int32_t mid = (lo + hi) / 2;
  if (r <= mid) {
    assign(l, r, v, 2 * k + 1, lo, mid);
  } else if (l > mid) {
    assign(l, r, v, 2 * k + 2, mid + 1, hi);
  } else {
    assign(l, mid, v, 2 * k + 1, lo, mid);
    assign(mid + 1, r, v, 2 * k + 2, mid + 1, hi);
  }
}

int32_t read_at(int32_t p) {
  int32_t k = 0, lo = 0, hi = POSITIONS - 1;
  while (lo < hi) {
    push(k);
    int32_t mid = (lo + hi) / 2;
    if (p <= mid) {
      k = 2 * k + 1;
      hi = mid;
    } else {
      k = 2 * k + 2;
      lo = mid + 1;
    }
  }
  return paint[k] ? paint[k] - 1 : p;
}

void check_x(const char* name, int32_t x) {
  if (x < X_LO || x > X_HI) deliverable::refuse(name, x, x < 0 ? X_LO : X_HI);
}

int main() {
  deliverable::reopen_standard_streams("a.in", "a.out");

  int32_t n = 0, m = 0;
  if (scanf("%d", &n) == 1 && n > CAPACITY) deliverable::refuse("n", n, CAPACITY);
  n = max(n, 0);
  for (int32_t i = 0; i < n; ++i) {
    Segment& s = segments[i];
    bool complete = scanf("%d%d%d%d", &s.x1, &s.y1, &s.x2, &s.y2) == 4;
    check_x("x1", s.x1);
    check_x("x2", s.x2);
    if (!complete) break;  // a short input leaves the rest zero
  }
  sort(segments, segments + n,
       [](const Segment& a, const Segment& b) { return min(a.y1, a.y2) < min(b.y1, b.y2); });

  for (int32_t i = 0; i < n; ++i) {
    const Segment& s = segments[i];
    int32_t lower_x = s.y1 < s.y2 ? s.x1 : s.x2;
    int32_t b = read_at(lower_x + OFFSET);
    assign(s.x1 + OFFSET, s.x2 + OFFSET, b);
  }

  if (scanf("%d", &m) != 1) m = 0;
  for (int32_t j = 0; j < m; ++j) {
    int32_t q;
    if (scanf("%d", &q) != 1) break;  // a short input ends the answers
    check_x("q", q);
    printf("%d\n", read_at(q + OFFSET) - OFFSET);
  }
  return 0;
}
