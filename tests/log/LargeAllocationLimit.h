// Makes large allocations (at least a mebibyte: the chunks of the store) fail on demand.
// Linking LargeAllocationLimit.cpp replaces the global allocation functions of the program.
#pragma once

#include <cstddef>

namespace qel::test {

inline constexpr std::size_t kLargeAllocation = std::size_t{1} << 20;

// While it lives, only the first `allowed` large allocations succeed.
class LargeAllocationLimit {
public:
    explicit LargeAllocationLimit(long allowed);
    ~LargeAllocationLimit();
    LargeAllocationLimit(const LargeAllocationLimit&) = delete;
    LargeAllocationLimit& operator=(const LargeAllocationLimit&) = delete;
};

} // namespace qel::test
