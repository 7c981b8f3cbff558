/*
 * Each Update writes the four theme colours as separate floats, under the same keys the appliers
 * read.
 */
#include "garage/UI_ColorSelector.h"

#include "garage/ThemeKeys.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc {

void UI_ColorSelector::SetColorWithPrefix(std::string_view prefix, Color color) {
    // An unknown prefix resolves to the main colour's keys, so a misspelt one would overwrite the
    // main colour.
    const ThemeKeys::Channels& k = ThemeKeys::Of(prefix);
    PlayerPrefs::SetFloat(k.r, color.r);
    PlayerPrefs::SetFloat(k.g, color.g);
    PlayerPrefs::SetFloat(k.b, color.b);
    PlayerPrefs::SetFloat(k.a, color.a);
}

void UI_ColorSelector::Update() {
    SetColorWithPrefix("MainColor", SelectedColorBlock.MainColor);
    SetColorWithPrefix("SecondaryColor", SelectedColorBlock.SecondaryColor);
    SetColorWithPrefix("TextColor", SelectedColorBlock.TextColor);
    SetColorWithPrefix("SecondaryTextColor", SelectedColorBlock.SecondaryTextColor);
}

}  // namespace bc
