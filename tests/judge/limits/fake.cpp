// A stand-in program for the judge's limits: e.in names what it does. "spin" computes forever,
// "memory" touches 2 GiB, "output" writes 300 MiB, "fast" answers at once, "slowish" computes for
// about 0.3 s of CPU time; each writes "1 2" to e.out when it ends normally. `fake cpu MS` only
// computes until it has used MS milliseconds of CPU time, whatever the load (the bench's stand-ins).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

static double cpu_now() { return double(std::clock()) / CLOCKS_PER_SEC; }

int main(int argc, char** argv) {
  volatile unsigned long spin = 0;
  if (argc == 3 && std::string(argv[1]) == "cpu") {
    const double until = std::atof(argv[2]) / 1000;
    while (cpu_now() < until) spin = spin + 1;
    return int(spin & 0);
  }
  std::ifstream in("e.in");
  std::string what;
  in >> what;
  volatile unsigned long sink = 0;
  if (what == "spin")
    for (;;) sink = sink + 1;
  if (what == "slowish")
    while (cpu_now() < 0.3) sink = sink + 1;
  if (what == "memory") {
    size_t bytes = size_t(2) << 30;
    char* p = static_cast<char*>(std::malloc(bytes));
    if (!p) {
      std::fprintf(stderr, "fake: cannot allocate memory\n");
      return 1;
    }
    std::memset(p, 1, bytes);
    sink = p[bytes - 1];
  }
  FILE* out = std::fopen("e.out", "w");
  if (what == "output") {
    static char block[1 << 20];
    std::memset(block, 'x', sizeof block);
    for (int i = 0; i < 300; ++i) std::fwrite(block, 1, sizeof block, out);
  }
  std::fputs("1 2\n", out);
  std::fclose(out);
  return int(sink & 0);
}
