/*
 * Registers a scene that shows the startup message with a Close button, then loads it at once. The
 * button asks the runtime to quit, which has an effect only when a window is open.
 */
#include "app/StartupProblemScreen.h"

#include "app/GameRuntime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/UiBuild.h"

namespace bc {

void ShowStartupProblem(GameRuntime& runtime, const std::string& message) {
    // The message is captured by value, so the builder does not depend on the caller's string; the
    // runtime is captured by reference and must outlive the scene.
    SceneRegistry::Add("StartupProblem", [&runtime, message](Scene& scene) {
        Scene::BuildScope build(scene);
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& panel = scenes::Panel(canvas, "StartupProblemPanel");
        panel.AddComponent<Image>().color = {0.12f, 0.13f, 0.15f, 1};
        scenes::Label(panel, "StartupProblemTitle", "backcountry cannot start", scenes::kCentre, {0, 150}, 34);
        Text& text = scenes::Label(panel, "StartupProblemText", message.c_str(), scenes::kCentre, {0, 20}, 22);
        text.gameObject().GetComponent<RectTransform>()->sizeDelta = {1000, 180};
        scenes::ActionButton(panel, "CloseButton", "Close", scenes::kCentre, {0, -150},
                             [&runtime] { runtime.RequestQuit(); });
    });
    // Loaded by name, so the registration above has to come first.
    runtime.engine().LoadScene("StartupProblem");
}

}  // namespace bc
