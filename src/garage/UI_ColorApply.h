#pragma once
// Colours its button, image or text by the published theme, every frame:
// a button takes the surface colours (pressed the other one), otherwise an
// image takes its role's surface colour; a text its role's text colour.
// Inverted images and texts take 1 - r, g, b (alpha kept).
#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace bc {

class UI_ColorApply : public Component {
public:
    enum class ContentType { Main = 0, Secondary = 1 };

    ContentType Type = ContentType::Main;
    bool Inverted = false;
    Color MainColor, SecondaryColor, TextColor, SecondaryTextColor;

    void Update() override;

    static Color GetColorWithPrefix(std::string_view prefix);
    void SetButtonColor();
    void SetImageColor();
    void SetTextColor();

private:
    Color Invert(Color c) const { return Inverted ? Color{1 - c.r, 1 - c.g, 1 - c.b, c.a} : c; }
};

}  // namespace bc
