#pragma once
// Draws a large height field as square chunks. Chunks outside the view are
// skipped and far chunks use coarser meshes (every 2nd or 4th vertex); the
// quality level moves the distances. The object's transform places corner
// (0,0) of the grid.
#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/TerrainData.h"

namespace bc {

class TerrainRenderer : public Component {
public:
    std::shared_ptr<Material> material;
    int chunkCells = 32;  // cells per chunk side
    float lodDistance = 60;  // world units: beyond it step 2, beyond twice it step 4

    // Builds the chunk meshes (logs and keeps the old ones on bad data).
    bool SetTerrain(const TerrainData& terrain);
    const TerrainData& terrain() const { return terrain_; }

    struct Chunk {
        Bounds localBounds;
        std::array<std::shared_ptr<Mesh>, 3> lods;  // steps 1, 2, 4
        // Indices of each lod's surface alone; the skirt follows them. A
        // chunk whose neighbours all share its detail has no seams to hide.
        std::array<std::uint32_t, 3> surfaceIndices{};
    };
    // Row-major, chunksAcross() per row along x.
    const std::vector<Chunk>& chunks() const { return chunks_; }
    int chunksAcross() const { return chunksAcross_; }
    // Level of detail (0..2) for a chunk centre this far from the camera.
    int LodFor(float distance) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    TerrainData terrain_;
    std::vector<Chunk> chunks_;
    int chunksAcross_ = 0;
};

}  // namespace bc
