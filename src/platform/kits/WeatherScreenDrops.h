#pragma once
// Raindrops on the screen: beads of water that land on the lens, some run
// down it leaving a wet trail, and dry off. A fixed set of drops, drawn
// through the renderer's lens overlay (over the 3D view, under the UI).
// Where they land is drawn from a source of their own, seeded once from
// the game's random source without drawing from it: the run's seed decides
// them and they change no other draw.
#include <array>

#include "platform/core/Random.h"
#include "platform/render/LensOverlay.h"

namespace bc {

class WeatherScreenDrops : public LensOverlay {
public:
    float dropsPerSecond = 10;  // at intensity 1
    float intensity = 1;  // 0..1

    struct Drop {
        float x = 0, y = 0;  // fraction of the screen, origin bottom left
        float radius = 0;  // fraction of the screen height
        float age = 0, life = 0;  // seconds; life 0 = free slot
        float slide = 0;  // screen heights per second once running
        float trailTop = 0;  // where the run started
    };
    static constexpr int kMaxDrops = 48;
    const std::array<Drop, kMaxDrops>& drops() const { return drops_; }
    int liveDrops() const;

    // Steps the drops by dt seconds and refills the overlay.
    void Step(float dt);

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Spawn(Drop& d);
    void Draw();
    std::array<Drop, kMaxDrops> drops_{};
    RandomSource rng_;
    bool seeded_ = false;
    float debt_ = 0;
};

}  // namespace bc
