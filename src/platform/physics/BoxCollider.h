#pragma once
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

namespace bc {

// A box in the object's frame; sizes in metres, scaled by the object.
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

protected:
    std::unique_ptr<NativeShape> BuildShape() const override;
    bool ShapeFieldsChanged() const override { return builtCenter_ != center || builtSize_ != size; }

private:
    mutable Vector3 builtCenter_, builtSize_;  // as the last BuildShape read them
};

}  // namespace bc
