#pragma once
// A number each mesh and material takes when it is made, counting up. The
// draw list sorts on it rather than on addresses, so a frame's draw order is
// the same from run to run wherever the heap placed the objects. A copy is
// a new object and takes a new number.
#include <atomic>
#include <cstdint>

namespace bc {

class CreationOrder {
public:
    CreationOrder() : value_(Next()) {}
    CreationOrder(const CreationOrder&) : value_(Next()) {}
    CreationOrder& operator=(const CreationOrder&) { return *this; }
    std::uint32_t value() const { return value_; }

private:
    static std::uint32_t Next() {
        static std::atomic<std::uint32_t> counter{0};
        return ++counter;
    }
    std::uint32_t value_;
};

}  // namespace bc
