/*
 * Merges tinted copies of simple meshes into one and hangs the result in the scene. AppendPart
 * grows the arrays part by part, FinishAssembly then validates and marks the mesh, and MeshObject
 * puts it on a child object with its material.
 */
#include "scenes/dressing/MeshAssembly.h"

#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace bc::scenes {

void AppendPart(Mesh& into, const Mesh& part, const Placement& where, Color color) {
    // Taken before the loop adds vertices: a part's indices count from its own first vertex, so
    // with 24 already in, its index 3 becomes 27.
    const auto base = std::uint32_t(into.vertices.size());
    const Vector3 s = where.scale;
    for (std::size_t i = 0; i < part.vertices.size(); ++i) {
        into.vertices.push_back(where.position + where.rotation * Vector3::Scale(part.vertices[i], s));
        // A part short of normals or uvs gets up and zero instead, keeping one entry per vertex in
        // each array.
        const Vector3 n = i < part.normals.size() ? part.normals[i] : Vector3::up();
        // Normals follow the inverse scale, so squashed shapes still shade right.
        into.normals.push_back((where.rotation * Vector3{n.x / s.x, n.y / s.y, n.z / s.z}).Normalized());
        into.uvs.push_back(i < part.uvs.size() ? part.uvs[i] : Vector2{});
        into.colors.push_back(color);
    }
    for (std::uint32_t t : part.triangles) into.triangles.push_back(base + t);
}

std::shared_ptr<Mesh> FinishAssembly(std::shared_ptr<Mesh> mesh) {
    mesh->Validate();
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Material> VertexColorMaterial(float glossiness) {
    auto m = Material::Create(ShaderKind::Lit, Color::white());
    m->SetColor("_Color", Color::white());
    // At zero the material keeps the glossiness it was created with.
    if (glossiness > 0) m->SetFloat("_Glossiness", glossiness);
    return m;
}

GameObject& MeshObject(GameObject& parent, std::string_view name, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material, Vector3 at, Quaternion turn) {
    GameObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalRotation(turn);
    o.AddComponent<MeshFilter>().mesh = std::move(mesh);
    o.AddComponent<MeshRenderer>().SetMaterial(std::move(material));
    return o;
}

}  // namespace bc::scenes
