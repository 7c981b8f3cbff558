/*
 * Copies a height grid's size, cell spacing and samples into the renderer's type, without
 * resampling or checking them.
 */
#include "scenes/dressing/TerrainDataFromHeightField.h"

namespace bc::scenes {

TerrainData TerrainDataFromHeightField(const HeightField& field) {
    TerrainData t;
    t.width = field.width;
    t.depth = field.depth;
    t.cellSize = field.cellSize;
    t.heights = field.heights;
    return t;
}

}  // namespace bc::scenes
