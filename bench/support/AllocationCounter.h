#pragma once
// Counts heap allocations made anywhere in the process (operator new, which
// Bullet's blocks come from too), so a benchmark can
// report allocations per steady-state frame or step. The count of the
// calling thread alone tells the game's own allocations from those of a
// driver's threads (Mesa's GL dispatch thread compiling a shader variant).
#include <cstdint>

namespace bc::bench {

std::uint64_t AllocationCount();
std::uint64_t AllocationCountOnThisThread();

// Allocations made between construction and Count(): by every thread, or
// by the thread that made the scope (CountOnThisThread()).
class AllocationScope {
public:
    AllocationScope() : start_(AllocationCount()), startHere_(AllocationCountOnThisThread()) {}
    std::uint64_t Count() const { return AllocationCount() - start_; }
    std::uint64_t CountOnThisThread() const { return AllocationCountOnThisThread() - startHere_; }

private:
    std::uint64_t start_, startHere_;
};

}  // namespace bc::bench
