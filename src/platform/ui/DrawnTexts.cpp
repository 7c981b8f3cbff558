/*
 * Gathers drawn texts into two lists behind one flag: distinct texts kept until the next Start,
 * and a draw-ordered list that FrameStarted empties.
 */
#include "platform/ui/DrawnTexts.h"

#include <algorithm>

namespace bc::DrawnTexts {
namespace {

bool g_recording = false;
std::vector<std::string> g_seen;
std::vector<Drawn> g_frame;

}  // namespace

void Start() {
    g_seen.clear();
    g_frame.clear();
    g_recording = true;
}

// Leaves both lists filled, so they can be read after recording ends.
void Stop() { g_recording = false; }
bool recording() { return g_recording; }

void Note(std::string_view text) {
    if (!g_recording || text.empty()) return;
    if (std::find(g_seen.begin(), g_seen.end(), text) == g_seen.end()) g_seen.emplace_back(text);
}

const std::vector<std::string>& Seen() { return g_seen; }

void FrameStarted() {
    if (g_recording) g_frame.clear();
}

void NoteLabel(std::string_view text, const Rect& glyphs) {
    // Repeats stay, unlike in Note, and g_seen is not touched.
    if (g_recording && !text.empty()) g_frame.push_back({std::string(text), glyphs, 1});
}

void NotePicture(const Rect& box, float alpha) {
    if (g_recording) g_frame.push_back({{}, box, alpha});
}

// Refers to the live list, which the next recorded frame clears.
const std::vector<Drawn>& LastFrame() { return g_frame; }

}  // namespace bc::DrawnTexts
