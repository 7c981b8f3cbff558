#pragma once
// Draws the MeshFilter's mesh on the same object. materials[i] draws
// sub-mesh i; a mesh without sub-meshes uses materials[0]. An object with no
// material is drawn with a plain grey lit one.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace bc {

class MeshFilter;

class MeshRenderer : public Component {
public:
    std::vector<std::shared_ptr<Material>> materials;
    bool castShadows = true;
    bool receiveShadows = true;

    // The first material (created when there is none, so game code can tint).
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> m);

    MeshFilter* filter() const;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bc
