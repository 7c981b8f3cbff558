#pragma once
// The retained UI as overlay triangles, built on the CPU from the enabled
// canvases each frame into the renderer's overlay batch.
#include "platform/math/Color.h"
#include "platform/render/OverlayBatch.h"
#include "platform/ui/Rect.h"

namespace bc {

void AddQuad(OverlayBatch& b, const Rect& r, float u0, float v0, float u1, float v1, Color c, const Texture* texture);
// A pie of the rect from 12 o'clock clockwise, `fraction` of a turn.
void AddRadial(OverlayBatch& b, const Rect& r, float fraction, Color c, const Texture* texture);

// Every enabled canvas, bottom first, then an open dropdown's list on top.
void BuildUi(OverlayBatch& batch);

}  // namespace bc
