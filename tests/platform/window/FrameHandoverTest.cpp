#include "platform/window/FrameHandover.h"

#include <gtest/gtest.h>

namespace bc {
namespace {

// Software renderers fill a frame's pixels only when it is handed over, so
// their frames are shown one late; a GPU's driver keeps its own frame in
// flight, and one more would only add to what the player waits for.
TEST(FrameHandover, OnlySoftwareRenderersShowTheirFramesOneLate) {
    struct Case {
        const char* glRenderer;
        bool late;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(PresentsAFrameLate(c.glRenderer), c.late) << c.glRenderer;
}

}  // namespace
}  // namespace bc
