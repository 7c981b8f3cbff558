/*
 * Makes repeatable smooth noise: lattice points hash to fixed values, At blends the four around a
 * position, and Fractal layers At at finer scales. The only state is the mixed seed set at
 * construction.
 */
#include "scenes/dressing/ValueNoise.h"

#include <cmath>

#include "platform/core/Random.h"

namespace bc::scenes {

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
    // The top 24 bits fit a float exactly and map to -1 up to just under 1.
    return float(h >> 40) / float(1u << 24) * 2 - 1;
}

float ValueNoise::At(float x, float z) const {
    // Floor, not a plain cast, so -0.5 falls in cell -1.
    const float fx = std::floor(x), fz = std::floor(z);
    const int ix = int(fx), iz = int(fz);
    // The curve is flat at 0 and 1, so no crease shows where cells meet.
    auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const float tx = fade(x - fx), tz = fade(z - fz);
    const float a = Lattice(ix, iz), b = Lattice(ix + 1, iz);
    const float c = Lattice(ix, iz + 1), d = Lattice(ix + 1, iz + 1);
    const float ab = a + (b - a) * tx, cd = c + (d - c) * tx;
    return ab + (cd - ab) * tz;
}

float ValueNoise::Fractal(float x, float z, int octaves, float gain) const {
    float sum = 0, weight = 1, total = 0, scale = 1;
    for (int o = 0; o < octaves; ++o) {
        // Each octave is shifted so lattice points do not line up.
        sum += At(x * scale + float(o) * 17.31f, z * scale - float(o) * 9.73f) * weight;
        total += weight;
        weight *= gain;
        scale *= 2.03f;
    }
    // Dividing by the summed weights keeps At's range for positive gains; zero octaves give 0.
    return total > 0 ? sum / total : 0;
}

}  // namespace bc::scenes
