#pragma once
// Triangles in window pixels drawn over the 3D view of every camera and
// under the UI: what sits on the lens (raindrops on the screen). The owner
// refills `batch` as it likes; its buffers are kept between frames.
#include "platform/core/Component.h"
#include "platform/render/OverlayBatch.h"

namespace bc {

class LensOverlay : public Component {
public:
    OverlayBatch batch;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bc
