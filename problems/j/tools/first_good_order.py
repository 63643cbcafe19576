#!/usr/bin/env python3
"""first_good_order.py <test> [<max attempts>]: the attempt at which j_random_orders meets its first
good order on a problem J test (a tree), without running it.

A model of its search written from the rules alone: glibc's rand() (the additive feedback generator
r[i] = r[i-3] + r[i-31] mod 2^32, seeded with 1 and never reseeded, each value r >> 1), the in-place
shuffle of the target list before every attempt (for p = 1 .. t - 1, swap p with rand() % (p + 1)),
and the painting of each order: each target's colour carried from the highest-numbered vertex with
that source colour over the tree path, the target included and the source excluded; the order fails
when that source is already painted another colour, or when at the end a target does not hold its
final colour (a target no operation painted counts as wrong). Paths come from a breadth-first search
from each source, so they do not share code or method with the program's tree climbing.
Prints the 1-based attempt number, or "none within N" (default 100000)."""
import sys
from collections import deque


def glibc_rand():
    r = [0] * 34
    r[0] = 1
    for i in range(1, 31):
        r[i] = (16807 * r[i - 1]) % 2147483647
    for i in range(31, 34):
        r[i] = r[i - 31]
    r = deque(r[-34:], maxlen=34)  # the last 34 values; r[i-31] is index 3, r[i-3] is index 31
    produced = 34
    while True:
        value = (r[3] + r[31]) & 0xFFFFFFFF
        r.append(value)
        produced += 1
        if produced > 344:
            yield value >> 1


def main():
    tokens = open(sys.argv[1]).read().split()
    limit = int(sys.argv[2]) if len(sys.argv) > 2 else 100000
    pos = 0

    def take():
        nonlocal pos
        pos += 1
        return int(tokens[pos - 1])

    n = take()
    adj = [[] for _ in range(n)]
    for _ in range(n - 1):
        a, b = take() - 1, take() - 1
        adj[a].append(b)
        adj[b].append(a)
    source_colour = [None] * n
    for _ in range(take()):
        v = take() - 1
        source_colour[v] = take()
    final = {}
    targets = []
    for _ in range(take()):
        v = take() - 1
        final[v] = take()
        targets.append(v)

    def path(t, s):  # t .. s without s, from parents of a search rooted at s
        parent = {s: None}
        queue = deque([s])
        while queue:
            u = queue.popleft()
            for w in adj[u]:
                if w not in parent:
                    parent[w] = u
                    queue.append(w)
        walk, u = [], t
        while u != s:
            walk.append(u)
            u = parent[u]
        return walk

    source = {}
    paths = {}
    for t in set(targets):
        source[t] = max(v for v in range(n) if source_colour[v] == final[t])
        paths[t] = path(t, source[t])

    rand = glibc_rand()
    for attempt in range(1, limit + 1):
        for p in range(1, len(targets)):
            r = next(rand) % (p + 1)
            targets[p], targets[r] = targets[r], targets[p]
        paint = {}
        good = True
        for t in targets:
            s = source[t]
            if paint.get(s, final[t]) != final[t]:
                good = False
                break
            for u in paths[t]:
                paint[u] = final[t]
        if good and all(paint.get(v) == c for v, c in final.items()):
            print(attempt)
            return
    print("none within", limit)


main()
