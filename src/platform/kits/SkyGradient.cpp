/*
 * Builds the panorama by division: for each row it works out the colour the shader would show by
 * itself and the colour wanted, and stores their ratio.
 */
#include "platform/kits/SkyGradient.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/Mathf.h"

namespace bc {

std::shared_ptr<Texture> SkyGradient(Color fog, Color tint, Color horizon, Color zenith) {
    constexpr int kRows = 64;
    const Color top = tint * (kSkyExposure * 0.75f);
    std::vector<Color32> pixels;
    pixels.reserve(4 * kRows);
    for (int y = 0; y < kRows; ++y) {
        // Row centres from -0.98 at the bottom to 0.98 at the top, with 0 as the horizon.
        const float up = (float(y) + 0.5f) / kRows * 2 - 1;  // the shader's v = up * 0.5 + 0.5
        const float rise = std::pow(std::max(up, 0.0f), 0.6f);
        const Color shaderSky = up > 0 ? Color::Lerp(fog, top, rise) : Color::Lerp(fog, fog * 0.6f, -up * 3);
        const Color wanted =
            up > 0 ? Color::Lerp(horizon, zenith, std::pow(up, 0.45f)) : Color::Lerp(horizon, horizon * 0.8f, -up * 3);
        // Wanted 0.4 over 0.5 stores 0.5, as 0.5 * 0.5 * 1.6 = 0.4. The 0.02 floor keeps a black
        // channel from dividing by zero.
        auto ratio = [](float w, float have) { return Mathf::Clamp01(w / (1.6f * std::max(have, 0.02f))); };
        const Color c{ratio(wanted.r, shaderSky.r), ratio(wanted.g, shaderSky.g), ratio(wanted.b, shaderSky.b), 1};
        pixels.insert(pixels.end(), 4, c.ToBytes());
    }
    auto tex = Texture::FromPixels(4, kRows, std::move(pixels));
    tex->wrapMode = WrapMode::Clamp;
    tex->mipmaps = false;
    return tex;
}

}  // namespace bc
