// Runs one problem-K program on one n in a scratch directory and returns what it wrote to k.out.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "random.h"  // tools::Rng, the tests' seeded generator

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
