#pragma once
// The texts the UI puts on the screen, for checks of what a screenshot
// shows (no account identifier may ever be among them). While recording,
// every text drawn (the retained UI's labels, the dropdown's rows and the
// immediate-mode GUI's captions) is kept once; otherwise noting costs a
// test of one flag, so a frame never allocates for it.
#include <string>
#include <string_view>
#include <vector>

namespace bc::DrawnTexts {

// Starts a recording afresh.
void Start();
void Stop();
bool recording();
void Note(std::string_view text);
// Every distinct non-empty text drawn since Start, in the order first drawn.
const std::vector<std::string>& Seen();

}  // namespace bc::DrawnTexts
