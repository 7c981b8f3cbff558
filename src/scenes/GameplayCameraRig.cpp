#include "scenes/GameplayCameraRig.h"

#include <algorithm>
#include <vector>

#include "levelplay/GameplayController.h"
#include "levelplay/PlayerArrow.h"
#include "levelplay/RG_CarCamera.h"
#include "platform/audio/AudioListener.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "scenes/CameraSwitchSprite.h"
#include "scenes/UiBuild.h"
#include "scenes/dressing/MeshAssembly.h"

namespace bc::scenes {
namespace {

constexpr Color kTrim{0.09f, 0.09f, 0.1f, 1};

struct Cab {
    Vector3 centre, size;
    bool open = false;  // no cab box: an open buggy
    float top() const { return centre.y + size.y / 2; }
    float front() const { return centre.z + size.z / 2; }
};

Cab CabOf(const GameObject& vehicle) {
    std::vector<const BoxCollider*> boxes;
    for (const auto& c : vehicle.components())
        if (const auto* box = dynamic_cast<const BoxCollider*>(c.get()); box && !box->isTrigger) boxes.push_back(box);
    if (boxes.empty()) return {{0, 1, 0}, {1.5f, 0.5f, 3}, true};
    const BoxCollider* cab = *std::max_element(boxes.begin(), boxes.end(), [](const auto* a, const auto* b) {
        return a->center.y + a->size.y / 2 < b->center.y + b->size.y / 2;
    });
    return {cab->center, cab->size, boxes.size() == 1};
}

GameObject& Shape(GameObject& parent, const char* name, std::shared_ptr<Mesh> mesh, Vector3 at,
                  Quaternion turn = Quaternion::identity()) {
    GameObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalRotation(turn);
    o.AddComponent<MeshFilter>().mesh = std::move(mesh);
    o.AddComponent<MeshRenderer>().SetMaterial(VertexColorMaterial());
    o.SetActive(false);  // the rig shows them in the helmet view
    return o;
}

std::shared_ptr<Mesh> Painted(const Mesh& part, Color colour) {
    auto m = std::make_shared<Mesh>();
    AppendPart(*m, part, {}, colour);
    return FinishAssembly(m);
}

// What the driver sees of the cab from the seat besides the vehicle's own
// steering wheel: the dashboard under the windscreen and, in a closed cab,
// the pillars and the roof's edge framing the view. The body's own boxes
// are not drawn from inside them.
std::vector<Ref<GameObject>> BuildCabInterior(GameObject& vehicle, const Cab& cab, Vector3 eye) {
    std::vector<Ref<GameObject>> parts;
    const float width = cab.size.x;
    const float dashZ = cab.open ? eye.z + 0.8f : cab.front() - 0.15f;
    const float dashY = eye.y - 0.5f;
    parts.emplace_back(
        &Shape(vehicle, "Dashboard", Painted(*Mesh::Box({width * 0.94f, 0.14f, 0.34f}), kTrim), {0, dashY, dashZ}));
    if (!cab.open) {
        // The windscreen's frame: two slim pillars and the roof's front edge.
        auto frame = std::make_shared<Mesh>();
        const float pillarHeight = cab.top() - dashY;
        for (float side : {-1.0f, 1.0f})
            AppendPart(*frame, *Mesh::Box({0.05f, pillarHeight, 0.06f}),
                       {{side * (width / 2 - 0.04f), dashY + pillarHeight / 2, cab.front() - 0.08f},
                        Quaternion::Euler(-22, 0, 0)},
                       kTrim);
        AppendPart(*frame, *Mesh::Box({width, 0.05f, 0.1f}), {{0, cab.top() - 0.03f, cab.front() - 0.06f}}, kTrim);
        parts.emplace_back(&Shape(vehicle, "CabFrame", FinishAssembly(frame), {}));
    }
    return parts;
}

}  // namespace

Vector3 DriverEyePoint(const GameObject& vehicle) {
    const Cab cab = CabOf(vehicle);
    // Behind the vehicle's own steering wheel when it has one, at a seated
    // driver's height over it, and under the roof.
    if (const Transform* wheel = vehicle.transform().Find("Rig/SteeringWheel")) {
        const Vector3 at = vehicle.transform().InverseTransformPoint(wheel->position());
        // An open vehicle's seat is right behind the wheel, in front of the
        // roll bar; a closed cab keeps the eye inside it.
        if (cab.open) return {at.x, at.y + 0.42f, at.z - 0.32f};
        const float back = cab.centre.z - cab.size.z / 2 + 0.2f;
        return {at.x, std::min(at.y + 0.4f, cab.top() - 0.12f), std::max(at.z - 0.6f, back)};
    }
    if (cab.open) return {-0.22f * cab.size.x, cab.top() + 0.5f, cab.centre.z - 0.15f * cab.size.z};
    return {-0.22f * cab.size.x, cab.top() - 0.28f, cab.centre.z + 0.15f * cab.size.z};
}

void BuildGameplayCameraRigs(Scene& scene, GameplayController& gp, GameObject& mainCamera, GameObject& gameplayUi) {
    Scene::BuildScope build(scene);
    Camera* chase = mainCamera.GetComponent<Camera>();

    // The switch: a round camera icon under the pause and reset buttons.
    GameObject& button = gameplayUi.CreateChild("Camera Switch Button");
    Place(button, {1, 1}, {-130, -210}, {76, 76});
    Image& face = button.AddComponent<Image>();
    face.sprite = CameraSwitchSprite();
    face.preserveAspect = true;
    button.AddComponent<EventTrigger>();  // the rig acts on its press

    // One arrow for the scene: it follows whichever vehicle is driven.
    GameObject& arrow = scene.CreateObject("Player Arrow");
    arrow.AddComponent<PlayerArrow>().gameplay = &gp;
    auto arrowMesh = std::make_shared<Mesh>();
    const Color arrowColour{1, 0.78f, 0.1f, 1};
    AppendPart(*arrowMesh, *Mesh::Box({0.36f, 0.14f, 1.1f}), {{0, 0, -0.35f}}, arrowColour);
    AppendPart(*arrowMesh, *Mesh::Cone(0.6f, 0.85f, 3), {{0, 0, 0.2f}, Quaternion::Euler(90, 0, 0), {1, 1, 0.25f}},
               arrowColour);
    GameObject& shape = arrow.CreateChild("Shape");
    shape.AddComponent<MeshFilter>().mesh = FinishAssembly(arrowMesh);
    auto arrowPaint = VertexColorMaterial();
    arrowPaint->SetColor("_Emission", Color{0.35f, 0.25f, 0.02f, 1});  // reads in shade and fog
    shape.AddComponent<MeshRenderer>().SetMaterial(arrowPaint);

    for (const Ref<GameObject>& v : gp.Vehicles) {
        GameObject* vehicle = v.get();
        if (!vehicle) continue;
        const Cab cab = CabOf(*vehicle);
        const Vector3 eye = DriverEyePoint(*vehicle);
        GameObject& helmet = vehicle->CreateChild("HelmetCamera");
        helmet.transform().SetLocalPosition(eye);
        helmet.transform().SetLocalRotation(Quaternion::Euler(6, 0, 0));  // a glance down at the bonnet
        Camera& helmetCamera = helmet.AddComponent<Camera>();
        helmetCamera.fieldOfView = 70;
        helmetCamera.nearClipPlane = 0.05f;
        helmet.AddComponent<AudioListener>();
        helmet.AddComponent<BlurEffect>().SetEnabled(false);
        helmet.SetActive(false);

        GameObject& rigObject = vehicle->CreateChild("CameraRig");
        auto& rig = rigObject.AddComponent<RG_CarCamera>();
        rig.carCamera = chase;
        rig.helmetCamera = &helmetCamera;
        rig.DefaultFOV = chase ? chase->fieldOfView : 60;
        rig.zoomRatio = 20;  // a few degrees wider at speed
        rig.interiorCameraComponents = BuildCabInterior(*vehicle, cab, eye);
        // Entry 2 is the player arrow's, filled at start.
        if (rig.interiorCameraComponents.size() < 3) rig.interiorCameraComponents.resize(3);
        else rig.interiorCameraComponents.insert(rig.interiorCameraComponents.begin() + 2, Ref<GameObject>());
    }
}

}  // namespace bc::scenes
