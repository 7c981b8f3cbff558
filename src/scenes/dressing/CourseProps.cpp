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

// A gate's own collider opens and closes with the gate sequence, and what
// looks for a live gate searches its children: its solid frame stands apart,
// in a holder of the course's, at the gate's pose.
struct PendingFrame {
    GameObject* gate;
    Vector3 foot;
    ArchFrame frame;
};

// Meshes and the material shared by every marker of one course.
struct Kit {
    std::shared_ptr<Material> paint = VertexColorMaterial();
    std::shared_ptr<Mesh> cone;
    std::shared_ptr<Mesh> flag;
    std::vector<PendingFrame> frames;  // gate frames to stand once the walk is over
};

GameObject& Show(GameObject& owner, std::string_view what, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material, Vector3 localPosition) {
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

// A passed gate's sign: the white panel turns green (the digits stay black)
// and glows a little, so it still reads green in fog and shade.
void PaintPassed(Material& sign) {
    sign.SetColor("_Color", kPassedSignColour);
    sign.SetColor("_Emission", Color{0.04f, 0.16f, 0.05f, 1});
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

// The posts and the banner are solid: the vehicle meets them and the chase
// camera stays out of them.
void AddArchColliders(GameObject& o, const ArchFrame& f) {
    for (float side : {-1.0f, 1.0f}) {
        auto& post = o.AddComponent<BoxCollider>();
        post.center = {side * f.postX, f.postHeight / 2, 0};
        post.size = {2 * f.postRadius, f.postHeight, 2 * f.postRadius};
    }
    auto& banner = o.AddComponent<BoxCollider>();
    banner.center = {0, (f.bannerBottom + f.bannerTop) / 2, 0};
    banner.size = {f.span, f.bannerTop - f.bannerBottom, f.bannerDepth};
}

void DressGate(GameObject& gate, CheckPointsController* cp, int number, Kit& kit) {
    const Box box = BoxOf(gate, {14, 5, 2});
    const Vector3 foot{box.centre.x, box.floor(), box.centre.z};
    Show(gate, "Arch", CheckpointArchMesh(box.size.x, box.size.y), kit.paint, foot);
    kit.frames.push_back({&gate, foot, CheckpointArchFrame(box.size.x, box.size.y)});
    // Its own material, so passing the gate tints this sign alone.
    std::shared_ptr<Material> signPaint = VertexColorMaterial();
    signPaint->SetColor("_Emission", Color::black());  // here, so passing the gate only changes values
    Show(gate, "Sign", NumberSignMesh(SignNumber(gate, cp, number)), signPaint,
         foot + Vector3{0, box.size.y + 0.9f, 0});
    if (cp) cp->onPassed.AddListener([signPaint] { PaintPassed(*signPaint); });
}

void DressFinish(GameObject& finish, Kit& kit) {
    const Box box = BoxOf(finish, {16, 5, 4});
    const Vector3 foot{box.centre.x, box.floor(), box.centre.z};
    GameObject& arch = Show(finish, "FinishArch", FinishArchMesh(box.size.x, box.size.y), kit.paint, foot);
    AddArchColliders(arch, FinishArchFrame(box.size.x, box.size.y));
    if (!kit.flag) kit.flag = FinishFlagMesh(box.size.y + 3);
    Show(finish, "Flag", kit.flag, kit.paint, foot + Vector3{box.size.x / 2 + 1.2f, 0, 0});
}

// Gold, orange and white paper thrown up over the finish when it shows, then
// a shower of paper in more colours that keeps falling across the arch while
// the result is shown.
void DressVictory(GameObject& effect) {
    const Color colours[5] = {
        {1, 0.8f, 0.15f, 1}, {1, 0.45f, 0.1f, 1}, {1, 1, 1, 1}, {0.2f, 0.55f, 1, 1}, {0.3f, 0.9f, 0.35f, 1}};
    auto confetti = [&](const std::string& name, int colour, Vector3 at) -> ParticleSystem& {
        GameObject& o = effect.CreateChild(std::string(kDressingPrefix) + name);
        o.transform().SetLocalPosition(at);
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.playOnAwake = true;
        ps.startColor = colours[colour];
        ps.endColor = {colours[colour].r, colours[colour].g, colours[colour].b, 0};
        return ps;
    };
    for (int i = 0; i < 3; ++i) {
        ParticleSystem& ps = confetti("Confetti" + std::to_string(i + 1), i, {0, 1.5f, 0});
        ps.loop = false;
        ps.emissionRate = 0;  // one burst when it wakes
        ps.maxParticles = 60;
        ps.lifetime = 2.6f;
        ps.startSpeed = 7 + 1.5f * float(i);
        ps.startSize = 0.22f;
        ps.endSizeFactor = 0.7f;
        ps.gravity = {0, -5, 0};
        ps.direction = {0, 1, 0};
        ps.spread = 0.55f;
        ps.boxSize = {6, 0.5f, 1};
    }
    // The shower starts at the banner and drifts down over the arch and the
    // run-out beyond it, where the finish camera looks.
    const GameObject* finish = effect.parent();
    const Box box = finish ? BoxOf(*finish, {16, 5, 4}) : Box{{0, 2.5f, 0}, {16, 5, 4}};
    // Every particle system draws the same random sequence: boxes, rates and
    // speeds that differ a little keep the colours from falling as one.
    for (int i = 0; i < 5; ++i) {
        const float k = float(i);
        ParticleSystem& ps = confetti("ConfettiShower" + std::to_string(i + 1), i,
                                      {box.centre.x + 0.7f * (k - 2), box.floor() + box.size.y + 1.5f, box.centre.z});
        ps.loop = true;
        ps.emissionRate = 16 + 2 * k;
        ps.maxParticles = 110;
        ps.lifetime = 3.6f + 0.2f * k;
        ps.startSpeed = 1 + 0.15f * k;
        ps.startSize = 0.26f;
        ps.endSizeFactor = 0.8f;
        ps.gravity = {0, -1.2f, 0};
        ps.direction = {0, -1, 0};
        ps.spread = 0.7f;
        ps.boxSize = Vector3{box.size.x + 8, 1.5f, box.size.z + 20} * (1 - 0.07f * k);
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
        auto* cp = child.GetComponent<CheckPointsController>();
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
    if (kit.frames.empty()) return;
    GameObject& holder = levelObject.CreateChild(std::string(kDressingPrefix) + "GateFrames");
    for (const PendingFrame& f : kit.frames) {
        GameObject& frame = holder.CreateChild(f.gate->name);
        frame.transform().SetPosition(f.gate->transform().TransformPoint(f.foot));
        frame.transform().SetRotation(f.gate->transform().rotation());
        AddArchColliders(frame, f.frame);
    }
}

}  // namespace bc::scenes
