// Linked into every deliverable (but not into the sanitizer build, whose own allocator reports a block
// freed by the wrong function, which replaced allocation functions would hide). The replaceable
// allocation functions behave as the language defines them, save one point: where a throwing form
// would throw std::bad_alloc (an allocation refused and no new-handler installed) the program says so
// in one line and ends with status 1, instead of dying of an uncaught exception (a signal). So a
// memory limit set by a judge, or a machine short of memory, ends a program with a message; the output
// file keeps only what was already flushed to it.
//
// Every form runs the same loop: ask the C library; when it refuses, call the installed new-handler
// (which may free memory, after which the request is tried again, or remove itself, throw bad_alloc
// or end the program) and try again. The nothrow forms return null where the throwing forms would
// throw: std::stable_sort and std::inplace_merge ask for their buffer that way and make do with a
// smaller one or none. A new-handler installed at start that prints and exits could not give this,
// since the nothrow forms call the handler too, and a program's own handler would replace it.
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

[[noreturn]] void cannot_allocate() {
  static const char message[] = DELIVERABLE ": cannot allocate memory\n";
  (void)!write(2, message, sizeof message - 1);
  _exit(1);
}

// One request to the C library; null when it refuses. align 0: malloc's own alignment.
void* ask(std::size_t size, std::size_t align) {
  if (size == 0) size = 1;  // every allocation has an address of its own
  if (align == 0) return std::malloc(size);
  if (align < sizeof(void*)) align = sizeof(void*);  // posix_memalign's least alignment
  void* p = nullptr;
  return posix_memalign(&p, align, size) == 0 ? p : nullptr;
}

// The throwing forms' loop, up to the point where they would throw: null when a request was refused
// and no new-handler is installed. A handler's own bad_alloc passes through.
void* allocate_or_null(std::size_t size, std::size_t align) {
  for (;;) {
    if (void* p = ask(size, align)) return p;
    const std::new_handler handler = std::get_new_handler();
    if (!handler) return nullptr;
    handler();
  }
}

void* allocate(std::size_t size, std::size_t align) {
  void* p = allocate_or_null(size, align);
  if (!p) cannot_allocate();
  return p;
}

void* allocate_nothrow(std::size_t size, std::size_t align) noexcept {
  try {
    return allocate_or_null(size, align);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size, 0); }
void* operator new[](std::size_t size) { return allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t align) { return allocate(size, std::size_t(align)); }
void* operator new[](std::size_t size, std::align_val_t align) { return allocate(size, std::size_t(align)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate_nothrow(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate_nothrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return allocate_nothrow(size, std::size_t(align));
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return allocate_nothrow(size, std::size_t(align));
}
// Every block comes from malloc or posix_memalign, so every form of delete frees it. (The nothrow
// forms of delete, which the library defines as calling these, need no replacement.)
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
