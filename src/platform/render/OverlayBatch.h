#pragma once
// The 2D overlay drawn over the 3D view at full window size: triangles in
// window pixels (origin bottom left), grouped into commands by texture. The
// UI fills it each frame (buffers reused); the renderer draws it in one pass.
#include <cstdint>
#include <vector>

#include "platform/render/Texture.h"

namespace bc {

struct OverlayVertex {
    float x, y, u, v;
    float r, g, b, a;
};

struct OverlayDrawCmd {
    const Texture* texture;  // null = plain colour
    std::uint32_t firstIndex, indexCount;
};

struct OverlayBatch {
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<OverlayDrawCmd> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    // The indices from `firstIndex` on become one command, or lengthen the
    // last one when it uses the same texture: one draw per run of a texture.
    void Commit(const Texture* texture, std::uint32_t firstIndex) {
        const auto count = std::uint32_t(indices.size()) - firstIndex;
        if (!commands.empty() && commands.back().texture == texture &&
            commands.back().firstIndex + commands.back().indexCount == firstIndex)
            commands.back().indexCount += count;
        else commands.push_back({texture, firstIndex, count});
    }
};

// Fills the overlay for the frame; the window hands the UI's to the renderer.
using OverlayBuilder = void (*)(OverlayBatch& batch);

}  // namespace bc
