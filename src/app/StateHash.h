#pragma once
// A fingerprint of a run's state: every rigid body's pose and velocity, the
// level countdown, the time scale and every stored value. Two runs with the
// same seed, script and frame length must give the same fingerprint after
// every command; a difference says where determinism was lost.
#include <cstdint>
#include <string>
#include <string_view>

namespace bc {

class Engine;
class PreferenceStore;

// 64-bit FNV-1a over bytes; floats go in as their bit patterns, so -0 and 0
// (or two NaNs) differ as they would in a replay.
class Fnv1a {
public:
    void Bytes(const void* data, std::size_t size);
    void U32(std::uint32_t v) { Bytes(&v, sizeof v); }
    void Float(float v);
    // With its length first, so "ab"+"c" and "a"+"bc" differ.
    void String(std::string_view s);
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

std::uint64_t StateHash(Engine& engine, const PreferenceStore& store);
// Sixteen lower-case hex digits.
std::string HashHex(std::uint64_t hash);

}  // namespace bc
