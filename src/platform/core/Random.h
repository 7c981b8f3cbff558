#pragma once
// A seeded random source, so a headless run with the same seed and inputs is
// reproducible to the bit. The game draws from the process-wide one.
#include <cstdint>

namespace bc {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint32_t NextU32();
    // Uniform in [minInclusive, maxExclusive); min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // The same over 64 bits (two draws of 32).
    std::int64_t Range64(std::int64_t minInclusive, std::int64_t maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    float Value();

private:
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
};

namespace Random {
RandomSource& Source();
void InitState(std::uint64_t seed);
inline int Range(int minInclusive, int maxExclusive) { return Source().Range(minInclusive, maxExclusive); }
inline float Range(float minInclusive, float maxInclusive) { return Source().Range(minInclusive, maxInclusive); }
inline float value() { return Source().Value(); }
}  // namespace Random

}  // namespace bc
