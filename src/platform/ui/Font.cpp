/*
 * Turns a label's text into positioned glyph quads and supplies the fonts they sample. LayoutText
 * asks Font::Get for a size, breaks the text into lines with that font's advances, shrinks and
 * repeats for best fit, then emits one quad per visible glyph. Get looks in the in-memory map
 * first, then in the cache folder, and only then bakes from the font file. Baked and restored
 * fonts both pass through SetAtlas and must hold their glyphs sorted by code point, because Find
 * searches them by halves.
 */
#include "platform/ui/Font.h"

#include <stb_truetype.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "platform/core/CacheEntryBytes.h"
#include "platform/core/CacheFolder.h"
#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"
#include "platform/math/Mathf.h"
#include "platform/render/TextureCache.h"

namespace bc {
namespace {

constexpr const char* kFontPaths[2] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                       "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

// `tried` is set before the read, so a file that fails is neither read nor logged again; later
// calls just get null.
struct FontFile {
    std::vector<unsigned char> bytes;
    bool tried = false;
};

// The bytes stay in a static for the whole run, so baking another size of the same style does not
// read the file again.
std::vector<unsigned char>* LoadFile(FontStyle style) {
    static FontFile files[2];
    FontFile& f = files[style == FontStyle::Bold ? 1 : 0];
    if (!f.tried) {
        f.tried = true;
        if (std::optional<std::string> text = RegularFile::Read(kFontPaths[style == FontStyle::Bold ? 1 : 0]))
            f.bytes.assign(text->begin(), text->end());
        if (f.bytes.empty())
            Log::Error(std::string("Font: cannot read ") + kFontPaths[style == FontStyle::Bold ? 1 : 0] +
                       "; text is not drawn (install fonts-dejavu-core)");
    }
    return f.bytes.empty() ? nullptr : &f.bytes;
}

struct Range {
    int first, count;
};
// First code point and count of each baked run, 201 glyphs in total. '?' lies in the first run and
// U+FFFD has its own, so the fallbacks of Find and DecodeUtf8 have glyphs to show.
constexpr Range kRanges[] = {{32, 95}, {160, 96}, {0x2022, 1}, {0x2026, 1}, {0x2190, 4}, {0x2212, 1}, {0x2605, 2}, {0xFFFD, 1}};

}  // namespace

// Needs i < s.size(). The lead byte gives the number of continuation bytes and how many of its own
// bits count: C3 A9 has one extra byte, so 3 << 6 | 0x29 = U+00E9. A broken sequence stops at the
// offending byte without consuming it, so that byte is decoded afresh by the next call and i still
// advances by at least one.
std::uint32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    std::uint32_t cp = c & (0x3Fu >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3Fu);
    }
    return cp;
}

Font::Font(std::vector<unsigned char>& ttf, int pixelSize) : pixelSize_(pixelSize) {
    // The smallest square that should hold every glyph; packing grows it
    // when it does not. A far larger atlas costs its bytes on every upload.
    int total = 0;
    for (const Range& r : kRanges) total += r.count;
    // At pixel size 20 this is 201 * 0.55 * 22 * 22, about 53500 pixels, so the side doubles from
    // 64 to 256 (65536 pixels).
    const float glyphArea = float(total) * 0.55f * float(pixelSize + 2) * float(pixelSize + 2);
    int side = 64;
    while (float(side) * float(side) < glyphArea) side *= 2;
    std::vector<unsigned char> coverage;
    std::vector<stbtt_packedchar> packed;
    std::vector<stbtt_pack_range> ranges;
    // Each attempt starts over with cleared buffers, since a failed packing leaves part of the
    // glyphs placed. Growth ends at 4096, which is also the largest side FromCache accepts.
    for (;; side *= 2) {
        coverage.assign(std::size_t(side) * std::size_t(side), 0);
        packed.assign(std::size_t(total), {});
        ranges.clear();
        int offset = 0;
        for (const Range& r : kRanges) {
            // Each range writes into its own stretch of `packed`, so that vector must not be
            // resized until packing is over.
            ranges.push_back({float(pixelSize), r.first, nullptr, r.count, packed.data() + offset, 0, 0});
            offset += r.count;
        }
        stbtt_pack_context pc;
        stbtt_PackBegin(&pc, coverage.data(), side, side, 0, 1, nullptr);
        const int ok = stbtt_PackFontRanges(&pc, ttf.data(), 0, ranges.data(), int(ranges.size()));
        stbtt_PackEnd(&pc);
        if (ok || side >= 4096) break;
    }
    stbtt_fontinfo info;
    stbtt_InitFont(&info, ttf.data(), 0);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // Font units to pixels. The descent is negative, hence subtracted; ascent minus descent scales
    // to pixelSize, and the line gap comes on top of it.
    const float s = stbtt_ScaleForPixelHeight(&info, float(pixelSize));
    ascent_ = float(ascent) * s;
    lineHeight_ = float(ascent - descent + gap) * s;

    // SetAtlas reads the coverage, so it has to run before the move. The member copy is there for
    // Keep.
    SetAtlas(side, coverage);
    coverage_ = std::move(coverage);

    int offset = 0;
    const float inv = 1.0f / float(side);
    for (const Range& r : kRanges) {
        for (int k = 0; k < r.count; ++k) {
            const stbtt_packedchar& p = packed[std::size_t(offset + k)];
            // Packed rows count from the top while v counts from the bottom, so the glyph's lower
            // edge y1 becomes v0: with side 256 and y1 = 64, v0 is 0.75. This matches the row flip
            // in SetAtlas.
            glyphs_.push_back({std::uint32_t(r.first + k), p.xoff, p.yoff, p.xoff2, p.yoff2, float(p.x0) * inv,
                               1.0f - float(p.y1) * inv, float(p.x1) * inv, 1.0f - float(p.y0) * inv, p.xadvance});
        }
        offset += r.count;
    }
    std::sort(glyphs_.begin(), glyphs_.end(), [](const Glyph& a, const Glyph& b) { return a.codepoint < b.codepoint; });
}

void Font::SetAtlas(int side, const std::vector<unsigned char>& coverage) {
    // Flip into the engine's bottom-first rows, white with alpha coverage.
    std::vector<Color32> px(coverage.size());
    for (int y = 0; y < side; ++y) {
        const unsigned char* row = coverage.data() + std::size_t(y) * std::size_t(side);
        Color32* out = px.data() + std::size_t(side - 1 - y) * std::size_t(side);
        for (int x = 0; x < side; ++x) out[x] = {255, 255, 255, row[x]};
    }
    atlas_ = Texture::FromPixels(side, side, std::move(px));
    atlas_->mipmaps = false;
    atlas_->wrapMode = WrapMode::Clamp;
}

std::string Font::CacheEntryName(FontStyle style, int pixelSize) {
    return std::string(style == FontStyle::Bold ? "font-bold-" : "font-regular-") + std::to_string(pixelSize) + ".bin";
}

// A missing font file still gives a key, different in its `found` part, so an entry can be looked
// up without the font installed.
std::uint64_t Font::CacheEntryKey(FontStyle style, int pixelSize) {
    // The font file as installed (a package update writes a new one) and
    // the program that bakes it.
    const char* path = kFontPaths[style == FontStyle::Bold ? 1 : 0];
    struct stat st {};
    const bool found = ::stat(path, &st) == 0;
    const std::string name = CacheEntryName(style, pixelSize);
    CacheFolder::Hash h;
    h.Add(TextureCache::PaintedByThisProgram(name)).Add(found);
    if (found) h.Add(st.st_size).Add(st.st_mtim.tv_sec).Add(st.st_mtim.tv_nsec).Add(st.st_ino);
    return h.value;
}

// Reads the fields in exactly the order Keep writes them; a change to one needs the same change in
// the other. The pixel size is not stored but is part of the entry's name.
std::unique_ptr<Font> Font::FromCache(FontStyle style, int pixelSize) {
    const std::string name = CacheEntryName(style, pixelSize);
    const auto bytes = CacheFolder::Read(name, CacheEntryKey(style, pixelSize));
    if (!bytes) return nullptr;
    CacheFolder::EntryReader r{*bytes};
    std::unique_ptr<Font> f(new Font());
    f->pixelSize_ = pixelSize;
    f->ascent_ = r.Get<float>();
    f->lineHeight_ = r.Get<float>();
    const auto side = r.Get<std::int32_t>();
    const auto glyphs = r.Get<std::uint32_t>();
    // The counts are checked before they size any read, so a damaged entry cannot ask for a huge
    // buffer. Zero glyphs are refused because Find falls back on the first one.
    if (r.ok && side >= 64 && side <= 4096 && glyphs > 0 && glyphs <= 4096) {
        f->glyphs_ = r.GetAll<Glyph>(glyphs);
        const auto coverage = r.GetAll<unsigned char>(std::size_t(side) * std::size_t(side));
        const bool sorted = std::is_sorted(f->glyphs_.begin(), f->glyphs_.end(),
                                           [](const Glyph& a, const Glyph& b) { return a.codepoint < b.codepoint; });
        if (r.done() && sorted) {
            f->SetAtlas(side, coverage);
            return f;
        }
    }
    Log::Info("The cached " + name + " does not hold a font; baking it again");
    return nullptr;
}

// Works only while coverage_ is filled, that is between baking and the release in Get; a font
// restored by FromCache has none. The atlas is square, so its width stands for the side.
void Font::Keep(FontStyle style) const {
    CacheFolder::EntryWriter w;
    w.Put(ascent_);
    w.Put(lineHeight_);
    w.Put(std::int32_t(atlas_->width));
    w.Put(std::uint32_t(glyphs_.size()));
    w.PutAll(glyphs_);
    w.PutAll(coverage_);
    CacheFolder::Write(CacheEntryName(style, pixelSize_), CacheEntryKey(style, pixelSize_), w.bytes);
}

// Sizes outside 6 to 200 share the font at the nearest limit. Entries are never erased from the
// map, so the returned pointers stay valid. When the font file cannot be read nothing is inserted.
Font* Font::Get(FontStyle style, int pixelSize) {
    pixelSize = Mathf::Clamp(pixelSize, 6, 200);
    static std::map<std::pair<int, int>, std::unique_ptr<Font>> cache;
    const auto key = std::make_pair(int(style), pixelSize);
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();
    if (auto kept = FromCache(style, pixelSize)) return (cache[key] = std::move(kept)).get();
    std::vector<unsigned char>* file = LoadFile(style);
    if (!file) return nullptr;
    Log::Info("Baking " + CacheEntryName(style, pixelSize) + " and keeping it in the cache folder");
    auto& slot = cache[key];
    slot = std::make_unique<Font>(*file, pixelSize);
    slot->Keep(style);
    // The coverage has been written out and the atlas has its own pixels, so this copy can go, but
    // only after Keep.
    slot->coverage_ = {};
    return slot.get();
}

const Font::Glyph& Font::Find(std::uint32_t cp) const {
    auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), cp,
                               [](const Glyph& g, std::uint32_t c) { return g.codepoint < c; });
    if (it != glyphs_.end() && it->codepoint == cp) return *it;
    // Recurses once at most: a search for '?' that fails takes the first glyph instead.
    if (cp != '?') return Find('?');
    return glyphs_.front();
}

float Font::Measure(std::string_view s) const {
    float w = 0;
    for (std::size_t i = 0; i < s.size();) w += Find(DecodeUtf8(s, i)).advance;
    return w;
}

namespace {

// Byte offsets into the text, `end` exclusive, leaving out the newline or space the line broke at.
struct Line {
    std::size_t begin, end;
    float width;
};

// Breaks at '\n' and, when wrapping, at the last space that fits.
void BreakLines(const Font& font, std::string_view s, bool wrap, float maxWidth, std::vector<Line>& lines) {
    lines.clear();
    std::size_t lineStart = 0, lastSpace = std::string_view::npos;
    float width = 0, widthAtSpace = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t at = i;
        const std::uint32_t cp = DecodeUtf8(s, i);
        if (cp == '\n') {
            lines.push_back({lineStart, at, width});
            lineStart = i;
            width = 0;
            lastSpace = std::string_view::npos;
            continue;
        }
        const float adv = font.Find(cp).advance;
        if (cp == ' ') {
            lastSpace = at;
            widthAtSpace = width;
        }
        // A space never triggers a break, so it may hang past the edge. The width > 0 test keeps
        // at least one character on a line even when it alone is wider than maxWidth.
        if (wrap && width + adv > maxWidth && width > 0 && cp != ' ') {
            if (lastSpace != std::string_view::npos && lastSpace > lineStart) {
                lines.push_back({lineStart, lastSpace, widthAtSpace});
                lineStart = lastSpace + 1;
                // The current character is already behind i, so it is measured here and must not
                // be added again. With 10-pixel glyphs and maxWidth 50, "abc def" breaks at 'e':
                // the first line is "abc" with width 30, and the next starts as "de" with width
                // 20.
                width = font.Measure(s.substr(lineStart, i - lineStart));
            } else {
                lines.push_back({lineStart, at, width});
                lineStart = at;
                width = adv;
            }
            lastSpace = std::string_view::npos;
            continue;
        }
        width += adv;
    }
    // Added even for an empty remainder, so there is at least one line and lines.size() - 1 in
    // LayoutText cannot wrap round.
    lines.push_back({lineStart, s.size(), width});
}

}  // namespace

Font* LayoutText(const Text& text, const Rect& rect, float scale, std::vector<GlyphQuad>& out) {
    out.clear();
    // Nothing to draw still returns a font, so null keeps meaning that no font is available.
    if (text.text.empty() || rect.width <= 0 || rect.height <= 0) return Font::Get(text.fontStyle, 12);
    thread_local std::vector<Line> lines;
    int size = Mathf::Max(1, Mathf::RoundToInt(float(text.fontSize) * scale));
    const int minSize = Mathf::Max(1, Mathf::RoundToInt(float(text.resizeTextMinSize) * scale));
    Font* font = nullptr;
    const float spacing = Mathf::Max(text.lineSpacing, 0.1f);
    for (;;) {
        font = Font::Get(text.fontStyle, size);
        if (!font) return nullptr;
        BreakLines(*font, text.text, text.wrap, rect.width, lines);
        if (!text.resizeTextForBestFit || size <= minSize) break;
        float widest = 0;
        for (const Line& l : lines) widest = Mathf::Max(widest, l.width);
        const float height = font->lineHeight() * spacing * float(lines.size() - 1) + font->lineHeight();
        if (height <= rect.height && widest <= rect.width) break;
        // Shrinks by a tenth, at least one pixel, and never below minSize: 40, 36, 33, 30 and so
        // on. Each size tried may have to be baked, so coarser steps at large sizes spare atlases.
        size = Mathf::Max(minSize, size - Mathf::Max(1, size / 10));
    }
    // Best fit at its smallest and still too tall: the lines that fit, from
    // the top, rather than text spilling over whatever lies around.
    if (text.resizeTextForBestFit) {
        const float step = font->lineHeight() * spacing;
        // The first line needs lineHeight and each further one a step: in 70 pixels with both at
        // 20, floor(50 / 20) + 1 = 3 lines. The first line stays even when it is too tall.
        const std::size_t fit = std::size_t(Mathf::Max(1.0f, std::floor((rect.height - font->lineHeight()) / step) + 1));
        if (lines.size() > fit) lines.resize(fit);
    }
    // Glyphs were baked at the rounded size; draw them 1:1 on the pixel grid.
    const float lineStep = font->lineHeight() * spacing;
    const float block = lineStep * float(lines.size() - 1) + font->lineHeight();
    // Relies on TextAnchor running row by row from the upper left, three to a row: 5 is column 2,
    // row 1, the middle right.
    const int column = int(text.alignment) % 3, row = int(text.alignment) / 3;
    float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + block * 0.5f : rect.y + block;
    float baseline = std::round(top - font->ascent());
    const std::string_view s = text.text;
    for (const Line& l : lines) {
        float x = column == 0 ? rect.x : column == 1 ? rect.center().x - l.width * 0.5f : rect.xMax() - l.width;
        x = std::round(x);
        for (std::size_t i = l.begin; i < l.end;) {
            const Font::Glyph& g = font->Find(DecodeUtf8(s, i));
            // Blank glyphs such as the space have no width: they move the pen but give no quad.
            // Glyph y runs down from the baseline and the screen's runs up, so the quad's bottom
            // is baseline - y1.
            if (g.x1 > g.x0)
                out.push_back({{x + g.x0, baseline - g.y1, g.x1 - g.x0, g.y1 - g.y0}, g.u0, g.v0, g.u1, g.v1});
            x += g.advance;
        }
        baseline -= std::round(lineStep);
    }
    return font;
}

}  // namespace bc
