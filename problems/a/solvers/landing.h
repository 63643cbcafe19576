// Problem A's landing chains: landing[k] is the segment a point leaving segment k's lower end falls
// onto, or -1. Within the contract the links only lead down, so a chain ends; segments that cross or
// have x1 >= x2 can close a loop, which stops the program (the cases landing_loop_crossing and
// landing_loop_reversed_segment pin the message).
#pragma once
#include "deliverable.h"

#include <cstddef>
#include <cstdint>

// The last segment of i's chain among `count` segments; every segment on the way is relinked to it.
// before_stop() runs before a loop stops the program (the answers written so far are flushed).
template <class BeforeStop>
int32_t landing_root(int32_t* landing, size_t count, int32_t i, BeforeStop before_stop) {
  int32_t r = i;
  for (size_t links = 0; landing[r] != -1; r = landing[r])
    if (++links > count) {
      before_stop();
      deliverable::fail("the landing links from segment %d form a loop", i);
    }
  while (i != r) {
    int32_t next = landing[i];
    landing[i] = r;
    i = next;
  }
  return r;
}
