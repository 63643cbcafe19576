// Linked into every deliverable. When an allocation fails (a memory limit set by a judge, a machine
// short of memory) the program says so in one line and ends with status 1, instead of dying of an
// uncaught std::bad_alloc (a signal). The output file keeps only what was already flushed to it.
#include <unistd.h>

#include <new>

namespace {

void cannot_allocate() {
  static const char message[] = DELIVERABLE ": cannot allocate memory\n";
  (void)!write(2, message, sizeof message - 1);
  _exit(1);
}

// Priority 101 runs before every ordinary static initialiser, so no allocation comes first.
__attribute__((constructor(101))) void install_handler() { std::set_new_handler(cannot_allocate); }

}  // namespace
