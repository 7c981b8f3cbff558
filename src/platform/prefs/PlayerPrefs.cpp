/*
 * Forwards each preference call to whichever store Current() picks at that moment: the one last
 * passed to Bind, or a fallback made on first use.
 */
#include "platform/prefs/PlayerPrefs.h"

namespace bc::PlayerPrefs {
namespace {
PreferenceStore* g_bound = nullptr;

PreferenceStore& Unbound() {
    static const std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    return *store;
}
}  // namespace

// Swaps only the pointer: values set in one store do not move to the next, and the old store is
// neither flushed nor deleted.
void Bind(PreferenceStore* store) { g_bound = store; }
PreferenceStore& Current() { return g_bound != nullptr ? *g_bound : Unbound(); }

int GetInt(std::string_view key) { return Current().GetInt(key); }
float GetFloat(std::string_view key) { return Current().GetFloat(key); }
const std::string& GetString(std::string_view key) { return Current().GetString(key); }
void SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
void SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
void SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
bool HasKey(std::string_view key) { return Current().HasKey(key); }

}  // namespace bc::PlayerPrefs
