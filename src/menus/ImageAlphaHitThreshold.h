#pragma once
// Lets its image react only to touches on pixels at least half opaque, so a
// round or cut-out button does not catch taps in its transparent corners.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace bc {

class ImageAlphaHitThreshold : public Component {
public:
    static constexpr float kMinimumOpacity = 0.5f;

    Ref<Image> theButton;  // looked up on this object at start

    void Start() override;
};

}  // namespace bc
