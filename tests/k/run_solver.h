// Runs one problem-K program on one n in a scratch directory and returns what it wrote to k.out.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

struct Scratch {
  std::string dir;
  Scratch() {
    char path[] = "/tmp/k_check_XXXXXX";
    if (!mkdtemp(path)) {
      perror("mkdtemp");
      exit(2);
    }
    dir = path;
  }
  ~Scratch() { std::system(("rm -rf '" + dir + "'").c_str()); }

  // Returns the exit status (-1 when the program did not exit normally); out gets k.out.
  int run(const std::string& program, int64_t n, std::string& out) {
    char* absolute = realpath(program.c_str(), nullptr);
    if (!absolute) return 127;
    std::string path = absolute;
    free(absolute);
    std::ofstream(dir + "/k.in") << n << "\n";
    std::remove((dir + "/k.out").c_str());
    int status = std::system(("cd '" + dir + "' && '" + path + "' 2>/dev/null").c_str());
    std::ifstream file(dir + "/k.out", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    out = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

// splitmix64: the tests' own seeded generator.
struct SplitMix64 {
  uint64_t state;
  explicit SplitMix64(uint64_t seed) : state(seed) {}
  uint64_t next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  int64_t between(int64_t lo, int64_t hi) { return lo + int64_t(next() % uint64_t(hi - lo + 1)); }
};
