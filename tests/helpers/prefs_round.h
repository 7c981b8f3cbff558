#pragma once
// What one round of tests/helpers/prefs_writer writes, shared with the test
// that checks it: every value is derived from the round counter, so a store
// mixing two rounds is caught.
#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace bc::test {

inline constexpr const char* kRoundKey = "Round";
inline constexpr int kRoundInts = 40;

inline std::string RoundKey(const char* stem, int i) { return stem + std::to_string(i); }
inline float RoundFloat(int round, int i) { return static_cast<float>(round) * 0.25f + static_cast<float>(i); }
// Long enough that a round spans several database pages.
inline std::string RoundText(int round) {
    return std::string(3000, static_cast<char>('a' + round % 26)) + std::to_string(round);
}

inline void WriteRound(PreferenceStore& store, int round) {
    store.SetInt(kRoundKey, round);
    for (int i = 0; i < kRoundInts; ++i) store.SetInt(RoundKey("Coins", i), round * 1000 + i);
    for (int i = 0; i < 4; ++i) store.SetFloat(RoundKey("BestTime", i), RoundFloat(round, i));
    store.SetString("Vehicle", RoundText(round));
}

// Empty when the store holds one whole round; else what is off.
inline std::string RoundMismatch(const PreferenceStore& store) {
    const int round = store.GetInt(kRoundKey);
    for (int i = 0; i < kRoundInts; ++i)
        if (store.GetInt(RoundKey("Coins", i)) != round * 1000 + i) return RoundKey("Coins", i);
    for (int i = 0; i < 4; ++i)
        if (store.GetFloat(RoundKey("BestTime", i)) != RoundFloat(round, i)) return RoundKey("BestTime", i);
    if (store.GetString("Vehicle") != RoundText(round)) return "Vehicle";
    return {};
}

}  // namespace bc::test
