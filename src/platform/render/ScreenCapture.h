#pragma once
// Screenshots. The request is served at the end of this frame's render by the
// open window; superSize > 1 renders that many times larger offscreen.
#include <string>

namespace bc::ScreenCapture {

// False (with a log line) when no window is open to take it.
bool CaptureScreenshot(const std::string& path, int superSize = 1);

}  // namespace bc::ScreenCapture
