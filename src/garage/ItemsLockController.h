#pragma once
// The lock of a priced garage item (a colour or a wheel kit). The key
// `prefix` + `id` holds 1 once the item is the player's; free items unlock
// themselves. The padlock shows exactly while the item is locked.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

class ItemsLockController : public Component {
public:
    bool islocked = true;
    std::string prefix;
    int id = 0;
    int Price = 0;  // coins; 0 or less is free
    Ref<GameObject> LockObj;  // padlock

    void OnEnable() override { Refresh(); }
    void Refresh();
    void Unlock(bool u);

    // Buys the item: takes the price from "TotalCoins" and stores the key in
    // the same frame, so the store writes both or neither. An item already
    // bought costs nothing again; a balance short of the price changes
    // nothing. True when the item is the player's afterwards.
    bool Purchase();

    std::string key() const { return prefix + std::to_string(id); }
};

}  // namespace bc
