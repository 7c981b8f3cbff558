#pragma once
// Screenshots. The request is served at the end of this frame's render by the
// open window; superSize > 1 renders that many times larger offscreen.
#include <string>

namespace bc::ScreenCapture {

// The largest enlargement; beyond it (or below 1) the capture is taken at
// the nearest one, with a log line. One the GPU cannot hold fails with a log line.
inline constexpr int kMaxSuperSize = 8;

// False (with a log line) when no window is open to take it.
bool CaptureScreenshot(const std::string& path, int superSize = 1);

}  // namespace bc::ScreenCapture
