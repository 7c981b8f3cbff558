#pragma once
// Counts heap allocations made anywhere in the process, so a benchmark can
// report allocations per steady-state frame or step.
#include <cstdint>

namespace bc::bench {

std::uint64_t AllocationCount();

// Allocations made between construction and Count().
class AllocationScope {
public:
    AllocationScope() : start_(AllocationCount()) {}
    std::uint64_t Count() const { return AllocationCount() - start_; }

private:
    std::uint64_t start_;
};

}  // namespace bc::bench
