#pragma once
// Screenshot requests waiting for the window's next render.
#include <string>
#include <vector>

namespace bc::ScreenCaptureQueue {

struct Request {
    std::string path;
    int superSize = 1;
};
std::vector<Request>& pending();
bool& windowOpen();

}  // namespace bc::ScreenCaptureQueue
