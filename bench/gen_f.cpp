// Benchmark tests for problem F: gen_f <dir> writes <dir>/<test>.in and <dir>/<test>.run.
//   f_cascade_2000: 2000 x 2000, bottom row and right column filled; the row-major first pass fills
//                   one cell and the other 3996000 fills come from blocks queued again, up and left.
//   f_random_2000:  2000 x 2000, each cell "#" with chance 1/4, "x" with 1/25, else "." (seeded).
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

static uint64_t state = 0xF00DF00Dull;

static uint64_t splitmix64() {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

template <class CellOf>
static void write_test(const std::string& dir, const std::string& name, int rows, int cols, CellOf cell_of) {
  std::ofstream in(dir + "/" + name + ".in", std::ios::binary);
  in << rows << ' ' << cols << '\n';
  std::string line(cols, '.');
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) line[j] = cell_of(i, j);
    in << line << '\n';
  }
  std::ofstream(dir + "/" + name + ".run", std::ios::binary) << "f_window_queue\n";
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gen_f <dir>\n");
    return 2;
  }
  const std::string dir = argv[1];
  const int n = 2000;
  write_test(dir, "f_cascade_2000", n, n,
             [&](int i, int j) { return i == n - 1 || j == n - 1 ? '#' : '.'; });
  write_test(dir, "f_random_2000", n, n, [](int, int) {
    uint64_t v = splitmix64() % 100;
    return v < 25 ? '#' : v < 29 ? 'x' : '.';
  });
}
