#include "platform/physics/internal/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <new>

namespace bc::BulletMemory {
namespace {

constexpr std::size_t kHeader = 16;  // keeps the block 16-byte aligned
constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 32;  // blocks up to 512 bytes are kept
constexpr std::uint32_t kLarge = 0xffffffffu;

struct FreeBlock {
    FreeBlock* next;
};

struct Lists {
    std::mutex lock;  // Bullet runs on the game's thread; this is for safety only
    std::array<FreeBlock*, kClasses> free{};
    std::size_t fromHeap = 0;
};

Lists& TheLists() {
    static Lists lists;  // never destroyed before the last Bullet object
    return lists;
}

void* Allocate(std::size_t size) {
    const std::size_t cls = (size + kGrain - 1) / kGrain;
    Lists& l = TheLists();
    std::uint8_t* raw = nullptr;
    if (cls < kClasses) {
        const std::lock_guard<std::mutex> hold(l.lock);
        if (FreeBlock* b = l.free[cls]) {
            l.free[cls] = b->next;
            return b;
        }
        ++l.fromHeap;
        raw = static_cast<std::uint8_t*>(::operator new(kHeader + cls * kGrain));
        *reinterpret_cast<std::uint32_t*>(raw) = static_cast<std::uint32_t>(cls);
    } else {
        raw = static_cast<std::uint8_t*>(::operator new(kHeader + size));
        *reinterpret_cast<std::uint32_t*>(raw) = kLarge;
    }
    return raw + kHeader;
}

void Free(void* p) {
    if (!p) return;
    std::uint8_t* raw = static_cast<std::uint8_t*>(p) - kHeader;
    const std::uint32_t cls = *reinterpret_cast<std::uint32_t*>(raw);
    if (cls == kLarge) {
        ::operator delete(raw);
        return;
    }
    Lists& l = TheLists();
    const std::lock_guard<std::mutex> hold(l.lock);
    auto* b = static_cast<FreeBlock*>(p);
    b->next = l.free[cls];
    l.free[cls] = b;
}

// Before main(), so nothing Bullet made comes from another allocator.
const bool installed = (TheLists(), btAlignedAllocSetCustom(Allocate, Free), true);

}  // namespace

bool Installed() { return installed; }

std::size_t blocksFromHeap() {
    const std::lock_guard<std::mutex> hold(TheLists().lock);
    return TheLists().fromHeap;
}

}  // namespace bc::BulletMemory
