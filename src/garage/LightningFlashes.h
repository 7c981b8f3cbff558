#pragma once
// Lightning over the menu's thunderstorm: now and then a flash lights the
// backdrop and the thunder follows it a moment later. Scaled game time;
// the gaps come from a sequence of its own, so a storm on show never moves
// the game's seeded random draws.
#include <cstdint>

#include "menus/Thunderstorm.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Light.h"

namespace bc {

class LightningFlashes : public Component {
public:
    Ref<Light> flash;  // dark between strikes
    Ref<Thunderstorm> thunder;  // told to clap after each flash
    float brightness = 3;  // the flash's intensity
    float firstStrike = 1.5f, minGap = 4, maxGap = 9;  // seconds
    float flashSeconds = 0.18f, thunderDelay = 0.7f;  // seconds

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    int strikes() const { return strikes_; }
    bool flashing() const { return flashLeft_ > 0; }

private:
    void SetFlash(float intensity);
    float NextGap();

    float untilStrike_ = 0, flashLeft_ = 0, untilThunder_ = -1;
    int strikes_ = 0;
    std::uint32_t sequence_ = 0x9e3779b9u;
};

}  // namespace bc
