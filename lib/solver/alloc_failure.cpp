// Linked into every deliverable. When an allocation fails (a memory limit set by a judge, a machine
// short of memory) the program says so in one line and ends with status 1, instead of dying of an
// uncaught std::bad_alloc (a signal). The output file keeps only what was already flushed to it.
// The allocation functions are replaced, rather than a new-handler installed, so that a program
// written against the C library alone does not load the C++ runtime for this.
#include <unistd.h>

#include <cstdlib>
#include <new>

namespace {

[[noreturn]] void cannot_allocate() {
  static const char message[] = DELIVERABLE ": cannot allocate memory\n";
  (void)!write(2, message, sizeof message - 1);
  _exit(1);
}

void* allocate(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) cannot_allocate();
  return p;
}

void* allocate_aligned(std::size_t size, std::align_val_t align) {
  std::size_t a = std::size_t(align) < sizeof(void*) ? sizeof(void*) : std::size_t(align);
  void* p = nullptr;
  if (posix_memalign(&p, a, size ? size : 1) != 0) cannot_allocate();
  return p;
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return allocate_aligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return allocate_aligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
