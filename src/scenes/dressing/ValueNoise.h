#pragma once
// Smooth seeded noise for rolling land: the same seed always gives the same
// hills, on any machine.
#include <cstdint>

namespace bc::scenes {

class ValueNoise {
public:
    explicit ValueNoise(std::uint64_t seed);
    // In [-1, 1], smooth, with features about one unit across.
    float At(float x, float z) const;
    // Octaves of At at doubling frequency; each octave's weight is the
    // previous one's times `gain` (rougher land with a larger gain). Roughly
    // in [-1, 1].
    float Fractal(float x, float z, int octaves, float gain) const;

private:
    float Lattice(int x, int z) const;
    std::uint64_t seed_;
};

}  // namespace bc::scenes
