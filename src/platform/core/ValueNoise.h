#pragma once
// Smooth seeded value noise: the same seed always gives the same hills and
// the same mottled textures, on any machine.
#include <cstdint>

namespace bc {

class ValueNoise {
public:
    explicit ValueNoise(std::uint64_t seed);
    // In [-1, 1], smooth, with features about one unit across.
    float At(float x, float z) const;
    // As At, but repeating every `period` units in x and z, so a texture
    // painted from it tiles without a seam.
    float AtTiled(float x, float z, int period) const;
    // Octaves of At at doubling frequency; each octave's weight is the
    // previous one's times `gain` (rougher land with a larger gain). Roughly
    // in [-1, 1].
    float Fractal(float x, float z, int octaves, float gain) const;

private:
    float Lattice(int x, int z) const;
    float Blend(float x, float z, int period) const;
    std::uint64_t seed_;
};

}  // namespace bc
