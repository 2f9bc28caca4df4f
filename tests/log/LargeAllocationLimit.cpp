#include "tests/log/LargeAllocationLimit.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// How many more large allocations succeed; negative: no limit. The allocation functions are
// global, so their switch has to be too.
std::atomic<long> g_largeAllocationsLeft{-1};

} // namespace

namespace qel::test {

LargeAllocationLimit::LargeAllocationLimit(long allowed) {
    g_largeAllocationsLeft = allowed;
}
LargeAllocationLimit::~LargeAllocationLimit() {
    g_largeAllocationsLeft = -1;
}

} // namespace qel::test

void* operator new(std::size_t size) {
    if (size >= qel::test::kLargeAllocation && g_largeAllocationsLeft >= 0 &&
        g_largeAllocationsLeft-- == 0)
        throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
