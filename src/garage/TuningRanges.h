#pragma once
// The ranges of the five tuning sliders, the same as the rig's own tuning
// overlay. Stored tuning outside them is moved back in when read.
namespace bc::TuningRanges {

struct Range {
    float lo, hi;
};
inline constexpr Range kSuspensionWidth{0.05f, 0.3f};
inline constexpr Range kShocks{0.0f, 0.3f};
inline constexpr Range kCentreHeight{-0.1f, 0.1f};
inline constexpr Range kWheelsRadius{1.0f, 1.5f};
inline constexpr Range kWheelsWidth{1.0f, 1.5f};

}  // namespace bc::TuningRanges
