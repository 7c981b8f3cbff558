/*
 * Answers height lookups on a row-major sample grid, by index, by metres or as an extreme. Lookups
 * by position check valid() first and give 0 for a bad grid, while the minimum and maximum need
 * just a non-empty array.
 */
#include "platform/physics/HeightField.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace bc {

bool HeightField::valid() const {
    return width >= 2 && depth >= 2 && cellSize > 0.0f &&
        heights.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(depth);
}

float HeightField::Height(int x, int z) const {
    if (!valid()) return 0.0f;
    x = std::clamp(x, 0, width - 1);
    z = std::clamp(z, 0, depth - 1);
    return heights[static_cast<std::size_t>(z) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

float HeightField::SampleHeight(float x, float z) const {
    if (!valid()) return 0.0f;
    const float gx = std::clamp(x / cellSize, 0.0f, static_cast<float>(width - 1));
    const float gz = std::clamp(z / cellSize, 0.0f, static_cast<float>(depth - 1));
    // Capping the cell at width - 2 keeps x0 + 1 on the grid. With width 3 and cellSize 2, x = 3
    // gives gx 1.5, x0 1, tx 0.5; the far edge x = 4 gives gx 2, x0 1, tx 1, so the last sample
    // counts in full.
    const int x0 = std::min(static_cast<int>(gx), width - 2);
    const int z0 = std::min(static_cast<int>(gz), depth - 2);
    const float tx = gx - static_cast<float>(x0);
    const float tz = gz - static_cast<float>(z0);
    const float h00 = Height(x0, z0), h10 = Height(x0 + 1, z0);
    const float h01 = Height(x0, z0 + 1), h11 = Height(x0 + 1, z0 + 1);
    const float a = h00 + (h10 - h00) * tx;
    const float b = h01 + (h11 - h01) * tx;
    return a + (b - a) * tz;
}

float HeightField::minHeight() const {
    return heights.empty() ? 0.0f : *std::min_element(heights.begin(), heights.end());
}

float HeightField::maxHeight() const {
    return heights.empty() ? 0.0f : *std::max_element(heights.begin(), heights.end());
}

}  // namespace bc
