#pragma once
// Ground from a height grid; sample (0,0) at the object's position.
#include "platform/physics/Collider.h"
#include "platform/physics/HeightField.h"

namespace bc {

class TerrainCollider : public Collider {
public:
    HeightField heightField;

protected:
    std::unique_ptr<NativeShape> BuildShape() const override;
};

}  // namespace bc
