/*
 * Each press of F5 leaves full screen for a fixed-size window, or enters it, going by the screen's
 * current mode.
 */
#include "progress/FullScreenOption.h"

#include "platform/core/Screen.h"
#include "platform/input/Input.h"

namespace bc {

void FullScreenOption::Update() {
    if (Input::GetKeyDown(KeyCode::F5)) Toggle();
}

void FullScreenOption::Toggle() {
    if (Screen::fullScreen()) Screen::SetResolution(kWindowWidth, kWindowHeight, false);
    else Screen::SetFullScreen(true);
}

}  // namespace bc
