#pragma once
// A line of rotating driving tips under a waiting screen's bar.
namespace bc {
class GameObject;
class RandomHelp;
}  // namespace bc

namespace bc::scenes {

// A "Tips" label centred `height` reference pixels above the foot of `parent`.
RandomHelp& DrivingTips(GameObject& parent, float height);

}  // namespace bc::scenes
