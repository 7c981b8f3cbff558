/*
 * Hands out a renderer's first material and its object's mesh filter, and lists the renderer in a
 * registry while it is enabled.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/render/MeshFilter.h"

namespace bc {

// A missing first material is stored once created, so later calls return the same one; other slots
// are kept.
std::shared_ptr<Material> MeshRenderer::material() {
    if (materials.empty() || !materials[0]) {
        materials.resize(materials.empty() ? 1 : materials.size());
        materials[0] = Material::Create(ShaderKind::Lit, Color::gray());
    }
    return materials[0];
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> m) {
    if (materials.empty()) materials.push_back(std::move(m));
    else materials[0] = std::move(m);
}

MeshFilter* MeshRenderer::filter() const { return gameObject().GetComponent<MeshFilter>(); }
void MeshRenderer::OnEnable() { Registry<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { Registry<MeshRenderer>::Remove(this); }

}  // namespace bc
