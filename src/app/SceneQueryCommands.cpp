/*
 * Answers three queries about what is present or drawn: objects by component type, active buttons,
 * and texts seen over a run of frames. The first two share one walk over the active and the
 * persistent scene and name objects by their full path. Only drawn_texts advances the game; the
 * other two read it between frames.
 */
#include "app/SceneQueryCommands.h"

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AutomationDriver.h"
#include "app/ComponentTypes.h"
#include "app/GameRuntime.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawnTexts.h"
#include "platform/ui/Text.h"

namespace bc {
namespace {

// Built from the object upwards, each parent put in front: "Play" becomes "Menu/Play", then
// "Canvas/Menu/Play".
std::string PathOf(const GameObject& o) {
    std::string path = o.name;
    for (const GameObject* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

// Depth first, a parent before its children, so results come in hierarchy order. Activity is not
// tested here; a visitor that wants only active objects must check for itself.
void Walk(const GameObject& o, const std::function<void(const GameObject&)>& visit) {
    visit(o);
    for (const auto& child : o.children()) Walk(*child, visit);
}

// Objects of the active scene come first, then those of the persistent scene.
void WalkScenes(Engine& engine, const std::function<void(const GameObject&)>& visit) {
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
        for (const auto& root : scene->roots()) Walk(*root, visit);
}

// The button's caption: its "Text" child, else the first text below it.
std::string CaptionOf(const GameObject& button) {
    for (const auto& child : button.children())
        if (child->name == "Text")
            if (const Text* t = child->GetComponent<Text>()) return t->text;
    // Reached when no direct child named "Text" carries a Text component. A button without any
    // text gets an empty caption, not an error.
    const Text* t = button.GetComponentInChildren<Text>(true);
    return t ? t->text : std::string();
}

}  // namespace

void RegisterSceneQueryCommands(AutomationDriver& driver, GameRuntime& runtime) {
    // What a screenshot of those frames would show in writing.
    driver.AddCommand("drawn_texts", [&runtime](const Json& cmd, std::string& error) -> Json {
        const Json n = cmd["frames"];
        // The floor test refuses fractions such as 2.5, so the cast to int in the loop below loses
        // nothing.
        if (!n.isNumber() || n.Number() < 1 || n.Number() > 600 || n.Number() != std::floor(n.Number())) {
            error = "\"frames\" must be a whole number of frames, 1 to 600";
            return {};
        }
        if (!runtime.hasWindow()) {
            error = "nothing is drawn in this run (headless, no window)";
            return {};
        }
        DrawnTexts::Start();
        // A quit request ends the run early; the texts gathered up to then are still answered.
        for (int i = 0; i < int(n.Number()) && !runtime.quitRequested(); ++i) runtime.Frame(runtime.options().frameDt);
        DrawnTexts::Stop();
        Json texts = Json::Array();
        for (const std::string& text : DrawnTexts::Seen()) texts.Push(text);
        return Json::Object().Set("texts", texts);
    });
    driver.AddCommand("find", [&runtime](const Json& cmd, std::string& error) -> Json {
        const Json name = cmd["component"];
        if (!name.isString()) {
            error = "\"component\" must be a string";
            return {};
        }
        // An unknown type name is an error, while a known type that no object carries gives an
        // empty list, so a misspelling cannot pass for "none found".
        const ComponentTypes::Test* carries = ComponentTypes::Find(name.String());
        if (!carries) {
            error = "no component type named '" + name.String() +
                "' is known to the automation (known: " + ComponentTypes::NamesList() + ")";
            return {};
        }
        Json objects = Json::Array();
        WalkScenes(runtime.engine(), [&](const GameObject& o) {
            if ((*carries)(o)) objects.Push(PathOf(o));
        });
        return Json::Object().Set("objects", objects);
    });
    driver.AddCommand("buttons", [&runtime](const Json&, std::string&) -> Json {
        Json buttons = Json::Array();
        WalkScenes(runtime.engine(), [&](const GameObject& o) {
            const Button* b = o.GetComponent<Button>();
            // Inactive or disabled buttons are left out, but an active one that cannot be pressed
            // stays in, with "interactable" false.
            if (!b || !b->isActiveAndEnabled()) return;
            Json operations = Json::Array();
            for (std::size_t i = 0; i < b->onClick.listenerCount(); ++i) {
                const std::string& op = b->onClick.listenerName(i);
                // A listener without a name still takes its place, so the list is as long as the
                // number of listeners.
                operations.Push(op.empty() ? std::string("(unnamed)") : op);
            }
            buttons.Push(Json::Object()
                             .Set("path", PathOf(o))
                             .Set("caption", CaptionOf(o))
                             .Set("interactable", b->IsInteractable())
                             .Set("operations", operations));
        });
        return Json::Object().Set("buttons", buttons);
    });
}

}  // namespace bc
