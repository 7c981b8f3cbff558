/*
 * Turns a 64-bit state into repeatable random integers and floats. Every draw steps the state
 * through NextU32, so results depend on the seed and on the number of earlier draws. Integer
 * ranges may redraw, and an empty one draws nothing.
 */
#include "platform/core/Random.h"

namespace bc {

// PCG32: small, fast and the same on every platform, unlike the standard
// library's distributions.
void RandomSource::Seed(std::uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the state to run through its full period; seed 5 gives 11.
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += seed;
    NextU32();
}

std::uint32_t RandomSource::NextU32() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined when rot is 0, into 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t r;
    // With span 6, limit is 4294967292, so the top four draws are retried.
    do r = NextU32();
    while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

std::int64_t RandomSource::Range64(std::int64_t minInclusive, std::int64_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = std::uint64_t(maxExclusive) - std::uint64_t(minInclusive);
    // Values below 2^64 mod span would come up once more often than the rest.
    const std::uint64_t threshold = (0 - span) % span;
    std::uint64_t r;
    do r = (std::uint64_t(NextU32()) << 32) | NextU32();
    while (r < threshold);
    return std::int64_t(std::uint64_t(minInclusive) + r % span);
}

// 24 bits fit a float exactly; both 0 and 1 can occur.
float RandomSource::Value() { return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1); }

float RandomSource::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

namespace Random {
RandomSource& Source() {
    // One sequence shared by all callers, seeded with 1 until InitState.
    static RandomSource source(1);
    return source;
}
void InitState(std::uint64_t seed) { Source().Seed(seed); }
}  // namespace Random

}  // namespace bc
