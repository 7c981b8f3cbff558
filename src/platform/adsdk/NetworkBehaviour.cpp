/*
 * Keeps one process-wide table from network name to behaviour. LoadFile fills it from JSON,
 * checking numbers against ranges, and Set writes an entry directly. For hands back a copy, or
 * plain defaults for a name the table lacks, so a later change reaches a caller only when it asks
 * again.
 */
#include "platform/adsdk/NetworkBehaviour.h"

#include <map>

#include "platform/core/ContentFolder.h"
#include "platform/core/Log.h"
#include "platform/data/ContentCheck.h"
#include "platform/data/Json.h"

namespace bc::NetworkBehaviours {
namespace {

std::map<std::string, NetworkBehaviour, std::less<>>& Table() {
    static std::map<std::string, NetworkBehaviour, std::less<>> table;
    return table;
}

// The field is written only once its check passes, so a rejected fillRate leaves 1 in place and
// the other fields are still read.
void ReadNumber(const Json& j, const std::string& network, const char* key, float lo, float hi, float& field) {
    ContentCheck c;
    const double n = c.Number(j[key], network + "." + key, lo, hi, field);
    if (c.ok()) field = float(n);
    else Log::Warning("Ad networks: " + c.problem() + "; keeping the default");
}

}  // namespace

std::string DefaultFile() { return ContentFolder::File("ads/networks.json"); }

void LoadFile(const std::string& path) {
    std::string error;
    const Json j = Json::ReadFile(path, &error);
    if (!j.isObject()) {
        Log::Warning("Ad networks file " + path + " could not be read (" + (error.empty() ? "not an object" : error) +
                     "); every network keeps its defaults");
        return;
    }
    for (const std::string& network : j.keys()) {
        const Json n = j[network];
        if (!n.isObject()) continue;  // comments and the like
        // Starts from the defaults, not the table's entry, and replaces that entry whole: a file
        // giving only "failing" puts loadSeconds back to 1 even after a Set to 4. Networks the
        // file does not name keep what they had.
        NetworkBehaviour b;
        ReadNumber(n, network, "fillRate", 0, 1, b.fillRate);
        ReadNumber(n, network, "loadSeconds", 0, 3600, b.loadSeconds);
        ReadNumber(n, network, "showSeconds", 0.1f, 3600, b.showSeconds);
        ReadNumber(n, network, "closableAfter", 0, 3600, b.closableAfter);
        ReadNumber(n, network, "bannerFillRate", 0, 1, b.bannerFillRate);
        if (n.Has("failing")) b.failing = n["failing"].Bool(false);
        Table()[network] = b;
    }
}

NetworkBehaviour For(std::string_view network) {
    auto it = Table().find(network);
    return it == Table().end() ? NetworkBehaviour{} : it->second;
}

void Set(std::string_view network, const NetworkBehaviour& behaviour) { Table()[std::string(network)] = behaviour; }

void Clear() { Table().clear(); }

}  // namespace bc::NetworkBehaviours
