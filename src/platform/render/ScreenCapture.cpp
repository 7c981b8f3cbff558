/*
 * Checks screenshot requests and queues them for the window; a true result means queued, not yet
 * saved.
 */
#include "platform/render/ScreenCapture.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/render/ScreenCaptureQueue.h"

namespace bc {

namespace ScreenCaptureQueue {
// A static inside the function is built on first use, so the queue is ready even for calls made
// during static initialisation.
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
    // An enlargement out of range still gives a picture: 0 becomes 1 and 12 becomes 8.
    if (superSize < 1 || superSize > kMaxSuperSize) {
        const int taken = superSize < 1 ? 1 : kMaxSuperSize;
        Log::Warning("ScreenCapture: an enlargement of " + std::to_string(superSize) + " is out of reach; " + path +
                     " is taken at " + std::to_string(taken) + "x");
        superSize = taken;
    }
    ScreenCaptureQueue::pending().push_back({path, superSize});
    return true;
}

}  // namespace bc
