#pragma once
// Bullet's heap: small blocks (tree nodes of the broadphase, contact
// algorithms beyond their pools, arrays) come back to a free list of their
// size instead of the heap, so a world in steady motion allocates nothing.
// Bullet's broadphase takes and gives back a tree node whenever a body moves
// between its resting and moving sets, which is most steps. Installed once
// for the process, before Bullet makes anything.
#include <cstddef>

namespace bc::BulletMemory {

// True once Bullet allocates through the free lists (from before main()).
bool Installed();
// Blocks taken from the heap so far (each once; reused ones do not count).
std::size_t blocksFromHeap();
// Tops every small size up to `bytesPerSize` of free blocks (one at least),
// taken from the heap in one piece, so a world that later holds more
// contacts, manifolds or arrays than it did so far still takes them from the
// lists, not the heap. The small sizes, the most used, get the most blocks.
void Reserve(std::size_t bytesPerSize);

}  // namespace bc::BulletMemory
