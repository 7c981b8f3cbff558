#pragma once
// DejaVu Sans (regular and bold) baked by stb_truetype into an atlas per
// pixel size: Latin-1 plus a few symbols. The atlas is white with the glyph
// coverage in alpha, so UI draws tint it by the text colour. Each baked
// size is kept in the cache folder (coverage and glyph table), keyed by the
// font file and the program, so later runs read it instead of baking.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"

namespace bc {

class Font {
public:
    struct Glyph {
        std::uint32_t codepoint;
        float x0, y0, x1, y1;  // pixels from the pen; y down from the baseline
        float u0, v0, u1, v1;  // atlas uv, v up
        float advance;
    };

    // Null (logged once) when the font file cannot be read.
    static Font* Get(FontStyle style, int pixelSize);

    const std::shared_ptr<Texture>& atlas() const { return atlas_; }
    int pixelSize() const { return pixelSize_; }
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    // Unknown characters come back as '?'.
    const Glyph& Find(std::uint32_t codepoint) const;
    float Measure(std::string_view utf8) const;

    Font(std::vector<unsigned char>& ttf, int pixelSize);  // bakes; via Get

    // The cache entry's name and key for a style and size, and the size as
    // kept there (null when missing, damaged or baked otherwise).
    static std::string CacheEntryName(FontStyle style, int pixelSize);
    static std::uint64_t CacheEntryKey(FontStyle style, int pixelSize);
    static std::unique_ptr<Font> FromCache(FontStyle style, int pixelSize);

private:
    Font() = default;
    void Keep(FontStyle style) const;
    void SetAtlas(int side, const std::vector<unsigned char>& topFirstCoverage);

    std::vector<unsigned char> coverage_;  // top row first, as baked; what the cache keeps
    std::shared_ptr<Texture> atlas_;
    std::vector<Glyph> glyphs_;  // sorted by codepoint
    int pixelSize_ = 0;
    float ascent_ = 0, lineHeight_ = 0;
};

// One laid-out glyph quad in screen pixels (y up).
struct GlyphQuad {
    Rect rect;
    float u0, v0, u1, v1;
};
// What a label's layout depends on, and the layout itself.
struct Text::LayoutCache {
    std::string text;
    Rect rect{};
    float scale = 0;
    int fontSize = 0, minSize = 0;
    FontStyle style = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 0;
    bool wrap = false, bestFit = false, valid = false;
    Font* font = nullptr;
    std::vector<GlyphQuad> quads;

    bool Matches(const Text& t, const Rect& r, float s) const {
        return valid && s == scale && r.x == rect.x && r.y == rect.y && r.width == rect.width &&
            r.height == rect.height && t.fontSize == fontSize && t.resizeTextMinSize == minSize &&
            t.fontStyle == style && t.alignment == alignment && t.lineSpacing == lineSpacing && t.wrap == wrap &&
            t.resizeTextForBestFit == bestFit && t.text == text;
    }
    void Remember(const Text& t, const Rect& r, float s) {
        text = t.text;
        rect = r;
        scale = s;
        fontSize = t.fontSize;
        minSize = t.resizeTextMinSize;
        style = t.fontStyle;
        alignment = t.alignment;
        lineSpacing = t.lineSpacing;
        wrap = t.wrap;
        bestFit = t.resizeTextForBestFit;
        valid = true;
    }
};

// Lays `text` out in `rect` (screen pixels) at `scale` screen pixels per
// reference pixel: wrapping, best fit and alignment. Returns the font used
// (null when no font is available); quads go to `out`.
Font* LayoutText(const Text& text, const Rect& rect, float scale, std::vector<GlyphQuad>& out);
// Next code point of UTF-8 at `i` (advances it); bad bytes give U+FFFD.
std::uint32_t DecodeUtf8(std::string_view s, std::size_t& i);

}  // namespace bc
