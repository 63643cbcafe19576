// validate_j <input-file> [<deliverable>]: exit 0 when the file is a problem J test within the
// problem's contract and, with a deliverable, within that program's capacities; otherwise exit 1
// with one line naming the first violation (line, item, field, rule). Exit 2 on a usage error.
// The rules and capacities are listed in test.h.
#include <cstdio>
#include <string>

#include "test.h"

int main(int argc, char** argv) {
  const Contract* c = argc == 2 || argc == 3 ? contract_of(argc == 3 ? argv[2] : "") : nullptr;
  if (!c) {
    std::fprintf(stderr, "usage: validate_j <input-file> [j_order_graph|j_pair_conflicts|j_random_orders]\n");
    return 2;
  }
  std::string bytes, error;
  if (!read_file(argv[1], bytes)) {
    std::fprintf(stderr, "validate_j: cannot open %s\n", argv[1]);
    return 2;
  }
  Test t;
  if (parse_test(bytes, *c, t, error)) return 0;
  std::printf("%s\n", error.c_str());
  return 1;
}
