#pragma once
// A regular grid of heights: the ground of a level, in world units. Corner
// (0,0) sits at the origin; x grows with the column, z with the row.
#include <vector>

namespace bc {

struct TerrainData {
    int width = 0;  // vertices along x
    int depth = 0;  // vertices along z
    float cellSize = 1;
    std::vector<float> heights;  // row-major, depth rows of width

    float At(int x, int z) const;  // clamped to the grid
    float SampleHeight(float x, float z) const;  // bilinear
    bool valid() const { return width >= 2 && depth >= 2 && heights.size() == std::size_t(width) * depth; }
};

}  // namespace bc
