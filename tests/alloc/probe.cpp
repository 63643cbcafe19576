// A stand-in program linked as every deliverable is (with lib/solver/alloc_failure.cpp, except on the
// sanitizer build), calling the allocation functions where memory is refused. Each mode but the last
// first limits its address space (RLIMIT_AS) to what it already uses plus a little headroom, so that a
// request of BLOCK bytes is refused, then says on standard output what the functions did. The forms
// are new, new[], aligned_new and aligned_new[] (alignment 64).
//   nothrow              each nothrow form, no new-handler: null
//   nothrow_throwing     each nothrow form, a new-handler that throws bad_alloc: null after one call
//   retry                each form, throwing and nothrow, a new-handler that frees a reserve block:
//                        allocated after one call
//   last_resort FORM     the throwing FORM, a new-handler that removes itself: the hook's message
//   stable_sort          std::stable_sort of 2^21 elements while its buffer of half of them is refused
//   mismatch WHAT        a block freed by the wrong function (new[]/delete, malloc/delete, sized: a
//                        sized delete given the wrong size), which the sanitizer build reports
// Usage errors exit 2, a failure to set the limit 3.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <new>
#include <vector>

namespace {

// Larger than glibc's largest mmap threshold (32 MiB), so every such block is a mapping of its own
// and freeing it gives its address space back at once.
constexpr std::size_t BLOCK = std::size_t(48) << 20;
constexpr std::size_t HEADROOM = std::size_t(16) << 20;  // < BLOCK: a request of BLOCK is refused
constexpr std::align_val_t ALIGN{64};

void limit_address_space(std::size_t headroom) {
  std::size_t pages = 0;
  FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm || std::fscanf(statm, "%zu", &pages) != 1) std::fprintf(stderr, "probe: cannot read /proc/self/statm\n"), std::exit(3);
  std::fclose(statm);
  rlimit l{};
  getrlimit(RLIMIT_AS, &l);
  l.rlim_cur = pages * std::size_t(sysconf(_SC_PAGESIZE)) + headroom;
  if (setrlimit(RLIMIT_AS, &l) != 0) std::perror("probe: setrlimit"), std::exit(3);
}

struct Form {
  const char* name;
  void* (*get)(std::size_t);
  void* (*get_nothrow)(std::size_t);
};

const Form FORMS[] = {
    {"new", [](std::size_t n) { return ::operator new(n); },
     [](std::size_t n) { return ::operator new(n, std::nothrow); }},
    {"new[]", [](std::size_t n) { return ::operator new[](n); },
     [](std::size_t n) { return ::operator new[](n, std::nothrow); }},
    {"aligned_new", [](std::size_t n) { return ::operator new(n, ALIGN); },
     [](std::size_t n) { return ::operator new(n, ALIGN, std::nothrow); }},
    {"aligned_new[]", [](std::size_t n) { return ::operator new[](n, ALIGN); },
     [](std::size_t n) { return ::operator new[](n, ALIGN, std::nothrow); }},
};

int handler_calls = 0;
std::vector<void*> reserve;  // freed one block per call of free_reserve

void throw_bad_alloc() {
  ++handler_calls;
  throw std::bad_alloc();
}

void free_reserve() {
  ++handler_calls;
  if (reserve.empty()) {
    std::set_new_handler(nullptr);
    return;
  }
  std::free(reserve.back());
  reserve.pop_back();
}

void remove_itself() {
  static const char line[] = "new-handler called: nothing to free, removes itself\n";
  (void)!write(2, line, sizeof line - 1);
  std::set_new_handler(nullptr);
}

uint64_t mix(uint64_t z) {  // splitmix64's finaliser
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

struct Item {
  uint32_t key, index;
};

uint32_t key_of(uint32_t index) { return uint32_t(mix(index + 1) % 1000); }

int sort_refused() {
  constexpr uint32_t n = 1u << 21;
  std::vector<Item> items(n);
  for (uint32_t i = 0; i < n; ++i) items[i] = {key_of(i), i};
  // The buffer std::stable_sort asks for (half the elements, 8 MiB) and its halves down to 2 MiB
  // are refused; it sorts with a smaller one.
  limit_address_space(n * sizeof(Item) / 8);
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
  // Sorted and stable: by key, equal keys in their first order, so (key, index) strictly increases;
  // with every element's key its own and indices below n, it is a permutation of the input.
  for (uint32_t i = 0; i < n; ++i) {
    const Item& x = items[i];
    if (x.index >= n || x.key != key_of(x.index) ||
        (i > 0 && (items[i - 1].key > x.key || (items[i - 1].key == x.key && items[i - 1].index >= x.index)))) {
      std::printf("not sorted at %u\n", i);
      return 1;
    }
  }
  std::printf("sorted, stable\n");
  return 0;
}

void* volatile kept;  // so that no allocation below is left out as unused

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#pragma GCC diagnostic ignored "-Wmismatched-dealloc"
int mismatch(const char* what) {
  if (!std::strcmp(what, "new[]/delete")) {
    kept = ::operator new[](16);
    ::operator delete(kept);
  } else if (!std::strcmp(what, "malloc/delete")) {
    kept = std::malloc(16);
    ::operator delete(kept);
  } else if (!std::strcmp(what, "sized")) {
    kept = ::operator new(16);
    ::operator delete(kept, 32);
  } else {
    return 2;
  }
  std::printf("freed\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "";
  const char* arg = argc > 2 ? argv[2] : "";
  if (!std::strcmp(mode, "mismatch")) return mismatch(arg);
  if (!std::strcmp(mode, "stable_sort")) return sort_refused();
  if (!std::strcmp(mode, "retry"))
    for (int i = 0; i < 8; ++i) reserve.push_back(std::malloc(BLOCK));
  limit_address_space(HEADROOM);
  if (!std::strcmp(mode, "nothrow")) {
    for (const Form& f : FORMS) {
      kept = f.get_nothrow(BLOCK);
      std::printf("%s: %s\n", f.name, kept ? "allocated" : "null");
    }
  } else if (!std::strcmp(mode, "nothrow_throwing")) {
    std::set_new_handler(throw_bad_alloc);
    for (const Form& f : FORMS) {
      handler_calls = 0;
      kept = f.get_nothrow(BLOCK);
      std::printf("%s: %s after %d handler call(s)\n", f.name, kept ? "allocated" : "null", handler_calls);
    }
  } else if (!std::strcmp(mode, "retry")) {
    std::set_new_handler(free_reserve);
    for (const Form& f : FORMS)
      for (bool nothrow : {false, true}) {
        handler_calls = 0;
        kept = nothrow ? f.get_nothrow(BLOCK) : f.get(BLOCK);
        std::printf("%s%s: %s after %d handler call(s)\n", f.name, nothrow ? " nothrow" : "", kept ? "allocated" : "null",
                    handler_calls);
      }
  } else if (!std::strcmp(mode, "last_resort")) {
    for (const Form& f : FORMS)
      if (!std::strcmp(arg, f.name)) {
        std::set_new_handler(remove_itself);
        kept = f.get(BLOCK);
        std::printf("%s: allocated\n", f.name);
        return 0;
      }
    return 2;
  } else {
    return 2;
  }
  return 0;
}
