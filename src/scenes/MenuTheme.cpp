/*
 * Attaches a UI_ColorApply with the given role to an element, or to both a button's face and its
 * caption.
 */
#include "scenes/MenuTheme.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace bc::scenes {

GameObject& FollowTheme(GameObject& element, MenuRole role) {
    auto* apply = element.GetComponent<UI_ColorApply>();
    // A component already there is reused, so a second call changes the role instead of adding a
    // rival.
    if (!apply) apply = &element.AddComponent<UI_ColorApply>();
    apply->Type = role;
    return element;
}

Button& FollowTheme(Button& button, MenuRole role) {
    GameObject& o = button.gameObject();
    if (Image* face = o.GetComponent<Image>()) face->color = Color::white();
    FollowTheme(o, role);
    if (Transform* caption = o.transform().Find("Text")) FollowTheme(caption->gameObject(), role);
    return button;
}

}  // namespace bc::scenes
