/*
 * Turns the height grid into a Bullet heightfield shape, or into no shape at all when the grid is
 * invalid.
 */
#include "platform/physics/TerrainCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/internal/ShapeBuilders.h"

namespace bc {

std::unique_ptr<NativeShape> TerrainCollider::BuildShape() const {
    const HeightField& hf = heightField;
    if (!hf.valid()) {
        Log::Warning("TerrainCollider on " + gameObject().name + " has a height field of " + std::to_string(hf.width) +
                     " x " + std::to_string(hf.depth) + " with " + std::to_string(hf.heights.size()) +
                     " heights; it collides with nothing");
        return nullptr;
    }
    auto s = std::make_unique<NativeShape>();
    s->heights = hf.heights;  // Bullet reads the grid in place: keep our own copy
    const float lo = hf.minHeight();
    // A flat field would give bounds of zero height, so its top is raised by 1 cm.
    const float hi = hf.maxHeight() > lo ? hf.maxHeight() : lo + 0.01f;
    s->shape = std::make_unique<btHeightfieldTerrainShape>(hf.width, hf.depth, s->heights.data(), 1.0f, lo, hi, 1,
                                                           PHY_FLOAT, false);
    // Bullet centres the grid on its bounds; our sample (0,0) is the object's origin.
    const float sx = static_cast<float>(hf.width - 1) * hf.cellSize;
    const float sz = static_cast<float>(hf.depth - 1) * hf.cellSize;
    // A 5 x 5 grid with 2 m cells spans (5 - 1) * 2 = 8 m, so the shape's centre lies 4 m along x
    // and z from sample (0,0).
    s->offset.setOrigin(btVector3(sx * 0.5f, (lo + hi) * 0.5f, sz * 0.5f));
    // Only x and z take the cell size; heights are used as stored.
    s->scaling = btVector3(hf.cellSize, 1.0f, hf.cellSize);
    s->shape->setLocalScaling(s->scaling);
    s->concave = true;
    s->volume = sx * sz * (hi - lo);
    return s;
}

}  // namespace bc
