#pragma once
// Chooses which of the loading screen's alternative animations plays: its
// children tagged "AnimatedIcon" are the candidates, in child order; the one
// at LoadedAnimationIndex is shown and the rest hidden. While more than one
// is left the screen is not finished, and says so every frame. Finalize()
// keeps only the chosen one.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace bc {

class GameObject;

class LoadingAnimationSelector : public Component {
public:
    static constexpr const char* kTag = "AnimatedIcon";

    std::vector<std::string> names;
    int LoadedAnimationIndex = 0;

    void Update() override;
    int GetLength() const { return static_cast<int>(names.size()); }
    // Removes every candidate but the chosen one, which then is the only one
    // left: the index follows it, so the screen does not go blank.
    void Finalize();

private:
    void Collect();
    std::vector<GameObject*> candidates_;
    int warnedIndex_ = -1;
};

}  // namespace bc
