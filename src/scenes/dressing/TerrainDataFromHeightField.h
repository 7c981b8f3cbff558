#pragma once
// The renderer's copy of a physics height grid: the same samples, the same
// spacing, so what is drawn is exactly what the wheels drive on.
#include "platform/physics/HeightField.h"
#include "platform/render/TerrainData.h"

namespace bc::scenes {

TerrainData TerrainDataFromHeightField(const HeightField& field);

}  // namespace bc::scenes
