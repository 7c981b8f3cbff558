/*
 * Turns colours into hex text and back, with bytes as the middle step both ways: parsing fills
 * four bytes and scales them to floats, while printing rounds the floats to bytes and splits each
 * into two digits. Detail finer than 1/255 is therefore lost in text.
 */
#include "platform/math/Color.h"

namespace bc {

namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color32 Color::ToBytes() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (hex.empty() || hex.front() != '#') return std::nullopt;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Six-digit input leaves the fourth entry alone, so alpha stays 255, opaque.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The pair "80" gives 8 * 16 + 0 = 128.
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return FromBytes({bytes[0], bytes[1], bytes[2], bytes[3]});
}

std::string Color::ToHex() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const Color32 c = ToBytes();
    const std::uint8_t channels[4] = {c.r, c.g, c.b, c.a};
    std::string out = "#";
    for (std::uint8_t v : channels) {
        out += kDigits[v >> 4];
        out += kDigits[v & 0xF];
    }
    return out;
}

}  // namespace bc
