#include "scenes/dressing/CourseProps.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "levelplay/CheckPointsController.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "scenes/dressing/CourseMarkerMeshes.h"
#include "scenes/dressing/DressingNames.h"
#include "scenes/dressing/MeshAssembly.h"

namespace bc::scenes {
namespace {

// Meshes and the material shared by every marker of one course.
struct Kit {
    std::shared_ptr<Material> paint = VertexColorMaterial();
    std::shared_ptr<Mesh> cone;
    std::shared_ptr<Mesh> flag;
};

GameObject& Show(GameObject& owner, std::string_view what, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                 Vector3 localPosition) {
    GameObject& o = owner.CreateChild(std::string(kDressingPrefix) + std::string(what));
    o.transform().SetLocalPosition(localPosition);
    o.AddComponent<MeshFilter>().mesh = std::move(mesh);
    o.AddComponent<MeshRenderer>().SetMaterial(std::move(material));
    return o;
}

// The trigger box in the owner's frame: where its floor is and how big it is.
struct Box {
    Vector3 centre, size;
    float floor() const { return centre.y - size.y / 2; }
};
Box BoxOf(const GameObject& o, Vector3 fallbackSize) {
    if (const auto* c = o.GetComponent<BoxCollider>()) return {c->center, c->size};
    return {{0, fallbackSize.y / 2, 0}, fallbackSize};
}

int SignNumber(const GameObject& gate, const CheckPointsController* cp, int fallback) {
    if (cp && cp->CpNo) {
        const std::string& t = cp->CpNo->text;
        if (!t.empty() && t.find_first_not_of("0123456789") == std::string::npos && t.size() < 4) return std::stoi(t);
    }
    const auto digits = gate.name.find_last_not_of("0123456789");
    if (digits != std::string::npos && digits + 1 < gate.name.size() && gate.name.size() - digits <= 4)
        return std::stoi(gate.name.substr(digits + 1));
    return fallback;
}

void DressCone(GameObject& cone, Kit& kit) {
    const Box box = BoxOf(cone, {0.4f, 0.8f, 0.4f});
    if (!kit.cone) kit.cone = TrafficConeMesh(0.8f);
    Show(cone, "Cone", kit.cone, kit.paint, {box.centre.x, box.floor(), box.centre.z});
}

void DressGate(GameObject& gate, const CheckPointsController* cp, int number, Kit& kit) {
    const Box box = BoxOf(gate, {14, 5, 2});
    const Vector3 foot{box.centre.x, box.floor(), box.centre.z};
    Show(gate, "Arch", CheckpointArchMesh(box.size.x, box.size.y), kit.paint, foot);
    // Its own material, so passing the gate can tint the sign alone.
    Show(gate, "Sign", NumberSignMesh(SignNumber(gate, cp, number)), VertexColorMaterial(),
         foot + Vector3{0, box.size.y + 0.9f, 0});
}

void DressFinish(GameObject& finish, Kit& kit) {
    const Box box = BoxOf(finish, {16, 5, 4});
    const Vector3 foot{box.centre.x, box.floor(), box.centre.z};
    Show(finish, "FinishArch", FinishArchMesh(box.size.x, box.size.y), kit.paint, foot);
    if (!kit.flag) kit.flag = FinishFlagMesh(box.size.y + 3);
    Show(finish, "Flag", kit.flag, kit.paint, foot + Vector3{box.size.x / 2 + 1.2f, 0, 0});
}

// Gold, orange and white paper thrown up over the finish when it shows.
void DressVictory(GameObject& effect) {
    const Color colours[3] = {{1, 0.8f, 0.15f, 1}, {1, 0.45f, 0.1f, 1}, {1, 1, 1, 1}};
    for (int i = 0; i < 3; ++i) {
        GameObject& o = effect.CreateChild(std::string(kDressingPrefix) + "Confetti" + std::to_string(i + 1));
        o.transform().SetLocalPosition({0, 1.5f, 0});
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.loop = false;
        ps.emissionRate = 0;  // one burst when it wakes
        ps.playOnAwake = true;
        ps.maxParticles = 60;
        ps.lifetime = 2.6f;
        ps.startSpeed = 9 + 2 * float(i);
        ps.startSize = 0.22f;
        ps.endSizeFactor = 0.7f;
        ps.startColor = colours[i];
        ps.endColor = {colours[i].r, colours[i].g, colours[i].b, 0};
        ps.gravity = {0, -5, 0};
        ps.direction = {0, 1, 0};
        ps.spread = 0.45f;
        ps.boxSize = {6, 0.5f, 1};
    }
}

bool AlreadyDressed(const GameObject& o) {
    return std::any_of(o.children().begin(), o.children().end(), [](const auto& c) { return IsDressing(*c); });
}

void Walk(GameObject& o, Kit& kit, int& gates) {
    for (const auto& childPtr : o.children()) {
        GameObject& child = *childPtr;
        if (IsDressing(child)) continue;
        // Dress the children first: the dressing added below is skipped.
        Walk(child, kit, gates);
        const auto* cp = child.GetComponent<CheckPointsController>();
        const bool gate = cp || child.name.starts_with("CheckPoint");
        if (gate) ++gates;
        // A second call (a rebuilt course, a reloaded level) adds nothing twice.
        if (AlreadyDressed(child)) continue;
        if (child.CompareTag("CheckPoint")) DressCone(child, kit);
        else if (gate) DressGate(child, cp, gates, kit);
        else if (child.CompareTag("Finish")) DressFinish(child, kit);
        if (child.name.starts_with("VictoryEffect")) DressVictory(child);
    }
}

}  // namespace

void DressCourseObjects(GameObject& levelObject) {
    Scene::BuildScope scope(levelObject.scene());
    Kit kit;
    int gates = 0;
    Walk(levelObject, kit, gates);
}

}  // namespace bc::scenes
