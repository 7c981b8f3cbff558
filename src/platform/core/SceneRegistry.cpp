/*
 * Maps scene names to their builders in one ordered map; adding a name again replaces its builder.
 */
#include "platform/core/SceneRegistry.h"

#include <map>

namespace bc::SceneRegistry {
namespace {
std::map<std::string, Builder, std::less<>>& builders() {
    // Created on first use, so Add works even during static initialisation. The transparent
    // comparison finds a string_view without building a string.
    static std::map<std::string, Builder, std::less<>> m;
    return m;
}
}  // namespace

void Add(std::string name, Builder builder) { builders()[std::move(name)] = std::move(builder); }

bool Has(std::string_view name) { return Find(name) != nullptr; }

const Builder* Find(std::string_view name) {
    auto it = builders().find(name);
    return it == builders().end() ? nullptr : &it->second;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders()) names.push_back(name);
    return names;
}

}  // namespace bc::SceneRegistry
