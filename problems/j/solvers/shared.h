// What the problem J solvers share: a vertex number or colour checked against the tables it
// indexes, the read checks whose failure is an assertion stop of the program's contract, and the
// depth-first search from a target towards the sources of its colour.
#pragma once
#include <cstddef>
#include <vector>

#include "deliverable.h"

// value itself when low <= value <= high; else "<name>: <what> = <value> exceeds the limit of
// <high>" (or "is below the limit of <low>") and status 1.
inline int checked(const char* what, int value, int low, int high) {
  if (value > high) deliverable::refuse(what, value, high);
  if (value < low) deliverable::fail("%s = %d is below the limit of %d", what, value, low);
  return value;
}

// A failed check stops with "Assertion failed: <expression>, file <program>, line <line>": the
// expression as written at the check, the line the program's contract gives it (not this source's).
#define J_VERIFY(expression, line) \
  ((expression) ? (void)0 : deliverable::assertion_stop(#expression, DELIVERABLE, line))
// The same stop where the check's text is given apart from the test: the reopenings, whose text is
// the contract's C library call while the test is the deliverable's own (which the standard-stream
// build passes without opening anything).
#define J_VERIFY_AS(ok, text, line) ((ok) ? (void)0 : deliverable::assertion_stop(text, DELIVERABLE, line))

struct Frame {
  int u;
  size_t next;  // the next neighbour to look at
  bool found;   // a neighbour searched so far leads to a goal
};

// From vertex `from`, with an explicit stack (frames: room for one per vertex) in the order the
// recursive search visits, every unvisited neighbour searched, in adjacency order, whatever the
// earlier results: a vertex leads to a goal when it is one (is_goal(u); the search does not go
// past it) or when one of its neighbours searched from it does. on_way(u) is called, after all of
// u's neighbours, for each vertex that leads to a goal without being one. The caller clears visited.
template <class Mark, class IsGoal, class OnWay>
void search_towards(const std::vector<int>* adj, Mark* visited, Frame* frames, int from, IsGoal is_goal,
                    OnWay on_way) {
  int top = 0;
  bool found = false;  // the vertex just entered is a goal
  auto enter = [&](int u) {
    visited[u] = 1;
    if (is_goal(u)) found = true;
    else frames[top++] = {u, 0, false};
  };
  enter(from);
  while (top > 0) {
    Frame& f = frames[top - 1];
    if (f.next < adj[f.u].size()) {
      int v = adj[f.u][f.next++];
      if (!visited[v]) {
        found = false;
        enter(v);
        if (found) f.found = true;
      }
      continue;
    }
    const int u = f.u;
    const bool reached = f.found;
    --top;
    if (reached) {
      on_way(u);
      if (top > 0) frames[top - 1].found = true;
    }
  }
}
