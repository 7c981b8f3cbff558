#include "scenes/GameplayCameraRig.h"

#include <algorithm>
#include <vector>

#include "garage/VehicleColor.h"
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
#include "scenes/DriverCockpit.h"
#include "scenes/UiBuild.h"
#include "scenes/VehicleShapes.h"
#include "scenes/dressing/MeshAssembly.h"

namespace bc::scenes {
namespace {

struct Cab {
    Vector3 centre, size;
    bool open = false;  // no cab box: an open buggy
    float width = 1.5f;  // the body's across, its widest box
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
    float width = 0;
    for (const BoxCollider* b : boxes) width = std::max(width, b->size.x);
    return {cab->center, cab->size, boxes.size() == 1, width};
}

}  // namespace

Vector3 DriverEyePoint(const GameObject& vehicle) {
    const Cab cab = CabOf(vehicle);
    // Behind the vehicle's own steering wheel when it has one, at the height
    // of the cab's roof line (an open vehicle's a seated driver's height over
    // the wheel): high enough to see the road over the bonnet.
    if (const Transform* wheel = vehicle.transform().Find("Rig/SteeringWheel")) {
        const Vector3 at = vehicle.transform().InverseTransformPoint(wheel->position());
        const float y = cab.open ? at.y + 0.5f : std::max(cab.top() - 0.08f, at.y + 0.2f);
        return {at.x, y, at.z - 0.45f};
    }
    if (cab.open) return {-0.22f * cab.size.x, cab.top() + 0.5f, cab.centre.z - 0.15f * cab.size.z};
    return {-0.22f * cab.size.x, cab.top() - 0.08f, cab.centre.z + 0.15f * cab.size.z};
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
    // A solid arrow with bevelled edges, lit by the level's light so its top
    // and sides read apart; a little glow keeps it in sight in shade and fog.
    auto arrowMesh = std::make_shared<Mesh>();
    const Color arrowColour{1, 0.74f, 0.08f, 1}, arrowEdge{0.9f, 0.5f, 0.05f, 1};
    AppendPart(*arrowMesh, *BevelBox({0.36f, 0.2f, 1.0f}, 0.05f), {{0, 0, -0.4f}}, arrowColour);
    // The head: a wedge pointing ahead, wide at the shaft, as deep as the shaft.
    AppendPart(*arrowMesh, *TaperedBlock({1.0f, 0.75f, 0.24f}, 0.03f, 0.24f, 0),
               {{0, 0, 0.45f}, Quaternion::Euler(90, 0, 0)}, arrowColour);
    AppendPart(*arrowMesh, *TaperedBlock({1.06f, 0.8f, 0.06f}, 0.03f, 0.06f, 0),
               {{0, -0.13f, 0.45f}, Quaternion::Euler(90, 0, 0)}, arrowEdge);
    AppendPart(*arrowMesh, *Mesh::Box({0.42f, 0.06f, 1.02f}), {{0, -0.13f, -0.4f}}, arrowEdge);
    GameObject& shape = arrow.CreateChild("Shape");
    // Nose up a little: its top faces the chase camera behind it, so it
    // reads as an arrow even pointing straight away.
    shape.transform().SetLocalRotation(Quaternion::Euler(-28, 0, 0));
    shape.transform().SetLocalScale({1.25f, 1.25f, 1.25f});
    shape.AddComponent<MeshFilter>().mesh = FinishAssembly(arrowMesh);
    auto arrowPaint = VertexColorMaterial(0.6f);
    arrowPaint->SetColor("_Emission", Color{0.16f, 0.1f, 0.0f, 1});
    shape.AddComponent<MeshRenderer>().SetMaterial(arrowPaint);

    for (const Ref<GameObject>& v : gp.Vehicles) {
        GameObject* vehicle = v.get();
        if (!vehicle) continue;
        PutOnOwnVehicleLayer(*vehicle);
        CockpitView view;
        view.eye = DriverEyePoint(*vehicle);
        GameObject& helmet = vehicle->CreateChild("HelmetCamera");
        helmet.transform().SetLocalPosition(view.eye);
        helmet.transform().SetLocalRotation(Quaternion::Euler(view.pitch, 0, 0));  // a glance down at the road
        Camera& helmetCamera = helmet.AddComponent<Camera>();
        helmetCamera.fieldOfView = view.fieldOfView;
        helmetCamera.nearClipPlane = 0.05f;
        helmetCamera.cullingMask = ~(1u << kOwnVehicleLayer);
        helmet.AddComponent<AudioListener>();
        helmet.AddComponent<BlurEffect>().SetEnabled(false);
        helmet.SetActive(false);

        GameObject& rigObject = vehicle->CreateChild("CameraRig");
        auto& rig = rigObject.AddComponent<RG_CarCamera>();
        rig.carCamera = chase;
        rig.helmetCamera = &helmetCamera;
        rig.DefaultFOV = chase ? chase->fieldOfView : 60;
        rig.zoomRatio = 20;  // a few degrees wider at speed
        const auto* colour = vehicle->GetComponent<VehicleColor>();
        rig.interiorCameraComponents =
            BuildDriverCockpit(*vehicle, view, CabOf(*vehicle).width, colour ? colour->BodyMat : nullptr);
        // Entry 2 is the player arrow's, filled at start.
        if (rig.interiorCameraComponents.size() < 3) rig.interiorCameraComponents.resize(3);
        else rig.interiorCameraComponents.insert(rig.interiorCameraComponents.begin() + 2, Ref<GameObject>());
    }
}

}  // namespace bc::scenes
