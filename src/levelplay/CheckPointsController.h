#pragma once
// One checkpoint: a trigger that the player's vehicle passes once. Passing
// it turns its number sign green, opens the next gate of the level and makes
// it the reset point.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace bc {

class GatesController;
class GameplayController;

class CheckPointsController : public Component {
public:
    Ref<GatesController> gateController;  // the current level's, taken at start
    Ref<Text> CpNo;  // number sign
    Ref<GameObject> VehiclePos;  // where a reset puts the vehicle
    Ref<GameplayController> gpController;
    // Runs once, when the checkpoint is passed: the course's own sign (a
    // mesh hung on it by the dressing) turns green with the number sign.
    Event<> onPassed;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    bool passed() const { return passed_; }

private:
    bool passed_ = false;
};

}  // namespace bc
