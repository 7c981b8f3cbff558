/*
 * Paints the interface's sprites in code. Shapes are written as signed distances, negative inside
 * and positive outside, and the painters turn the distance at each pixel's centre into alpha,
 * which gives smooth edges. The public functions keep each result in a static map under its
 * arguments, so equal requests share one texture. Those maps have no lock, so calls must not
 * overlap on different threads.
 */
#include "scenes/MenuSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/render/TextureCache.h"

namespace bc::scenes {
namespace {

constexpr int kIconSize = 96;
constexpr float kPi = 3.14159265f;

// Projects the point onto the line and clamps t to 0..1, so past an end the distance is to that
// end. For the segment (0,0)-(2,0) and the point (3,1), t is 1.5, clamped to 1, and the result is
// the square root of 2. The two ends must differ, or the division is by zero.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float vx = bx - ax, vy = by - ay, wx = px - ax, wy = py - ay;
    const float t = Mathf::Clamp01((wx * vx + wy * vy) / (vx * vx + vy * vy));
    const float dx = wx - vx * t, dy = wy - vy * t;
    return std::sqrt(dx * dx + dy * dy);
}

// Distance to a triangle (negative inside), corners in any order.
float TriangleDistance(float px, float py, const std::array<float, 6>& v) {
    float d = 1e9f;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        d = std::min(d, SegmentDistance(px, py, v[2 * i], v[2 * i + 1], v[2 * j], v[2 * j + 1]));
    }
    // The sign tells on which side of an edge the point lies. Three equal signs mean inside, and
    // accepting both signs is what makes the corner order irrelevant.
    auto side = [&](int i, int j) {
        return (v[2 * j] - v[2 * i]) * (py - v[2 * i + 1]) - (v[2 * j + 1] - v[2 * i + 1]) * (px - v[2 * i]);
    };
    const float a = side(0, 1), b = side(1, 2), c = side(2, 0);
    const bool inside = (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
    return inside ? -d : d;
}

float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }
float Ring(float x, float y, float cx, float cy, float r, float thickness) {
    return std::fabs(std::hypot(x - cx, y - cy) - r) - thickness / 2;
}
// The nearer shape wins, so a point is inside when it is inside either one.
float Union(float a, float b) { return std::min(a, b); }
// Negating b swaps its inside and outside, so what remains is inside a and outside b. The order of
// the arguments matters.
float Subtract(float a, float b) { return std::max(a, -b); }
float Line(float x, float y, float ax, float ay, float bx, float by, float width) {
    return SegmentDistance(x, y, ax, ay, bx, by) - width / 2;
}

// The icon shapes in a unit square centred on the origin, y up.
float IconDistance(MenuIcon icon, float x, float y) {
    switch (icon) {
        case MenuIcon::Play:
            // Taking 0.03 off the distance grows the triangle by that much and rounds its corners.
            return TriangleDistance(x, y, {-0.22f, 0.3f, -0.22f, -0.3f, 0.32f, 0}) - 0.03f;
        case MenuIcon::Settings: {
            const float a = std::atan2(y, x);
            const float teeth = 0.5f + 0.5f * std::cos(a * 8);  // eight teeth
            // The scaled and clamped cosine gives the teeth flat tops and valleys: the radius is
            // 0.30 while teeth is at most 0.35, and 0.38 from about 0.68 upwards.
            const float outer = 0.3f + 0.08f * Mathf::Clamp01((teeth - 0.35f) * 3);
            return Subtract(std::hypot(x, y) - outer, Circle(x, y, 0, 0, 0.12f));
        }
        case MenuIcon::Back: {
            const float head = TriangleDistance(x, y, {-0.34f, 0, -0.05f, 0.26f, -0.05f, -0.26f});
            return Union(head, RoundedBoxDistance(x - 0.12f, y, 0.2f, 0.08f, 0.02f));
        }
        case MenuIcon::Lock: {
            const float body = RoundedBoxDistance(x, y + 0.1f, 0.26f, 0.2f, 0.05f);
            // The second shape is everything below y = 0.12, so the upper half of the ring is left
            // as an arch. The legs then carry it down into the body, whose top is at 0.1.
            const float shackle = Subtract(Ring(x, y - 0.12f, 0, 0, 0.16f, 0.08f), y - 0.12f);
            const float legs = Union(RoundedBoxDistance(x - 0.16f, y - 0.07f, 0.04f, 0.06f, 0),
                                     RoundedBoxDistance(x + 0.16f, y - 0.07f, 0.04f, 0.06f, 0));
            const float hole =
                Union(Circle(x, y, 0, -0.06f, 0.05f), RoundedBoxDistance(x, y + 0.14f, 0.02f, 0.07f, 0.01f));
            return Subtract(Union(Union(body, shackle), legs), hole);
        }
        case MenuIcon::SoundOn:
        case MenuIcon::SoundOff: {
            const float box = RoundedBoxDistance(x + 0.22f, y, 0.07f, 0.1f, 0.02f);
            const float cone = TriangleDistance(x, y, {-0.2f, 0.1f, -0.2f, -0.1f, 0.0f, 0.0f});
            const float horn = Union(TriangleDistance(x, y, {-0.2f, 0.1f, 0.02f, 0.28f, 0.02f, -0.28f}), cone);
            float d = Union(box, horn);
            if (icon == MenuIcon::SoundOn) {
                for (float r : {0.14f, 0.26f}) {
                    const float arc = Subtract(Ring(x, y, 0.02f, 0, r, 0.05f), x - 0.06f);
                    // Keeps the part of each ring within 0.8 radians, about 46 degrees, either
                    // side of straight right, so the rings read as sound waves.
                    d = Union(d, std::max(arc, std::fabs(std::atan2(y, x - 0.02f)) - 0.8f));
                }
            } else {
                d = Union(d, Line(x, y, 0.12f, 0.12f, 0.34f, -0.12f, 0.06f));
                d = Union(d, Line(x, y, 0.12f, -0.12f, 0.34f, 0.12f, 0.06f));
            }
            return d;
        }
        case MenuIcon::Exit: {
            // A power symbol: a ring open at the top, and a bar through the gap.
            const float ring = Ring(x, y, 0, -0.03f, 0.25f, 0.07f);
            const float gap = std::max(0.05f - y, std::fabs(x) - 0.12f);  // negative in the gap
            return Union(Subtract(ring, gap), Line(x, y, 0, 0.0f, 0, 0.3f, 0.07f));
        }
        case MenuIcon::Garage: {
            const float body = RoundedBoxDistance(x, y + 0.02f, 0.36f, 0.1f, 0.05f);
            const float cabin = RoundedBoxDistance(x + 0.04f, y - 0.12f, 0.18f, 0.1f, 0.06f);
            const float wheels = Union(Circle(x, y, -0.2f, -0.12f, 0.1f), Circle(x, y, 0.2f, -0.12f, 0.1f));
            const float window = RoundedBoxDistance(x + 0.04f, y - 0.14f, 0.12f, 0.05f, 0.03f);
            return Union(Subtract(Union(body, cabin), window), wheels);
        }
        case MenuIcon::Levels: {
            const float pole = RoundedBoxDistance(x + 0.2f, y, 0.035f, 0.34f, 0.02f);
            // The wave is zero at x = -0.2, where the pole stands, so the flag stays level with
            // its pole there and ripples by up to 0.04 further out.
            const float wave = 0.04f * std::sin((x + 0.2f) * 12);
            const float flag = RoundedBoxDistance(x - 0.03f, y - 0.14f - wave, 0.2f, 0.14f, 0.02f);
            return Union(pole, flag);
        }
        case MenuIcon::Rate: {
            // A heart: two circles over a point.
            const float lobes = Union(Circle(x, y, -0.12f, 0.08f, 0.15f), Circle(x, y, 0.12f, 0.08f, 0.15f));
            return Union(lobes, TriangleDistance(x, y, {-0.26f, 0.02f, 0.26f, 0.02f, 0, -0.3f}));
        }
        case MenuIcon::MoreGames: {
            // Starts far away, so the first square replaces it at once.
            float d = 1e9f;
            for (float cx : {-0.14f, 0.14f})
                for (float cy : {-0.14f, 0.14f}) d = Union(d, RoundedBoxDistance(x - cx, y - cy, 0.1f, 0.1f, 0.03f));
            return d;
        }
        case MenuIcon::Privacy: {
            const float top = RoundedBoxDistance(x, y - 0.1f, 0.24f, 0.16f, 0.04f);
            const float point = TriangleDistance(x, y, {-0.24f, -0.02f, 0.24f, -0.02f, 0, -0.34f});
            const float shield = Union(top, point);
            const float check =
                Union(Line(x, y, -0.1f, 0.0f, -0.02f, -0.08f, 0.06f), Line(x, y, -0.02f, -0.08f, 0.12f, 0.1f, 0.06f));
            return Subtract(shield, check);
        }
        case MenuIcon::Restart: {
            // A ring open at the upper right, its end turned into an arrowhead.
            const float ring = Ring(x, y, 0, 0, 0.24f, 0.08f);
            const float gap = std::max(-x, 0.04f - y);  // negative in the upper-right quarter
            // The base of the arrowhead is centred on x = 0.24, the ring's radius, and lies at y =
            // 0.04, where the gap begins, so it closes off the cut end.
            const float head = TriangleDistance(x, y, {0.1f, 0.04f, 0.38f, 0.04f, 0.24f, 0.22f});
            return Union(Subtract(ring, gap), head);
        }
        case MenuIcon::Home: {
            const float roof = TriangleDistance(x, y, {-0.36f, 0.02f, 0.36f, 0.02f, 0, 0.34f}) - 0.02f;
            const float walls = RoundedBoxDistance(x, y + 0.14f, 0.24f, 0.16f, 0.02f);
            const float door = RoundedBoxDistance(x, y + 0.2f, 0.06f, 0.11f, 0.01f);
            return Subtract(Union(roof, walls), door);
        }
    }
    // A value without a case counts as far outside everywhere and is painted fully transparent.
    return 1;
}

// The shape is carried by alpha alone, which leaves the colour to whoever shows the sprite.
Color32 White(float alpha) { return Color{1, 1, 1, Mathf::Clamp01(alpha)}.ToBytes(); }

std::shared_ptr<Texture> PaintIcon(MenuIcon icon) {
    const int n = kIconSize;
    std::vector<Color32> pixels(std::size_t(n) * std::size_t(n));
    const float pixel = 1.0f / float(n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const float x = (float(i) + 0.5f) * pixel - 0.5f, y = (float(j) + 0.5f) * pixel - 0.5f;
            const float d = IconDistance(icon, x, y);  // row 0 is the bottom: y up
            // Dividing by the pixel size turns the distance into pixels. Alpha is 0.5 on the edge,
            // 1 from half a pixel inside and 0 from half a pixel outside; a quarter pixel outside
            // gives 0.25.
            pixels[std::size_t(j * n + i)] = White(0.5f - d / pixel);
        }
    auto tex = Texture::FromPixels(n, n, std::move(pixels));
    // Clamping stops filtering at the border from picking up the opposite side.
    tex->wrapMode = WrapMode::Clamp;
    return tex;
}

std::shared_ptr<Texture> PaintRounded(int w, int h, int radius) {
    std::vector<Color32> pixels(std::size_t(w) * std::size_t(h));
    const float hx = float(w) / 2, hy = float(h) / 2, r = float(radius);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const float x = float(i) + 0.5f - hx, y = float(j) + 0.5f - hy;
            // The box is one pixel smaller on each side so that the soft edge fits in the texture.
            // Along the straight sides the outermost pixels have a distance of 0.5 and so are
            // clear.
            const float d = RoundedBoxDistance(x, y, hx - 1, hy - 1, r);
            const float up = float(j) / float(h);
            float shade = 0.82f + 0.18f * up;  // lighter at the top
            // Darkens the outer three pixels. At the bottom this gives 0.82 * 0.78, about 0.64.
            if (d > -3.0f) shade *= 0.78f;  // the rim
            pixels[std::size_t(j * w + i)] = Color{shade, shade, shade, Mathf::Clamp01(0.5f - d)}.ToBytes();
        }
    auto tex = Texture::FromPixels(w, h, std::move(pixels));
    tex->wrapMode = WrapMode::Clamp;
    return tex;
}

std::shared_ptr<Texture> PaintRing(int w, int h, int radius, int thickness) {
    std::vector<Color32> pixels(std::size_t(w) * std::size_t(h));
    const float hx = float(w) / 2, hy = float(h) / 2;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const float d =
                RoundedBoxDistance(float(i) + 0.5f - hx, float(j) + 0.5f - hy, hx - 1, hy - 1, float(radius));
            // Shifts the band inwards, so it covers distances from -thickness to 0 and does not
            // reach past the outline. With thickness 5 its middle is at -2.5.
            const float ring = std::fabs(d + float(thickness) / 2) - float(thickness) / 2;
            pixels[std::size_t(j * w + i)] = White(0.5f - ring);
        }
    auto tex = Texture::FromPixels(w, h, std::move(pixels));
    tex->wrapMode = WrapMode::Clamp;
    return tex;
}

}  // namespace

// Half sizes include the rounding, so r must not exceed the smaller one. Taking absolute values
// folds the four corners into one; the square root covers points outside the inner box, the min
// term those within it. With half sizes 10, r = 2 and the point (13, 0), qx is 5 and the result is
// 5 - 2 = 3.
float RoundedBoxDistance(float x, float y, float hx, float hy, float r) {
    const float qx = std::fabs(x) - hx + r, qy = std::fabs(y) - hy + r;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Painted once a run and shared; nothing draws on them afterwards. Panels
// come in few sizes, and the large ones take a while to paint: each of those
// is kept in the cache folder for the next run (a small one paints faster
// than a file opens).
std::shared_ptr<Texture> RoundedSprite(int width, int height, int radius) {
    static std::map<std::array<int, 3>, std::shared_ptr<Texture>> kept;
    width = std::max(width, 8);
    height = std::max(height, 8);
    // Limits are applied before the lookup, so requests that end up alike share an entry. A 100 by
    // 40 sprite with radius 30 gets 20. As both sides are at least 8, the upper limit cannot fall
    // below 0.
    radius = std::clamp(radius, 0, std::min(width, height) / 2);
    auto& slot = kept[{width, height, radius}];
    constexpr int kKeptFromPixels = 128 * 128;
    // A new slot is null. Below 16384 pixels it is painted here, which makes the next test fail;
    // from 128 by 128 upwards it goes through the cache folder.
    if (!slot && width * height < kKeptFromPixels) slot = PaintRounded(width, height, radius);
    if (!slot) {
        // The name holds all three values of the key, so different shapes do not share a cache
        // file. It says nothing of how PaintRounded shades them.
        const std::string name = "sprite-rounded-" + std::to_string(width) + "x" + std::to_string(height) + "-" +
            std::to_string(radius) + ".bin";
        slot = TextureCache::LoadOrPaintOwn(name, [&] { return PaintRounded(width, height, radius); });
    }
    return slot;
}

std::shared_ptr<Texture> RingSprite(int width, int height, int radius, int thickness) {
    static std::map<std::array<int, 4>, std::shared_ptr<Texture>> kept;
    auto& slot = kept[{width, height, radius, thickness}];
    // The key holds the values as requested, while the minimum sizes apply just to the painting.
    // The radius is passed on unchanged, so the caller must keep it within half the shorter side.
    if (!slot) slot = PaintRing(std::max(width, 8), std::max(height, 8), radius, std::max(thickness, 1));
    return slot;
}

std::shared_ptr<Texture> IconSprite(MenuIcon icon) {
    // The icon alone is the key, as every icon is painted at kIconSize and fitted to its place by
    // the rectangle that shows it.
    static std::map<MenuIcon, std::shared_ptr<Texture>> kept;
    auto& slot = kept[icon];
    if (!slot) slot = PaintIcon(icon);
    return slot;
}

}  // namespace bc::scenes
