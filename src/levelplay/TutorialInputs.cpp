#include "levelplay/TutorialInputs.h"

#include <initializer_list>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"

namespace bc {
namespace {

bool AnyDown(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys)
        if (Input::GetKeyDown(k)) return true;
    return false;
}

}  // namespace

void TutorialInputs::Update() {
    TutorialCompleteTests* tests = Tests.get();
    // A press that ends the tutorial removes the manager at the end of the frame.
    auto over = [this] {
        const TutorialManager* m = Manager.get();
        return !m || m->isDestroying();
    };
    if (over() || !tests) {
        if (tests) tests->AllHelpDone();
        GameObject::Destroy(*this);
        return;
    }
    // A gamepad's pedals and stick, as presses: each counts once as it
    // passes the press mark, like a key going down.
    const float padGas = Input::GetControllerAxis("Vertical"), padSteer = Input::GetControllerAxis("Horizontal");
    const bool padDrive = padGas >= kPadPress && padGasLast < kPadPress;
    const bool padBrake = padGas <= -kPadPress && padGasLast > -kPadPress;
    const bool padSteered = Mathf::Abs(padSteer) >= kPadPress && Mathf::Abs(padSteerLast) < kPadPress;
    padGasLast = padGas;
    padSteerLast = padSteer;

    if (AnyDown({KeyCode::UpArrow, KeyCode::W}) || padDrive) tests->DriveCarPressed();
    if (over()) return;
    const bool gas = Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::W) || (Controls && Controls->gasHeld) ||
        padGas >= kPadFullGas;
    const GameObject* race = RaceHelp.get();
    heldSeconds = gas && race && race->activeInHierarchy() ? heldSeconds + Time::deltaTime() : 0;
    if (heldSeconds >= RaceHoldSeconds) {
        heldSeconds = 0;
        tests->RacePressed();
    }
    if (over()) return;
    if (AnyDown({KeyCode::Space, KeyCode::DownArrow, KeyCode::S}) || padBrake) tests->BrakePressed();
    if (over()) return;
    if (AnyDown({KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D}) || padSteered)
        tests->ControlCarPressed();
}

}  // namespace bc
