/*
 * Replaces the global operator new and delete with forms over malloc and free, and counts each
 * allocation that succeeds.
 */
#include "support/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> gAllocations{0};

void* Counted(void* memory) {
    if (!memory) throw std::bad_alloc();
    // Relaxed order is enough, as the count guards no other data.
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return memory;
}

}  // namespace

std::uint64_t bench::AllocationCount() {
    return gAllocations.load(std::memory_order_relaxed);
}

// The library's array and nothrow forms all end in these.
void* operator new(std::size_t size) {
    return Counted(std::malloc(size));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return Counted(std::aligned_alloc(static_cast<std::size_t>(alignment), size));
}

// Serves both forms of new, since free takes memory from malloc and aligned_alloc alike.
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
