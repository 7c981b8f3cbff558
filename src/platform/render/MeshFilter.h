#pragma once
// Which mesh an object shows; drawn by the MeshRenderer on the same object.
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace bc {

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace bc
