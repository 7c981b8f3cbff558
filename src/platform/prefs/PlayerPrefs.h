#pragma once
// The preference calls game code makes. They go to the store the engine
// bound at start; with nothing bound (unit tests of game code) they go to a
// process-wide in-memory store. Main thread only.
#include <string>
#include <string_view>

#include "platform/prefs/PreferenceStore.h"

namespace bc::PlayerPrefs {

int GetInt(std::string_view key);
float GetFloat(std::string_view key);
// By reference so the hot path never copies; the reference stays valid as
// long as the store does and shows later sets of the key.
const std::string& GetString(std::string_view key);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);

// The engine binds the store it opened; nullptr goes back to the in-memory one.
// The bound store must outlive the binding.
void Bind(PreferenceStore* store);
PreferenceStore& Current();

}  // namespace bc::PlayerPrefs
