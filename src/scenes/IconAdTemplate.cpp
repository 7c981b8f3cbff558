/*
 * Wraps the building of the icon in a function held by the Template, which creates a canvas, the
 * icon and its handler under the given parent when it runs. The handler gets the image to work on,
 * and the button passes presses back to it.
 */
#include "scenes/IconAdTemplate.h"

#include "ads/IconAdHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/UiBuild.h"

namespace bc::scenes {

Template IconAdTemplate() {
    return Template("IconAd", [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("IconAd", parent);
        root.AddComponent<Canvas>().sortingOrder = 20;
        GameObject& iconObject = root.CreateChild("Icon");
        Place(iconObject, {1, 1}, {-110, -150}, {128, 128});
        Image& image = iconObject.AddComponent<Image>();
        auto& handler = iconObject.AddComponent<IconAdHandler>();
        handler.icon = &image;
        iconObject.AddComponent<IconAdPosition>();
        // The listener holds a Ref, not a plain pointer, and checks it on each press, so a press
        // after the handler is gone does nothing.
        Ref<IconAdHandler> pressed(&handler);
        iconObject.AddComponent<Button>().onClick.AddListener(
            [pressed] {
                if (IconAdHandler* h = pressed.get()) h->IconAdDidPressed();
            },
            "IconAdHandler.IconAdDidPressed");
        return root;
    });
}

}  // namespace bc::scenes
