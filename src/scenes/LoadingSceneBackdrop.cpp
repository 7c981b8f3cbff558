#include "scenes/LoadingSceneBackdrop.h"

#include <cmath>
#include <vector>

#include "platform/math/Mathf.h"

namespace bc::scenes {
namespace {

// A ridge line: a few sines of unrelated periods read as rolling land.
float Ridge(float u, float base, float height, float phase) {
    return base +
        height *
        (0.5f * std::sin(u * 5.1f + phase) + 0.3f * std::sin(u * 11.7f + phase * 2.3f) +
         0.2f * std::sin(u * 23.0f + phase * 0.7f));
}

// Repeatable grain in -1..1 so flat colours look like grass and dust.
float Grain(int i, int j) {
    unsigned h = unsigned(i) * 374761393u + unsigned(j) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float(h & 0xffff) / 32767.5f - 1.0f;
}

// The track's middle and half width where it crosses height v of the
// meadow, which ends at `crest`: wide at the foot of the screen, narrowing
// and bending as it runs away.
void Track(float v, float crest, float& middle, float& halfWidth) {
    const float t = Mathf::Clamp01(v / crest);
    middle = 0.5f + 0.09f * std::sin(t * 4.2f) * t + 0.04f * t;
    halfWidth = 0.2f * std::pow(1.0f - t, 1.4f) + 0.004f;
}

// A dark pine standing on the ground at (u, v), `size` tall.
bool Pine(float u, float v, float atU, float atV, float size, float aspect) {
    const float dx = std::fabs(u - atU) * aspect, dy = v - atV;
    if (dy < 0 || dy > size) return false;
    if (dy < size * 0.12f) return dx < size * 0.04f;  // trunk
    // Three stacked tiers, each widest at its foot.
    const float tier = std::fmod((dy - size * 0.12f) / (size * 0.3f), 1.0f);
    const float level = (dy - size * 0.12f) / (size * 0.88f);
    return dx < size * 0.28f * (1.0f - level) * (1.0f - 0.45f * tier);
}

// How much of a pixel lies below a ridge `d` above its centre (heights in
// screen fractions): soft ridge lines without supersampling.
float Below(float d) { return Mathf::Clamp01(d * float(kBackdropHeight) + 0.5f); }

Color PaintAt(int i, int j) {
    constexpr float aspect = float(kBackdropWidth) / float(kBackdropHeight);
    const float u = (float(i) + 0.5f) / float(kBackdropWidth), v = (float(j) + 0.5f) / float(kBackdropHeight);
    const float grain = Grain(i, j);

    // Sky: warm at the horizon, deep blue above, a low sun with its glow.
    const Color horizon{0.98f, 0.84f, 0.62f, 1}, zenith{0.22f, 0.45f, 0.8f, 1};
    Color c = Color::Lerp(horizon, zenith, Mathf::Clamp01((v - 0.45f) / 0.55f));
    const float sunDx = (u - 0.74f) * aspect, sunDy = v - 0.6f;
    const float sun = std::sqrt(sunDx * sunDx + sunDy * sunDy);
    c = Color::Lerp(c, Color{1, 0.95f, 0.8f, 1}, Mathf::Clamp01(0.55f - sun * 1.8f));
    if (sun < 0.045f) c = Color{1, 0.97f, 0.86f, 1};

    // Mountains, hazed blue by the distance, then two rows of green hills.
    const float mountains = Ridge(u, 0.55f, 0.07f, 1.3f) - 0.05f * std::fabs(std::sin(u * 2.2f));
    c = Color::Lerp(c, Color::Lerp(Color{0.5f, 0.58f, 0.72f, 1}, horizon, 0.25f), Below(mountains - v));
    const float mid = Ridge(u, 0.45f, 0.035f, 4.1f);
    c = Color::Lerp(c, Color{0.36f + 0.02f * grain, 0.52f + 0.02f * grain, 0.34f, 1}, Below(mid - v));
    const float crest = Ridge(u, 0.33f, 0.03f, 2.4f);
    const float crestAtTrack = Ridge(0.54f, 0.33f, 0.03f, 2.4f);
    if (v < crest + 1.0f / kBackdropHeight) {
        const Color behind = c;
        // The meadow: lighter where the sun catches it, darker nearer.
        const float near = 1.0f - v / crest;
        c = Color{0.3f - 0.1f * near, 0.55f - 0.15f * near, 0.22f - 0.06f * near, 1};
        c = Color{c.r + 0.03f * grain, c.g + 0.04f * grain, c.b, 1};
        float middle = 0, halfWidth = 0;
        Track(v, crestAtTrack, middle, halfWidth);
        const float across = std::fabs(u - middle) / halfWidth;
        if (across < 1.0f && v < crestAtTrack) {
            const float rut = std::fabs(across - 0.55f) < 0.12f ? 0.82f : 1.0f;  // two wheel ruts
            const Color dirt{0.66f * rut, 0.53f * rut, 0.38f * rut, 1};
            c = Color::Lerp(dirt, c, Mathf::Clamp01((across - 0.85f) / 0.15f));
            c = Color{c.r + 0.05f * grain, c.g + 0.04f * grain, c.b + 0.03f * grain, 1};
        }
        c = Color::Lerp(behind, c, Below(crest - v));
    }
    // Pines on both hill rows, smaller the further they stand.
    const Color pine{0.08f, 0.22f, 0.12f, 1};
    constexpr float kFarPines[] = {0.08f, 0.12f, 0.31f, 0.36f, 0.63f, 0.88f, 0.93f};
    for (float at : kFarPines)
        if (Pine(u, v, at, Ridge(at, 0.45f, 0.035f, 4.1f) - 0.01f, 0.06f, aspect)) c = Color::Lerp(pine, horizon, 0.2f);
    constexpr float kNearPines[] = {0.04f, 0.17f, 0.24f, 0.8f, 0.9f};
    for (float at : kNearPines)
        if (Pine(u, v, at, Ridge(at, 0.33f, 0.03f, 2.4f) - 0.04f, 0.17f, aspect)) c = pine;

    // Darker at the foot for the bar and its labels, and a light vignette.
    const float foot = Mathf::Clamp01((0.3f - v) / 0.3f);
    const float edge = std::fabs(u - 0.5f) * 2.0f;
    const float dim = (1.0f - 0.55f * foot * foot) * (1.0f - 0.18f * edge * edge);
    return Color{c.r * dim, c.g * dim, c.b * dim, 1};
}

}  // namespace

std::shared_ptr<Texture> LoadingBackdrop() {
    // Painting takes a moment; every loading screen of the run shares it.
    static std::shared_ptr<Texture> kept;
    if (kept) return kept;
    std::vector<Color32> pixels(std::size_t(kBackdropWidth) * kBackdropHeight);
    for (int j = 0; j < kBackdropHeight; ++j)
        for (int i = 0; i < kBackdropWidth; ++i) pixels[std::size_t(j * kBackdropWidth + i)] = PaintAt(i, j).ToBytes();
    kept = Texture::FromPixels(kBackdropWidth, kBackdropHeight, std::move(pixels));
    kept->wrapMode = WrapMode::Clamp;
    kept->mipmaps = false;
    return kept;
}

}  // namespace bc::scenes
