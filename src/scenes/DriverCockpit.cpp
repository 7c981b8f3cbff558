#include "scenes/DriverCockpit.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/VehicleShapes.h"
#include "scenes/dressing/MeshAssembly.h"

namespace bc::scenes {
namespace {

constexpr Color kDash{0.13f, 0.12f, 0.12f, 1}, kDashTop{0.2f, 0.19f, 0.18f, 1}, kGaugeFace{0.78f, 0.8f, 0.76f, 1};
constexpr Color kRim{0.08f, 0.08f, 0.09f, 1}, kSpoke{0.3f, 0.3f, 0.32f, 1};

// How far under the eye a point `ahead` must sit to be seen `degrees` below the level.
float DropFor(float degrees, float ahead) { return ahead * std::tan(degrees * Mathf::Deg2Rad); }

GameObject& Piece(GameObject& vehicle, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> look,
                  Vector3 at, Quaternion turn = Quaternion::identity()) {
    GameObject& o = MeshObject(vehicle, name, std::move(mesh), std::move(look), at, turn);
    o.GetComponent<MeshRenderer>()->castShadows = false;  // inside the cab, under its roof
    o.SetActive(false);
    return o;
}

// A rim of short straight pieces round a hub on three spokes, its face
// towards the driver.
std::shared_ptr<Mesh> SteeringWheelMesh(float radius, float tube) {
    auto m = std::make_shared<Mesh>();
    constexpr int kPieces = 18;
    const float chord = 2 * radius * std::sin(Mathf::PI / kPieces) + tube * 0.6f;
    for (int i = 0; i < kPieces; ++i) {
        const float a = 2 * Mathf::PI * float(i) / kPieces;
        AppendPart(*m, *Mesh::Box({chord, tube, tube}),
                   {{radius * std::cos(a), radius * std::sin(a), 0}, Quaternion::Euler(0, 0, a * Mathf::Rad2Deg + 90)},
                   kRim);
    }
    for (float deg : {0.0f, 180.0f, 270.0f}) {
        const float a = deg * Mathf::Deg2Rad;
        AppendPart(*m, *Mesh::Box({radius, tube * 0.5f, tube * 0.4f}),
                   {{radius * 0.5f * std::cos(a), radius * 0.5f * std::sin(a), 0.005f}, Quaternion::Euler(0, 0, deg)},
                   kSpoke);
    }
    AppendPart(*m, *Mesh::Cylinder(radius * 0.28f, tube, 12), {{0, 0, 0.01f}, Quaternion::Euler(90, 0, 0)}, kSpoke);
    return FinishAssembly(m);
}

}  // namespace

float CockpitView::LowerFifthAngle() const {
    const float halfHeight = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return pitch + std::atan(0.6f * halfHeight) * Mathf::Rad2Deg;
}

void PutOnOwnVehicleLayer(GameObject& vehicle) {
    vehicle.layer = kOwnVehicleLayer;
    for (const auto& child : vehicle.children()) PutOnOwnVehicleLayer(*child);
}

std::vector<Ref<GameObject>> BuildDriverCockpit(GameObject& vehicle, const CockpitView& view, float width,
                                                std::shared_ptr<Material> paint) {
    // Everything is laid out from the eye by the angle it is seen at, so the
    // cockpit stays in the lower fifth whatever the vehicle's size: the
    // dashboard's far edge a few degrees under that line, the bonnet showing
    // between it and the line, the wheel's rim just over the dashboard.
    const Vector3 eye = view.eye;
    const float line = view.LowerFifthAngle();
    std::vector<Ref<GameObject>> parts;

    // The dashboard runs across the whole view, however far to one side
    // the driver sits.
    const float dashNear = 0.5f, dashFar = 0.85f, dashHeight = 0.3f;
    const float dashTop = eye.y - DropFor(line + 4.5f, dashFar);
    const float dashWidth = std::max(width, 2.4f);
    auto dash = std::make_shared<Mesh>();
    AppendPart(*dash, *BevelBox({dashWidth, dashHeight, dashFar - dashNear}, 0.03f), {}, kDash);
    AppendPart(*dash, *Mesh::Box({dashWidth - 0.06f, 0.012f, dashFar - dashNear - 0.06f}), {{0, dashHeight / 2, 0}},
               kDashTop);
    // Two gauges in the binnacle ahead of the driver.
    for (float side : {-0.09f, 0.09f})
        AppendPart(*dash, *Mesh::Cylinder(0.055f, 0.012f, 14),
                   {{side, dashHeight / 2 + 0.004f, -(dashFar - dashNear) * 0.25f}}, kGaugeFace);
    parts.emplace_back(&Piece(vehicle, "Dashboard", FinishAssembly(dash), VertexColorMaterial(0.2f),
                              {eye.x, dashTop - dashHeight / 2, eye.z + (dashNear + dashFar) / 2}));

    // The bonnet: the part of it the driver sees over the dashboard, a
    // little lower and narrowing towards its front edge.
    const float bonnetTop = dashTop - 0.05f;
    const float bonnetFront = (eye.y - bonnetTop) / std::tan((line + 0.8f) * Mathf::Deg2Rad);
    const float bonnetLength = bonnetFront - dashFar + 0.05f;
    parts.emplace_back(&Piece(vehicle, "Bonnet",
                              TaperedBlock({width, 0.06f, bonnetLength}, width * 0.9f, bonnetLength, 0),
                              std::move(paint), {0, bonnetTop - 0.03f, eye.z + bonnetFront - bonnetLength / 2}));

    // The wheel leans back towards the driver; only its top shows.
    const float wheelAhead = 0.45f, radius = 0.1f;
    const float wheelCentre = eye.y - DropFor(line + 3.5f, wheelAhead) - radius;
    parts.emplace_back(&Piece(vehicle, "CockpitWheel", SteeringWheelMesh(radius, 0.018f), VertexColorMaterial(0.4f),
                              {eye.x, wheelCentre, eye.z + wheelAhead}, Quaternion::Euler(28, 0, 0)));
    return parts;
}

}  // namespace bc::scenes
