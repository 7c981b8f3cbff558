#pragma once
// The named scenes of the game and the builders that assemble them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bc {

class Scene;

namespace SceneRegistry {

using Builder = std::function<void(Scene&)>;

void Add(std::string name, Builder builder);
bool Has(std::string_view name);
// Null when no scene has that name.
const Builder* Find(std::string_view name);
std::vector<std::string> Names();

}  // namespace SceneRegistry
}  // namespace bc
