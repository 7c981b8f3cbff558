/*
 * Collects distinct texts while a flag is set; Stop only clears the flag, so the list stays
 * readable until the next Start.
 */
#include "platform/ui/DrawnTexts.h"

#include <algorithm>

namespace bc::DrawnTexts {
namespace {

bool g_recording = false;
std::vector<std::string> g_seen;

}  // namespace

void Start() {
    g_seen.clear();
    g_recording = true;
}

void Stop() { g_recording = false; }
bool recording() { return g_recording; }

void Note(std::string_view text) {
    if (!g_recording || text.empty()) return;
    // Compares views, so a string is built only for a new text.
    if (std::find(g_seen.begin(), g_seen.end(), text) == g_seen.end()) g_seen.emplace_back(text);
}

const std::vector<std::string>& Seen() { return g_seen; }

}  // namespace bc::DrawnTexts
