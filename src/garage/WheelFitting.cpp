#include "garage/WheelFitting.h"

#include "garage/WheelSelection.h"
#include "platform/core/GameObject.h"
#include "vehicle/SuspensionOffroadCar.h"

namespace bc {
namespace {
// The model on show: the first child not already on its way out, so two
// swaps in one frame replace the model fitted by the first.
GameObject* ShownModel(GameObject& holder) {
    for (const auto& child : holder.children())
        if (!child->isDestroying()) return child.get();
    return nullptr;
}
}  // namespace

void FitWheelKit(SuspensionOffroadCar& rig, const WheelSelection& kit) {
    const std::size_t n = rig.Wheels.size() < kit.Wheels.size() ? rig.Wheels.size() : kit.Wheels.size();
    for (std::size_t i = 0; i < n; ++i) {
        GameObject* holder = rig.Wheels[i].Wheel.get();
        if (!holder || !kit.Wheels[i]) continue;
        if (GameObject* old = ShownModel(*holder)) GameObject::Destroy(*old);
        kit.Wheels[i].InstantiateInto(holder->scene(), &holder->transform());
    }
}

}  // namespace bc
