#pragma once
// A vehicle's own paint and the body material that carries it; paint is
// the material's "_DiffuseColor".
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace bc {

class VehicleColor : public Component {
public:
    Color OriginalColor = Color::white();
    std::shared_ptr<Material> BodyMat;
};

}  // namespace bc
