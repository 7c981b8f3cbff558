#pragma once
// What the driver sees of their own vehicle in the helmet view. The body as
// drawn from outside is a shell of boxes whose glass and roof would fill the
// windscreen from inside, so the helmet camera leaves the vehicle's own layer
// out and sees a cockpit of its own instead: the dashboard, a strip of the
// bonnet in the vehicle's paint and a small steering wheel, all in the lower
// fifth of the view, with the road ahead above them.
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"

namespace bc::scenes {

// The layer every object of a drivable vehicle is on: its helmet camera
// does not draw it.
inline constexpr int kOwnVehicleLayer = 8;

// The helmet camera's framing: where the eye sits in the vehicle's frame,
// how far it looks down and its vertical field of view (degrees).
struct CockpitView {
    Vector3 eye;
    float pitch = 8;
    float fieldOfView = 60;
    // The angle below the level at which the lower fifth of the view starts.
    float LowerFifthAngle() const;
};

// Puts the vehicle and everything under it on kOwnVehicleLayer.
void PutOnOwnVehicleLayer(GameObject& vehicle);

// Builds the cockpit under the vehicle, switched off (the rig shows it in
// the helmet view): "Dashboard", "Bonnet" painted with `paint` (the
// vehicle's own, so a repaint shows) and "CockpitWheel". `width` is the
// body's width across.
std::vector<Ref<GameObject>> BuildDriverCockpit(GameObject& vehicle, const CockpitView& view, float width,
                                                std::shared_ptr<Material> paint);

}  // namespace bc::scenes
