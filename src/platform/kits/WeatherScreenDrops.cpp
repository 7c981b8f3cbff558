#include "platform/kits/WeatherScreenDrops.h"

#include <cmath>

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/RenderSettings.h"

namespace bc {
namespace {

constexpr int kRim = 12;  // points round a drop
constexpr int kGlint = 6;  // points round its highlight
constexpr int kVerticesPerDrop = 1 + kRim + 1 + kGlint + 4;  // bead, glint, trail quad
constexpr int kIndicesPerDrop = (kRim + kGlint) * 3 + 6;

}  // namespace

void WeatherScreenDrops::Awake() {
    // Once, at load: the frames only refill what is reserved here.
    batch.vertices.reserve(std::size_t(kMaxDrops) * kVerticesPerDrop);
    batch.indices.reserve(std::size_t(kMaxDrops) * kIndicesPerDrop);
    batch.commands.reserve(1);
}

int WeatherScreenDrops::liveDrops() const {
    int n = 0;
    for (const Drop& d : drops_) n += d.life > 0 ? 1 : 0;
    return n;
}

void WeatherScreenDrops::Spawn(Drop& d) {
    d.x = rng_.Range(0.0f, 1.0f);
    d.y = rng_.Range(0.05f, 1.0f);
    d.radius = rng_.Range(0.01f, 0.028f);
    d.age = 0;
    d.life = rng_.Range(1.2f, 3.2f);
    // About a third of the drops are heavy enough to run down the glass.
    d.slide = rng_.Value() < 0.35f ? rng_.Range(0.08f, 0.22f) : 0.0f;
    d.trailTop = d.y;
}

void WeatherScreenDrops::Step(float dt) {
    if (!seeded_) {
        // From a copy of the game's source: the run's seed decides the drops,
        // and the game's own draws come out the same with or without them.
        RandomSource game = Random::Source();
        rng_.Seed(game.NextU32());
        seeded_ = true;
    }
    if (dt > 0) {
        for (Drop& d : drops_) {
            if (d.life <= 0) continue;
            d.age += dt;
            if (d.age >= d.life) {
                d.life = 0;
                continue;
            }
            // A drop clings for a moment before it runs.
            if (d.slide > 0 && d.age > 0.3f) d.y -= d.slide * dt;
        }
        debt_ += dropsPerSecond * Mathf::Clamp01(intensity) * dt;
        for (Drop& d : drops_) {
            if (debt_ < 1) break;
            if (d.life > 0) continue;
            Spawn(d);
            debt_ -= 1;
        }
        debt_ = Mathf::Min(debt_, 1.0f);  // a full screen does not bank drops
    }
    Draw();
}

void WeatherScreenDrops::Draw() {
    batch.Clear();
    const float w = float(Screen::width()), h = float(Screen::height());
    // Water on the lens shows the light about it: pale by day, dim at night.
    const Color amb = RenderSettings::ambientLight;
    const float light = Mathf::Clamp((amb.r + amb.g + amb.b) / 3 * 2.2f, 0.2f, 1.0f);
    auto vertex = [&](float x, float y, Color c) {
        batch.vertices.push_back({x, y, 0, 0, c.r * light, c.g * light, c.b * light, c.a});
    };
    for (const Drop& d : drops_) {
        if (d.life <= 0) continue;
        // In quickly, dry off over the last 0.7 s.
        const float drying = Mathf::Clamp01((d.age - (d.life - 0.7f)) / 0.7f);
        const float fade = Mathf::Clamp01(d.age / 0.12f) * (1 - drying * drying * (3 - 2 * drying));
        const float cx = d.x * w, cy = d.y * h, r = d.radius * h;
        const auto first = std::uint32_t(batch.vertices.size());
        const auto firstIndex = std::uint32_t(batch.indices.size());
        // A bead of water is a little lens: it shows the bright sky upside
        // down, so it is lightest low down, with a dark edge on top where it
        // bends the light away, and a sharp glint of the sky near the top.
        vertex(cx, cy - r * 0.3f, {0.86f, 0.91f, 1.0f, 0.3f * fade});
        for (int i = 0; i < kRim; ++i) {
            const float a = float(i) / kRim * 2 * Mathf::PI;
            const float top = 0.5f + 0.5f * std::sin(a);
            const Color rim = Color::Lerp({0.9f, 0.94f, 1.0f, 0.18f}, {0.05f, 0.06f, 0.09f, 0.4f}, top * top);
            // Drops hang a little longer than wide.
            vertex(cx + std::cos(a) * r, cy + std::sin(a) * r * (a > Mathf::PI ? 1.25f : 1.0f),
                   {rim.r, rim.g, rim.b, rim.a * fade});
        }
        for (int i = 0; i < kRim; ++i) {
            batch.indices.push_back(first);
            batch.indices.push_back(first + 1 + std::uint32_t(i));
            batch.indices.push_back(first + 1 + std::uint32_t((i + 1) % kRim));
        }
        const auto glint = std::uint32_t(batch.vertices.size());
        const float gx = cx - r * 0.32f, gy = cy + r * 0.42f, gr = r * 0.2f;
        vertex(gx, gy, {1, 1, 1, 0.85f * fade});
        for (int i = 0; i < kGlint; ++i) {
            const float a = float(i) / kGlint * 2 * Mathf::PI;
            vertex(gx + std::cos(a) * gr, gy + std::sin(a) * gr * 0.7f, {1, 1, 1, 0.15f * fade});
        }
        for (int i = 0; i < kGlint; ++i) {
            batch.indices.push_back(glint);
            batch.indices.push_back(glint + 1 + std::uint32_t(i));
            batch.indices.push_back(glint + 1 + std::uint32_t((i + 1) % kGlint));
        }
        // The wet trail above a running drop.
        if (d.trailTop - d.y > 0.002f) {
            const float tw = r * 0.35f, top = d.trailTop * h;
            const Color wet{0.7f, 0.76f, 0.85f, 0.16f * fade}, dry{0.7f, 0.76f, 0.85f, 0};
            const auto q = std::uint32_t(batch.vertices.size());
            vertex(cx - tw, cy, wet);
            vertex(cx + tw, cy, wet);
            vertex(cx + tw * 0.5f, top, dry);
            vertex(cx - tw * 0.5f, top, dry);
            for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) batch.indices.push_back(q + k);
        }
        batch.Commit(nullptr, firstIndex);
    }
}

void WeatherScreenDrops::Update() { Step(Time::deltaTime()); }

void WeatherScreenDrops::OnDisable() {
    LensOverlay::OnDisable();
    for (Drop& d : drops_) d.life = 0;
    batch.Clear();
}

}  // namespace bc
