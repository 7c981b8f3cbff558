#include "platform/physics/internal/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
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
    std::array<std::size_t, kClasses> freeCount{};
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
            --l.freeCount[cls];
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
    ++l.freeCount[cls];
}

// A block of class `cls` carved from `raw`, handed to the free list.
void Push(Lists& l, std::uint8_t* raw, std::size_t cls) {
    *reinterpret_cast<std::uint32_t*>(raw) = static_cast<std::uint32_t>(cls);
    auto* b = reinterpret_cast<FreeBlock*>(raw + kHeader);
    b->next = l.free[cls];
    l.free[cls] = b;
    ++l.freeCount[cls];
}

// Before main(), so nothing Bullet made comes from another allocator.
const bool installed = (TheLists(), btAlignedAllocSetCustom(Allocate, Free), true);

}  // namespace

bool Installed() { return installed; }

std::size_t blocksFromHeap() {
    const std::lock_guard<std::mutex> hold(TheLists().lock);
    return TheLists().fromHeap;
}

void Reserve(std::size_t bytesPerSize) {
    Lists& l = TheLists();
    const std::lock_guard<std::mutex> hold(l.lock);
    const auto wanted = [bytesPerSize](std::size_t cls) {
        return std::max<std::size_t>(1, bytesPerSize / (kHeader + cls * kGrain));
    };
    std::size_t bytes = 0;
    for (std::size_t cls = 1; cls < kClasses; ++cls)
        if (l.freeCount[cls] < wanted(cls)) bytes += (wanted(cls) - l.freeCount[cls]) * (kHeader + cls * kGrain);
    if (bytes == 0) return;
    // Never given back: blocks only ever move between Bullet and the lists.
    auto* raw = static_cast<std::uint8_t*>(::operator new (bytes, std::align_val_t{kHeader}));
    for (std::size_t cls = 1; cls < kClasses; ++cls) {
        while (l.freeCount[cls] < wanted(cls)) {
            Push(l, raw, cls);
            raw += kHeader + cls * kGrain;
            ++l.fromHeap;
        }
    }
}

}  // namespace bc::BulletMemory
