/*
 * Replaces the global operator new and delete, so that heap requests made through them are
 * counted. The forms of new defined here add to a process-wide total and to the calling thread's
 * own before asking the C library for memory. The deletes count nothing, so the totals only grow.
 */
#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> g_allocations{0};
thread_local std::uint64_t t_allocations = 0;

void Count() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    ++t_allocations;
}

void* CountedAlloc(std::size_t size) {
    Count();
    // malloc(0) may return null, which would be taken for exhausted memory below.
    if (size == 0) size = 1;
    if (void* p = std::malloc(size)) return p;
    throw std::bad_alloc();
}

void* CountedAlignedAlloc(std::size_t size, std::align_val_t align) {
    Count();
    const auto a = static_cast<std::size_t>(align);
    // Rounds up to a multiple of the alignment: 20 bytes at 16 give (20 + 15) / 16 * 16 = 32. Zero
    // stays zero until the next line.
    size = (size + a - 1) / a * a;
    if (size == 0) size = a;
    if (void* p = std::aligned_alloc(a, size)) return p;
    throw std::bad_alloc();
}
}  // namespace

std::uint64_t bc::bench::AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }
std::uint64_t bc::bench::AllocationCountOnThisThread() { return t_allocations; }

void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void* operator new(std::size_t size, std::align_val_t a) { return CountedAlignedAlloc(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return CountedAlignedAlloc(size, a); }
// free() takes blocks from malloc and aligned_alloc alike, so size and alignment can be ignored.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
