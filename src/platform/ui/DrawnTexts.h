#pragma once
// The texts the UI puts on the screen, for checks of what a screenshot
// shows (no account identifier may ever be among them). While recording,
// every text drawn (the retained UI's labels, the dropdown's rows and the
// immediate-mode GUI's captions) is kept once; otherwise noting costs a
// test of one flag, so a frame never allocates for it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Rect.h"

namespace bc::DrawnTexts {

// Starts a recording afresh.
void Start();
void Stop();
bool recording();
void Note(std::string_view text);
// Every distinct non-empty text drawn since Start, in the order first drawn.
const std::vector<std::string>& Seen();

// The retained UI's last frame in draw order, for checks that nothing is
// drawn over a text unless a picture covers it first: each label with the
// box its glyphs take (screen pixels), each picture with its box and
// opacity (`text` empty).
struct Drawn {
    std::string text;
    Rect box;
    float alpha = 1;
};
// Each frame drawn while recording starts the list afresh.
void FrameStarted();
void NoteLabel(std::string_view text, const Rect& glyphs);
void NotePicture(const Rect& box, float alpha);
const std::vector<Drawn>& LastFrame();

}  // namespace bc::DrawnTexts
