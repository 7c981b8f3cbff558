/*
 * Answers the "material" command by finding an object, choosing one material from it or from the
 * renderers below it, and reading one property. Each step that fails fills the error and returns
 * an empty value. The property's type is not asked for; it is worked out by trying float, then
 * texture, then colour.
 */
#include "app/MaterialCommands.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/AutomationDriver.h"
#include "app/GameRuntime.h"
#include "platform/render/MeshRenderer.h"

namespace bc {
namespace {

// The object's own renderer, else the first one below it whose material has
// the property.
const Material* MaterialWith(GameObject& o, const std::string& property) {
    // An own renderer settles the choice even when its material lacks the property; the children
    // are then not searched, and the handler's HasProperty check reports the lack.
    if (MeshRenderer* own = o.GetComponent<MeshRenderer>()) return own->material().get();
    std::vector<MeshRenderer*> renderers;
    o.GetComponentsInChildren<MeshRenderer>(renderers, true);
    for (MeshRenderer* r : renderers)
        for (const auto& m : r->materials)
            if (m && m->HasProperty(property)) return m.get();
    return nullptr;
}

}  // namespace

void RegisterMaterialCommands(AutomationDriver& driver, GameRuntime& runtime) {
    driver.AddCommand("material", [&runtime](const Json& cmd, std::string& error) -> Json {
        const std::string name = cmd["object"].String();
        const std::string property = cmd["property"].String();
        if (property.empty()) {
            error = "\"property\" must name a material property";
            return {};
        }
        GameObject* o = runtime.engine().Find(name);
        if (!o) {
            error = "no object named \"" + name + "\"";
            return {};
        }
        const Material* m = MaterialWith(*o, property);
        if (!m) {
            error = "\"" + name + "\" has no renderer";
            return {};
        }
        if (!m->HasProperty(property)) {
            error = "the material of \"" + name + "\" has no property \"" + property + "\"";
            return {};
        }
        // NaN as the fallback marks "not a float", so a real value of 0 is still answered as 0.
        const float value = m->GetFloat(property, std::numeric_limits<float>::quiet_NaN());
        if (!std::isnan(value)) return Json::Object().Set("value", value);
        if (m->GetTexture(property)) return Json::Object().Set("value", "texture");
        // Colour comes last because the property is known to exist and is neither float nor
        // texture by now.
        const Color c = m->GetColor(property);
        return Json::Object().Set("value", Json::Array().Push(c.r).Push(c.g).Push(c.b).Push(c.a));
    });
}

}  // namespace bc
