#pragma once
// The sixteen float keys the theme travels through: a colour's name, then
// one channel letter. Fixed texts, so reading and writing them every frame
// builds no strings.
#include <string_view>

namespace bc::ThemeKeys {

struct Channels {
    std::string_view r, g, b, a;
};

inline constexpr Channels kMain{"MainColorR", "MainColorG", "MainColorB", "MainColorA"};
inline constexpr Channels kSecondary{"SecondaryColorR", "SecondaryColorG", "SecondaryColorB", "SecondaryColorA"};
inline constexpr Channels kText{"TextColorR", "TextColorG", "TextColorB", "TextColorA"};
inline constexpr Channels kSecondaryText{"SecondaryTextColorR", "SecondaryTextColorG", "SecondaryTextColorB",
                                         "SecondaryTextColorA"};

// The channels of a prefix ("MainColor", ...); an unknown prefix gives the
// main colour's.
constexpr const Channels& Of(std::string_view prefix) {
    if (prefix == "SecondaryColor") return kSecondary;
    if (prefix == "TextColor") return kText;
    if (prefix == "SecondaryTextColor") return kSecondaryText;
    return kMain;
}

}  // namespace bc::ThemeKeys
