#pragma once
// The lock of a garage vehicle: it unlocks for good once enough levels are
// unlocked ("UnlockedLevelsCount" at least `LevelRequired`).
#include <string>

#include "platform/core/Component.h"

namespace bc {

class LockController : public Component {
public:
    int AdsRequired = 0;  // only shown ("0/" + this)
    int LevelRequired = 0;
    bool islocked = true;
    std::string prefix;
    int id = 0;

    void OnEnable() override { Refresh(); }
    void Refresh();

    // A fresh install has stored no count yet, but its first level is
    // playable: the count reads at least 1.
    static int UnlockedLevels();

    std::string key() const { return prefix + std::to_string(id); }
};

}  // namespace bc
