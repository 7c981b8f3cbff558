/*
 * Holds one ad network per role in a process-wide array and hands them out by fixed slot, by role
 * name or by which one is showing. Reset replaces the objects, so references obtained earlier must
 * not be used after it.
 */
#include "platform/adsdk/AdNetworks.h"

#include <memory>

#include "platform/adsdk/NetworkBehaviour.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace bc::AdNetworks {
namespace {

struct Set {
    std::array<std::unique_ptr<StandInNetwork>, kRoles.size()> networks;
};

// Built on first use, so the accessors work even before Reset; such networks have not been given a
// behaviour or seed here.
Set& All() {
    static Set set = [] {
        Set s;
        for (std::size_t i = 0; i < kRoles.size(); ++i) s.networks[i] = std::make_unique<StandInNetwork>(kRoles[i]);
        return s;
    }();
    return set;
}

StandInNetwork& At(std::size_t i) { return *All().networks[i]; }

}  // namespace

void Reset(std::uint64_t seed, const std::string& behaviourFile) {
    Input::SetBlocked(false);  // the ad on screen is dropped with its network
    // A reset can happen without a running engine, hence the test.
    if (Engine* engine = Engine::TryCurrent()) engine->clock().covered = false;
    // Cleared first, so a network absent from the new file gets defaults instead of its previous
    // entry.
    NetworkBehaviours::Clear();
    NetworkBehaviours::LoadFile(behaviourFile.empty() ? NetworkBehaviours::DefaultFile() : behaviourFile);
    for (std::size_t i = 0; i < kRoles.size(); ++i) {
        All().networks[i] = std::make_unique<StandInNetwork>(kRoles[i]);
        // The index keeps the six seeds distinct: a run seed of 0 gives 1 to 6. The unsigned
        // product may wrap, which is well defined.
        All().networks[i]->Configure(NetworkBehaviours::For(kRoles[i]), seed * 0x9E3779B97F4A7C15ull + i + 1);
    }
}

// These slots follow the order of `kRoles`; reordering the names means changing the numbers here.
StandInNetwork& Display() { return At(0); }
StandInNetwork& MoreApps() { return At(1); }
StandInNetwork& Video() { return At(2); }
StandInNetwork& Banner() { return At(3); }
StandInNetwork& ZoneVideo() { return At(4); }
StandInNetwork& PlacementVideo() { return At(5); }

StandInNetwork* ByRole(std::string_view role) {
    for (std::size_t i = 0; i < kRoles.size(); ++i)
        if (role == kRoles[i]) return &At(i);
    return nullptr;
}

StandInNetwork* Showing() {
    for (auto& n : All().networks)
        if (n->isShowing()) return n.get();
    return nullptr;
}

void Tick(float seconds) {
    for (auto& n : All().networks) n->Tick(seconds);
}

}  // namespace bc::AdNetworks
