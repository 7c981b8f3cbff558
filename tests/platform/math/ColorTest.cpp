/*
 * Checks colour arithmetic on floats, conversion to and from bytes, and hex text, where a parse
 * gives an optional that is empty for malformed input.
 */
#include <gtest/gtest.h>

#include "platform/math/Color.h"

namespace bc {
namespace {

TEST(ColorTest, NamedColoursAndDefaults) {
    EXPECT_EQ(Color::green(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(Color::clear().a, 0.0f);
    EXPECT_EQ((Color{0.2f, 0.3f, 0.4f}).a, 1.0f);
    EXPECT_EQ(Color::white() * Color::red(), Color::red());
    // Adding does not clamp, and alpha is added too: 1 + 1 gives 2.
    EXPECT_EQ(Color::red() + Color::blue(), (Color{1, 0, 1, 2}));
    EXPECT_EQ(Color::white() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color::gray());
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 4.0f), Color::white());
}

TEST(ColorTest, BytesRoundAndClamp) {
    // Bytes round to nearest: 0.5 * 255 = 127.5 becomes 128, and 0.999 below gives 254.7, so 255.
    EXPECT_EQ((Color{1, 0, 0.5f, 1}).ToBytes(), (Color32{255, 0, 128, 255}));
    EXPECT_EQ((Color{2, -1, 0.999f, 0}).ToBytes(), (Color32{255, 0, 255, 0}));
    EXPECT_EQ(Color::FromBytes({255, 0, 51, 255}), (Color{1, 0, 0.2f, 1}));
}

TEST(ColorTest, FromHexReadsBothForms) {
    EXPECT_EQ(Color::FromHex("#00FF00"), Color::green());
    EXPECT_EQ(Color::FromHex("#ff000080")->ToBytes(), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(Color::FromHex("#aBcDeF")->ToBytes(), (Color32{0xAB, 0xCD, 0xEF, 255}));
    const Color c{0.1f, 0.5f, 0.9f, 0.25f};
    EXPECT_EQ(Color::FromHex(c.ToHex())->ToBytes(), c.ToBytes());
    EXPECT_EQ(Color::green().ToHex(), "#00FF00FF");
}

TEST(ColorTest, FromHexRejectsMalformedText) {
    // The last two have the right length of seven characters, so only a check of each digit
    // rejects the "x" and the minus sign.
    const char* bad[] = {"",        "#",        "00FF00",   "#00FF0",  "#00FF000", "#00FF00FF0",
                         "#GG0000", " #00FF00", "#00FF00 ", "#0x1234", "#-12345"};
    for (const char* text : bad) { EXPECT_EQ(Color::FromHex(text), std::nullopt) << "'" << text << "'"; }
}

}  // namespace
}  // namespace bc
