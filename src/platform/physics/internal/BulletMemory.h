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

}  // namespace bc::BulletMemory
