/*
 * Builds the translucent copy of a vehicle that GhostRacer moves along a stored run. Build walks
 * the vehicle's tree, and Mirror recreates the objects that draw, or that lead to one that does,
 * with the same local poses, sharing their meshes but owning new materials. The same walk notes
 * which copies match the wheel holders, so those can be posed separately later. WheelHoldersOf
 * supplies the holders and has to be called first; GhostRecorder uses it too, so recorded and
 * replayed wheels share one index order.
 */
#include "ghosts/GhostModel.h"

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/SuspensionOffroadCar.h"

namespace bc {
namespace {

bool Draws(const GameObject& o) {
    const auto* filter = o.GetComponent<MeshFilter>();
    return filter && filter->mesh && o.GetComponent<MeshRenderer>();
}

// Whether anything at or below `o` is drawn (switched-off parts are not).
bool DrawsBelow(const GameObject& o) {
    if (Draws(o)) return true;
    for (const auto& child : o.children())
        if (child->activeSelf() && DrawsBelow(*child)) return true;
    return false;
}

// Works on a copy so the vehicle's own material keeps its look. The alpha is scaled, not replaced:
// glass at 0.5 becomes 0.5 * 0.4 = 0.2. A null source gets a newly created material.
std::shared_ptr<Material> Translucent(const std::shared_ptr<Material>& source) {
    auto copy = source ? std::make_shared<Material>(*source) : Material::Create();
    Color c = copy->GetColor("_Color");
    c.a *= GhostModel::kOpacity;
    copy->SetColor("_Color", c);
    copy->blend = BlendMode::Alpha;
    return copy;
}

// `from` has to pass Draws first, since its filter and renderer are used unchecked.
void CopyLook(const GameObject& from, GameObject& to, std::vector<std::shared_ptr<Material>>& kept) {
    const auto* filter = from.GetComponent<MeshFilter>();
    const auto* renderer = from.GetComponent<MeshRenderer>();
    to.AddComponent<MeshFilter>().mesh = filter->mesh;
    auto& copy = to.AddComponent<MeshRenderer>();
    copy.castShadows = false;
    copy.receiveShadows = false;
    if (renderer->materials.empty()) copy.materials.push_back(Translucent(nullptr));
    for (const auto& m : renderer->materials) copy.materials.push_back(Translucent(m));
    kept.insert(kept.end(), copy.materials.begin(), copy.materials.end());
}

struct Mirror {
    const std::array<const GameObject*, GhostRun::kMostWheels>& holders;
    std::size_t wheelCount;
    GhostModel& model;

    void Copy(const GameObject& from, GameObject& to) {
        const Transform& f = from.transform();
        Transform& t = to.transform();
        t.SetLocalPosition(f.localPosition());
        t.SetLocalRotation(f.localRotation());
        t.SetLocalScale(f.localScale());
        if (Draws(from)) CopyLook(from, to, model.materials);
        for (std::size_t i = 0; i < wheelCount; ++i)
            if (holders[i] == &from) model.wheels[i] = &to;
        // A branch that draws nothing is left out; a wheel holder inside it gets no copy and its
        // slot in model.wheels stays null, which GhostRacer::Place skips.
        for (const auto& child : from.children())
            if (child->activeSelf() && DrawsBelow(*child)) Copy(*child, to.CreateChild(child->name));
    }
};

}  // namespace

void GhostModel::SetOpacity(float opacity) {
    for (const auto& m : materials) {
        Color c = m->GetColor("_Color");
        c.a = opacity;
        m->SetColor("_Color", c);
    }
}

GhostModel GhostModel::Build(GameObject& parent, const GameObject& vehicle,
                             const std::array<const GameObject*, GhostRun::kMostWheels>& wheelHolders,
                             std::size_t wheelCount) {
    GhostModel model;
    // Tested before the child is created, so a vehicle with nothing to draw leaves `parent`
    // unchanged.
    if (!DrawsBelow(vehicle)) return model;
    GameObject& root = parent.CreateChild("Model");
    model.root = &root;
    model.wheelCount = wheelCount;
    Mirror{wheelHolders, wheelCount, model}.Copy(vehicle, root);
    root.transform().SetLocalScale(vehicle.transform().localScale());
    return model;
}

std::size_t WheelHoldersOf(const GameObject& vehicle, std::array<const GameObject*, GhostRun::kMostWheels>& out) {
    out.fill(nullptr);
    const auto* rig = vehicle.GetComponent<SuspensionOffroadCar>();
    if (!rig || rig->Wheels.empty() || rig->Wheels.size() > GhostRun::kMostWheels) return 0;
    for (std::size_t i = 0; i < rig->Wheels.size(); ++i) {
        out[i] = rig->Wheels[i].Wheel.get();
        // One missing wheel voids the whole count, though `out` may be partly filled by then, so
        // callers go by the count.
        if (!out[i]) return 0;
    }
    return rig->Wheels.size();
}

}  // namespace bc
