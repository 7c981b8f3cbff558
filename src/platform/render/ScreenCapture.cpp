#include "platform/render/ScreenCapture.h"

#include "platform/core/Log.h"
#include "platform/render/ScreenCaptureQueue.h"

namespace bc {

namespace ScreenCaptureQueue {
std::vector<Request>& pending() {
    static std::vector<Request> requests;
    return requests;
}
bool& windowOpen() {
    static bool open = false;
    return open;
}
}  // namespace ScreenCaptureQueue

bool ScreenCapture::CaptureScreenshot(const std::string& path, int superSize) {
    if (!ScreenCaptureQueue::windowOpen()) {
        Log::Warning("ScreenCapture: no window is open, so " + path + " was not taken");
        return false;
    }
    if (path.empty()) {
        Log::Warning("ScreenCapture: empty path; screenshot skipped");
        return false;
    }
    ScreenCaptureQueue::pending().push_back({path, superSize < 1 ? 1 : superSize});
    return true;
}

}  // namespace bc
