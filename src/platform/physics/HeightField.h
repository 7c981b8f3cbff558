#pragma once
// A terrain's height grid, shared by the terrain collider and the terrain
// mesh the renderer builds. Sample (0,0) sits at the terrain object's
// position; x runs along +x, rows along +z.
#include <vector>

namespace bc {

struct HeightField {
    int width = 0;  // samples along x
    int depth = 0;  // samples along z
    float cellSize = 1.0f;  // metres between samples
    std::vector<float> heights;  // row-major (z * width + x), metres above the terrain object

    bool valid() const;
    float Height(int x, int z) const;  // clamped to the grid
    // Bilinear height at (x, z) metres from sample (0,0); clamped at the edges.
    float SampleHeight(float x, float z) const;
    float minHeight() const;
    float maxHeight() const;
};

}  // namespace bc
