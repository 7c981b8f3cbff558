#pragma once
// The retained UI as triangles: built on the CPU from the enabled canvases
// each frame (buffers reused), then drawn by the renderer in one pass.
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Texture.h"
#include "platform/ui/Rect.h"

namespace bc {

struct UiVertex {
    float x, y, u, v;
    float r, g, b, a;
};

struct UiDrawCmd {
    const Texture* texture;  // null = plain colour
    std::uint32_t firstIndex, indexCount;
};

struct UiBatch {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawCmd> commands;

    void Clear();
    void Quad(const Rect& r, float u0, float v0, float u1, float v1, Color c, const Texture* texture);
    // A pie of the rect from 12 o'clock clockwise, `fraction` of a turn.
    void Radial(const Rect& r, float fraction, Color c, const Texture* texture);
};

// Every enabled canvas, bottom first, then an open dropdown's list on top.
void BuildUi(UiBatch& batch);

}  // namespace bc
