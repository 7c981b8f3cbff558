#include "platform/core/ValueNoise.h"

#include <cmath>

#include "platform/core/Random.h"

namespace bc {

ValueNoise::ValueNoise(std::uint64_t seed) {
    // Run the seed through the game's random source so nearby seeds still
    // give unrelated land.
    RandomSource r(seed);
    seed_ = (std::uint64_t(r.NextU32()) << 32) | r.NextU32();
}

float ValueNoise::Lattice(int x, int z) const {
    std::uint64_t h = seed_ ^ (std::uint64_t(std::uint32_t(x)) * 0x9E3779B97F4A7C15ull) ^
        (std::uint64_t(std::uint32_t(z)) * 0xC2B2AE3D27D4EB4Full);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return float(h >> 40) / float(1u << 24) * 2 - 1;
}

// Lattice values blended with a quintic fade; a period of 0 never wraps.
float ValueNoise::Blend(float x, float z, int period) const {
    const float fx = std::floor(x), fz = std::floor(z);
    const int ix = int(fx), iz = int(fz);
    auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    auto wrap = [period](int i) { return period > 0 ? ((i % period) + period) % period : i; };
    const float tx = fade(x - fx), tz = fade(z - fz);
    const int x0 = wrap(ix), x1 = wrap(ix + 1), z0 = wrap(iz), z1 = wrap(iz + 1);
    const float a = Lattice(x0, z0), b = Lattice(x1, z0);
    const float c = Lattice(x0, z1), d = Lattice(x1, z1);
    const float ab = a + (b - a) * tx, cd = c + (d - c) * tx;
    return ab + (cd - ab) * tz;
}

float ValueNoise::At(float x, float z) const { return Blend(x, z, 0); }

float ValueNoise::AtTiled(float x, float z, int period) const { return Blend(x, z, period > 0 ? period : 1); }

float ValueNoise::Fractal(float x, float z, int octaves, float gain) const {
    float sum = 0, weight = 1, total = 0, scale = 1;
    for (int o = 0; o < octaves; ++o) {
        // Each octave is shifted so lattice points do not line up.
        sum += At(x * scale + float(o) * 17.31f, z * scale - float(o) * 9.73f) * weight;
        total += weight;
        weight *= gain;
        scale *= 2.03f;
    }
    return total > 0 ? sum / total : 0;
}

}  // namespace bc
