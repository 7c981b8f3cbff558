/*
 * Reads ground heights by grid point or between points; an unusable grid reads as flat 0.
 */
#include "platform/render/TerrainData.h"

#include "platform/math/Mathf.h"

namespace bc {

float TerrainData::At(int x, int z) const {
    if (!valid()) return 0;
    x = Mathf::Clamp(x, 0, width - 1);
    z = Mathf::Clamp(z, 0, depth - 1);
    return heights[std::size_t(z) * std::size_t(width) + std::size_t(x)];
}

// With cellSize 2, x = 3 is column 1.5: halfway between columns 1 and 2. Past an edge, At clamps
// both neighbours to the same point, so the border height carries on.
float TerrainData::SampleHeight(float x, float z) const {
    if (!valid() || cellSize <= 0) return 0;
    const float gx = x / cellSize, gz = z / cellSize;
    const int x0 = Mathf::FloorToInt(gx), z0 = Mathf::FloorToInt(gz);
    const float fx = Mathf::Clamp01(gx - float(x0)), fz = Mathf::Clamp01(gz - float(z0));
    const float a = Mathf::Lerp(At(x0, z0), At(x0 + 1, z0), fx);
    const float b = Mathf::Lerp(At(x0, z0 + 1), At(x0 + 1, z0 + 1), fx);
    return Mathf::Lerp(a, b, fz);
}

}  // namespace bc
