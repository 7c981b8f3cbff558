#include "scenes/HudControlSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/render/TextureCache.h"

namespace bc::scenes {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kSamples = 4;  // per axis, for soft edges

struct P {
    float x, y;
};

// Signed distances (negative inside) of the few shapes the controls are made of.
float Circle(P p, float r) { return std::sqrt(p.x * p.x + p.y * p.y) - r; }

float RoundedBox(P p, P half, float radius) {
    const float qx = std::fabs(p.x) - half.x + radius, qy = std::fabs(p.y) - half.y + radius;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A convex polygon, corners in either winding; exact inside and along the
// edges, which is all an outline needs.
template <std::size_t N>
float Convex(P p, const std::array<P, N>& c) {
    float area = 0;
    for (std::size_t i = 0; i < N; ++i) area += c[i].x * c[(i + 1) % N].y - c[(i + 1) % N].x * c[i].y;
    const float winding = area > 0 ? 1.0f : -1.0f;
    float d = -1e9f;
    for (std::size_t i = 0; i < N; ++i) {
        const P a = c[i], b = c[(i + 1) % N];
        const float ex = b.x - a.x, ey = b.y - a.y, len = std::sqrt(ex * ex + ey * ey);
        d = std::max(d, winding * (ex * (a.y - p.y) - ey * (a.x - p.x)) / len);
    }
    return d;
}

// The right-pointing arrow: a shaft and a broad head.
float Arrow(P p) {
    const float shaft = RoundedBox({p.x + 0.12f, p.y}, {0.16f, 0.095f}, 0.02f);
    const float head = Convex(p, std::array<P, 3>{P{0.31f, 0}, P{0.0f, 0.27f}, P{0.0f, -0.27f}});
    return std::min(shaft, head);
}

// Straight colour with coverage, composited back to front.
struct Layers {
    Color c{0, 0, 0, 0};
    void Over(bool inside, Color layer) {
        if (!inside || layer.a <= 0) return;
        const float a = layer.a + c.a * (1 - layer.a);
        const auto mix = [&](float top, float under) { return (top * layer.a + under * c.a * (1 - layer.a)) / a; };
        c = Color{mix(layer.r, c.r), mix(layer.g, c.g), mix(layer.b, c.b), a};
    }
};

Color Scaled(Color c, float k) { return Color{c.r * k, c.g * k, c.b * k, c.a}; }

// Paints a w-by-h sprite from `shade`, which composites the layers at a
// point given in units of the sprite's height (y up, origin at the centre).
// Samples are averaged with their alpha, so edges keep the shape's colour.
template <class Shade>
std::shared_ptr<Texture> Paint(int w, int h, Shade shade) {
    std::vector<Color32> pixels(std::size_t(w) * std::size_t(h));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const P p{(float(i) + (float(sx) + 0.5f) / kSamples - 0.5f * float(w)) / float(h),
                              (float(j) + (float(sy) + 0.5f) / kSamples) / float(h) - 0.5f};
                    Layers l;
                    shade(p, l);
                    r += l.c.r * l.c.a;
                    g += l.c.g * l.c.a;
                    b += l.c.b * l.c.a;
                    a += l.c.a;
                }
            const Color c = a > 0 ? Color{r / a, g / a, b / a, a / (kSamples * kSamples)} : Color{1, 1, 1, 0};
            pixels[std::size_t(j * w + i)] =
                Color{Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)}.ToBytes();
        }
    auto tex = Texture::FromPixels(w, h, std::move(pixels));
    tex->wrapMode = WrapMode::Clamp;
    return tex;
}

// The round backing every icon sits on: dark glass with a light rim; held
// down it lights up in the controls' blue.
void Backing(P p, Layers& l, bool pressed) {
    const float d = Circle(p, 0.47f);
    l.Over(d < 0, pressed ? Color{0.18f, 0.42f, 0.86f, 0.78f} : Color{0.05f, 0.08f, 0.15f, 0.5f});
    l.Over(d < 0 && d > (pressed ? -0.06f : -0.035f),
           pressed ? Color{0.65f, 0.88f, 1.0f, 0.95f} : Color{1, 1, 1, 0.6f});
}

// A white symbol with a dark outline so it reads on sky, snow and dirt alike;
// held down it sinks a little and turns warm.
template <class Symbol>
void Icon(P p, Layers& l, bool pressed, Symbol symbol) {
    Backing(p, l, pressed);
    if (pressed) p.y += 0.012f;
    const float d = symbol(p);
    l.Over(d < 0.028f, Color{0, 0, 0, 0.55f});
    const float lit = pressed ? 0.95f : 0.86f + 0.3f * Mathf::Clamp(p.y + 0.2f, 0.0f, 0.5f);
    l.Over(d < 0, pressed ? Color{1, 0.97f, 0.8f, 1} : Color{lit, lit, lit, 1});
}

float PauseBars(P p) {
    return std::min(RoundedBox({p.x - 0.095f, p.y}, {0.05f, 0.18f}, 0.02f),
                    RoundedBox({p.x + 0.095f, p.y}, {0.05f, 0.18f}, 0.02f));
}

// A circular arrow turning back on itself: a ring open at the upper right
// and a head at one end pointing into the gap.
float ResetArrow(P p) {
    constexpr float kRing = 0.2f, kHalfWidth = 0.045f;
    constexpr float kGapFrom = 30 * kPi / 180, kGapTo = 85 * kPi / 180;
    const float angle = std::atan2(p.y, p.x);
    const float a = angle < 0 ? angle + 2 * kPi : angle;
    float ring = std::fabs(Circle(p, kRing)) - kHalfWidth;
    if (a > kGapFrom && a < kGapTo) {
        // In the gap: distance to the nearer square end of the ring.
        const float toEnd = std::min(a - kGapFrom, kGapTo - a) * std::sqrt(p.x * p.x + p.y * p.y);
        ring = std::max(ring, toEnd);
    }
    const P at{kRing * std::cos(kGapFrom), kRing * std::sin(kGapFrom)};
    const P along{-std::sin(kGapFrom), std::cos(kGapFrom)}, out{std::cos(kGapFrom), std::sin(kGapFrom)};
    constexpr float kHeadHalf = 0.11f, kHeadLength = 0.14f;
    const std::array<P, 3> head{P{at.x + along.x * kHeadLength, at.y + along.y * kHeadLength},
                                P{at.x + out.x * kHeadHalf, at.y + out.y * kHeadHalf},
                                P{at.x - out.x * kHeadHalf, at.y - out.y * kHeadHalf}};
    return std::min(ring, Convex(p, head));
}

// A pedal plate with rubber ribs across it, lit from above; held down it
// darkens as if pushed in and a glow of its own colour rings it.
void Pedal(P p, Layers& l, float halfWidth, int ribs, Color base, bool pressed) {
    const P half{halfWidth - 0.045f, 0.5f - 0.045f};
    const float d = RoundedBox(p, half, 0.09f);
    if (pressed) l.Over(d < 0.04f, Color{base.r * 0.6f + 0.4f, base.g * 0.6f + 0.4f, base.b * 0.6f + 0.4f, 0.85f});
    const float light = pressed ? 0.72f - 0.2f * p.y : 0.92f + 0.35f * p.y;
    l.Over(d < 0, Scaled(base, 0.45f));  // the rim
    l.Over(d < -0.035f, Scaled(base, light));
    const float ribWidth = half.x - 0.09f, spacing = 0.72f / float(ribs);
    for (int k = 0; k < ribs; ++k) {
        const float y = -0.36f + spacing * (float(k) + 0.5f);
        const float rib = RoundedBox({p.x, p.y - y}, {ribWidth, spacing * 0.22f}, spacing * 0.1f);
        l.Over(rib < 0, Scaled(base, light * 0.5f));
        // A thin highlight under each rib's lower edge gives it depth.
        l.Over(rib > 0 && rib < 0.012f && p.y < y, Color{1, 1, 1, pressed ? 0.1f : 0.3f});
    }
}

const Color kGasGreen{0.22f, 0.78f, 0.3f, 1};
const Color kBrakeRed{0.88f, 0.22f, 0.16f, 1};

std::shared_ptr<Texture> PaintControl(HudControl control, bool pressed) {
    switch (control) {
        case HudControl::LeftArrow:
            return Paint(128, 128, [pressed](P p, Layers& l) { Icon({-p.x, p.y}, l, pressed, Arrow); });
        case HudControl::RightArrow:
            return Paint(128, 128, [pressed](P p, Layers& l) { Icon(p, l, pressed, Arrow); });
        case HudControl::GasPedal:  // tall, as an accelerator is
            return Paint(88, 128, [pressed](P p, Layers& l) { Pedal(p, l, 0.5f * 88 / 128, 5, kGasGreen, pressed); });
        case HudControl::BrakePedal:  // wide and squat
            return Paint(128, 88, [pressed](P p, Layers& l) { Pedal(p, l, 0.5f * 128 / 88, 3, kBrakeRed, pressed); });
        case HudControl::Pause:
            return Paint(96, 96, [pressed](P p, Layers& l) { Icon(p, l, pressed, PauseBars); });
        case HudControl::Reset:
            return Paint(96, 96, [pressed](P p, Layers& l) { Icon(p, l, pressed, ResetArrow); });
    }
    return nullptr;
}

constexpr int kControls = 6;

}  // namespace

bool OnRightArrow(float x, float y) { return Arrow({x, y}) < 0; }

// Painting takes longer than building the rest of the interface, so each
// sprite is painted on first use, shared for the rest of the run and kept
// in the cache folder for the next.
std::shared_ptr<Texture> ControlSprite(HudControl control, bool pressed) {
    static std::array<std::shared_ptr<Texture>, kControls * 2> kept;
    std::shared_ptr<Texture>& slot = kept[std::size_t(int(control) * 2 + (pressed ? 1 : 0))];
    if (!slot) {
        static constexpr const char* kNames[kControls] = {"left-arrow",  "right-arrow", "gas-pedal",
                                                          "brake-pedal", "pause",       "reset"};
        const std::string name = std::string("sprite-") + kNames[int(control)] + (pressed ? "-pressed" : "") + ".bin";
        slot = TextureCache::LoadOrPaintOwn(name, [&] { return PaintControl(control, pressed); });
    }
    return slot;
}

}  // namespace bc::scenes
