#pragma once
// How a stand-in advertising network behaves: how often it has an ad, how
// long a load takes, whether it fails, how long a shown ad stays. Read from
// content/ads/networks.json (or the file given with --ad-networks), so a
// test can make any network empty, slow or failing.
#include <string>
#include <string_view>

namespace bc {

struct NetworkBehaviour {
    float fillRate = 1.0f;  // chance 0..1 that a load ends with an ad
    float loadSeconds = 1.0f;  // real seconds from a load request to its answer
    bool failing = false;  // every load fails (no fill is drawn)
    float showSeconds = 5.0f;  // a shown ad closes by itself after this long
    float closableAfter = 2.0f;  // the close button appears after this long
    float bannerFillRate = 1.0f;  // chance that a banner load ends with a banner
};

namespace NetworkBehaviours {
// Reads the behaviours of the named networks; a missing file, network or
// field keeps the defaults, a bad value is logged by name and ignored.
void LoadFile(const std::string& path);
// content/ads/networks.json.
std::string DefaultFile();
NetworkBehaviour For(std::string_view network);
// Tests set one network's behaviour directly.
void Set(std::string_view network, const NetworkBehaviour& behaviour);
void Clear();
}  // namespace NetworkBehaviours

}  // namespace bc
