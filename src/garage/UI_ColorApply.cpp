/*
 * Each Update reads the four theme colours from the store, one float per channel, and then paints
 * whatever components sit on this object. The Set methods work from the members filled by that
 * read, so calling one alone uses the colours of the last Update.
 */
#include "garage/UI_ColorApply.h"

#include "garage/ThemeKeys.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace bc {

Color UI_ColorApply::GetColorWithPrefix(std::string_view prefix) {
    const ThemeKeys::Channels& k = ThemeKeys::Of(prefix);
    return {PlayerPrefs::GetFloat(k.r), PlayerPrefs::GetFloat(k.g), PlayerPrefs::GetFloat(k.b),
            PlayerPrefs::GetFloat(k.a)};
}

void UI_ColorApply::SetButtonColor() {
    Button* button = gameObject().GetComponent<Button>();
    if (!button) return;
    // Inverted has no effect on buttons; only images and texts go through Invert.
    const bool main = Type == ContentType::Main;
    button->colors.normalColor = button->colors.highlightedColor = main ? MainColor : SecondaryColor;
    button->colors.pressedColor = main ? SecondaryColor : MainColor;
}

void UI_ColorApply::SetImageColor() {
    if (Image* image = gameObject().GetComponent<Image>())
        image->color = Invert(Type == ContentType::Main ? MainColor : SecondaryColor);
}

void UI_ColorApply::SetTextColor() {
    if (Text* text = gameObject().GetComponent<Text>())
        text->color = Invert(Type == ContentType::Main ? TextColor : SecondaryTextColor);
}

void UI_ColorApply::Update() {
    MainColor = GetColorWithPrefix("MainColor");
    SecondaryColor = GetColorWithPrefix("SecondaryColor");
    TextColor = GetColorWithPrefix("TextColor");
    SecondaryTextColor = GetColorWithPrefix("SecondaryTextColor");
    // With a Button present, an Image on the same object is left alone. Text is coloured in either
    // case.
    if (gameObject().GetComponent<Button>()) SetButtonColor();
    else SetImageColor();
    SetTextColor();
}

}  // namespace bc
