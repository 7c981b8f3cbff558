/*
 * Draws a small level in a 640x360 window and judges the picture by colour averages and pixel
 * counts, not by an exact image. The fixture attaches the window to the engine as a module, the
 * test fills the active scene, and one frame draws it. The result travels through a PNG on disk
 * and back into pixels. RenderSettings is shared state, so it is reset both before and after.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/GameWindow.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bc {
namespace {

struct Average {
    double r = 0, g = 0, b = 0;
};

// Averages each channel, in 0..255 units, over rows y0..y1-1 and columns x0..x1-1. The area must
// not be empty, or the division by n is by zero.
Average Mean(const std::vector<Color32>& px, int w, int y0, int y1, int x0, int x1) {
    Average a;
    double n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Color32 c = px[std::size_t(y * w + x)];
            a.r += c.r, a.g += c.g, a.b += c.b, n += 1;
        }
    a.r /= n, a.g /= n, a.b /= n;
    return a;
}

// Opens a real window (or the offscreen EGL one) and draws a small level.
class RenderWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        RenderSettings::Reset();
        const bool display = std::getenv("DISPLAY") || std::getenv("SDL_VIDEODRIVER");
        window = GameWindow::Open({640, 360, false, !display, "test"});
        // The skip returns from SetUp before the null window is used. TearDown still runs, which
        // is why it tests the pointer again.
        if (!window) GTEST_SKIP() << "no GL context here (run under xvfb-run or SDL_VIDEODRIVER=offscreen)";
        engine.AddModule(*window);
    }
    void TearDown() override {
        // Detached before the reset, because the engine is still alive when the window goes.
        if (window) engine.RemoveModule(*window);
        window.reset();
        RenderSettings::Reset();
    }

    std::string Shot(const char* name) {
        const std::string path = (std::filesystem::temp_directory_path() / name).string();
        std::string error;
        // ASSERT macros cannot be used in a function that returns a value, so a failed save is
        // recorded here and the path is still returned.
        EXPECT_TRUE(window->SaveScreenshot(path, 1, &error)) << error;
        return path;
    }

    Engine engine;
    std::unique_ptr<GameWindow> window;
};

TEST_F(RenderWindowTest, SkyAboveGroundAndTextInItsRect) {
    Scene& scene = engine.activeScene();
    GameObject& cam = scene.CreateObject("Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    cam.transform().SetPosition({0, 2, -10});
    GameObject& sun = scene.CreateObject("Sun");
    sun.AddComponent<Light>();
    sun.transform().SetEulerAngles({50, 30, 0});
    RenderSettings::skybox = Material::Create(ShaderKind::Sky, {0.3f, 0.55f, 1.0f, 1});
    GameObject& ground = scene.CreateObject("Ground");
    ground.AddComponent<MeshFilter>().mesh = Mesh::Plane(400, 400);
    ground.AddComponent<MeshRenderer>().SetMaterial(Material::Create(ShaderKind::Lit, {0.35f, 0.55f, 0.2f, 1}));

    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    GameObject& label = scene.CreateObject("Label", &canvas.transform());
    auto& rt = label.AddComponent<RectTransform>();
    // Anchor and pivot both sit at the top left with y pointing up, so {20, -20} means 20 right
    // and 20 down.
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.pivot = {0, 1};
    rt.anchoredPosition = {20, -20};
    rt.sizeDelta = {400, 60};
    auto& text = label.AddComponent<Text>();
    text.text = "Backcountry 123";
    text.fontSize = 40;
    text.color = {1, 0.1f, 0.1f, 1};

    engine.Frame(1.0f / 60);
    const std::string path = Shot("bc_render_scene.png");
    int w = 0, h = 0;
    std::vector<Color32> px;
    std::string error;
    ASSERT_TRUE(PngFile::Read(path, w, h, px, &error)) << error;
    ASSERT_EQ(w, window->width());
    ASSERT_EQ(h, window->height());

    // PNG rows run top first: the sky is blue-dominant up top, the ground green below.
    const Average top = Mean(px, w, h / 10 + 40, h / 3, w / 2, w - 10);
    // Rows 270 to 357 here. The sky sample takes rows 76 to 119 and columns 320 to 629, clear of
    // the label.
    const Average bottom = Mean(px, w, h * 3 / 4, h - 2, 0, w);
    EXPECT_GT(top.b, top.g);
    EXPECT_GT(bottom.g, bottom.b);
    // Compares the two areas with each other, since a nearly uniform picture with slight tints
    // could pass the checks above.
    EXPECT_GT(std::abs(top.b - bottom.b) + std::abs(top.g - bottom.g), 40.0);

    // The label's rect (reference 20..420 x 20..80 from the top, scaled to
    // this 640x360 window by 0.5) holds strongly red text pixels.
    int red = 0;
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 210; ++x) {
            const Color32 c = px[std::size_t(y * w + x)];
            if (c.r > 180 && c.g < 90 && c.b < 90) ++red;
        }
    EXPECT_GT(red, 100);
    int redOutside = 0;
    // Starts 20 rows below the label's bottom edge and stops at mid-height, row 179.
    for (int y = 60; y < h / 2; ++y)
        for (int x = 0; x < w; ++x) {
            const Color32 c = px[std::size_t(y * w + x)];
            if (c.r > 180 && c.g < 90 && c.b < 90) ++redOutside;
        }
    EXPECT_EQ(redOutside, 0);
}

}  // namespace
}  // namespace bc
