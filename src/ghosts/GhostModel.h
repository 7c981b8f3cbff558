#pragma once
// The ghost's look: a copy of a vehicle's visible parts, translucent, casting
// no shadow, with no body, collider or script, so it can touch nothing. The
// copy keeps the vehicle's own materials (its paint among them) at a
// fraction of their opacity. Its wheels are moved on their own; every other
// part rides with the chassis.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "ghosts/GhostRun.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

class Material;

struct GhostModel {
    static constexpr float kOpacity = 0.4f;

    Ref<GameObject> root;  // placed at the chassis's pose
    std::array<Ref<GameObject>, GhostRun::kMostWheels> wheels;  // copies of the wheel holders
    std::size_t wheelCount = 0;
    std::vector<std::shared_ptr<Material>> materials;  // the copy's own

    // Every part's opacity at once (kOpacity as built).
    void SetOpacity(float opacity);

    // Copies `vehicle` (active or not) under `parent`; the copy's wheels are
    // the copies of `wheelHolders`. Empty (no root) when nothing of it is drawn.
    static GhostModel Build(GameObject& parent, const GameObject& vehicle,
                            const std::array<const GameObject*, GhostRun::kMostWheels>& wheelHolders,
                            std::size_t wheelCount);
};

// The holders of a vehicle's wheel models, by wheel index; the count is 0
// for an object that is not a vehicle.
std::size_t WheelHoldersOf(const GameObject& vehicle, std::array<const GameObject*, GhostRun::kMostWheels>& out);

}  // namespace bc
