/*
 * Recognises a software renderer by looking for known names anywhere in the driver's string.
 */
#include "platform/window/FrameHandover.h"

namespace bc {

bool PresentsAFrameLate(std::string_view glRenderer) {
    for (std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer"})
        if (glRenderer.find(software) != std::string_view::npos) return true;
    return false;
}

}  // namespace bc
