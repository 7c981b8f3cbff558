#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneRegistry.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TerrainData.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/GameWindow.h"
#include "support/TestWindow.h"

namespace bc {
namespace {

struct Average {
    double r = 0, g = 0, b = 0;
};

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
        window = test::OpenTestWindow();
        if (!window) GTEST_SKIP() << "no GL context here (run under xvfb-run or SDL_VIDEODRIVER=offscreen)";
        engine.AddModule(*window);
    }
    void TearDown() override {
        if (window) engine.RemoveModule(*window);
        window.reset();
        RenderSettings::Reset();
    }

    std::string Shot(const char* name) {
        const std::string path = (std::filesystem::temp_directory_path() / name).string();
        std::string error;
        EXPECT_TRUE(window->SaveScreenshot(path, 1, &error)) << error;
        return path;
    }

    // A sunlit ground under a blue sky, seen from 2 m up, and a red label
    // 400 x 60 reference pixels at the top left.
    void BuildSkyGroundAndLabel() {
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
        rt.anchorMin = rt.anchorMax = {0, 1};
        rt.pivot = {0, 1};
        rt.anchoredPosition = {20, -20};
        rt.sizeDelta = {400, 60};
        auto& text = label.AddComponent<Text>();
        text.text = "Backcountry 123";
        text.fontSize = 40;
        text.color = {1, 0.1f, 0.1f, 1};
    }

    Engine engine;
    std::unique_ptr<GameWindow> window;
};

TEST_F(RenderWindowTest, SkyAboveGroundAndTextInItsRect) {
    BuildSkyGroundAndLabel();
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
    const Average bottom = Mean(px, w, h * 3 / 4, h - 2, 0, w);
    EXPECT_GT(top.b, top.g);
    EXPECT_GT(bottom.g, bottom.b);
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
    for (int y = 60; y < h / 2; ++y)
        for (int x = 0; x < w; ++x) {
            const Color32 c = px[std::size_t(y * w + x)];
            if (c.r > 180 && c.g < 90 && c.b < 90) ++redOutside;
        }
    EXPECT_EQ(redOutside, 0);
}

TEST_F(RenderWindowTest, SunDiscSitsWhereTheSunIsAndGlowsOnlyNearIt) {
    Scene& scene = engine.activeScene();
    GameObject& sun = scene.CreateObject("Sun");
    sun.AddComponent<Light>();
    sun.transform().SetEulerAngles({20, 40, 0});
    const Vector3 towardsSun = -sun.transform().forward();
    GameObject& cam = scene.CreateObject("Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    // The sun a little right of the middle of the picture.
    cam.transform().SetRotation(Quaternion::LookRotation(towardsSun) * Quaternion::Euler(0, -8, 0));
    RenderSettings::skybox = Material::Create(ShaderKind::Sky, {0.3f, 0.55f, 1.0f, 1});

    engine.Frame(1.0f / 60);
    int w = 0, h = 0;
    std::vector<Color32> px;
    std::string error;
    ASSERT_TRUE(PngFile::Read(Shot("bc_render_sun.png"), w, h, px, &error)) << error;
    // The near-white pixels make one small disc, right of the centre.
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color32 c = px[std::size_t(y * w + x)];
            if (c.r + c.g + c.b > 3 * 245) sx += x, sy += y, n += 1;
        }
    ASSERT_GT(n, 20.0);
    EXPECT_LT(n, w * h / 50.0);
    EXPECT_GT(sx / n, w / 2 + 10);
    EXPECT_NEAR(sy / n, h / 2, 6);
    // A small disc: a third of the way across the picture the sky is its
    // own colour, blue over red.
    const Average away = Mean(px, w, h / 2 - 5, h / 2 + 5, 10, 30);
    EXPECT_GT(away.b, away.r + 20);
    EXPECT_LT(away.r + away.g + away.b, 3 * 235.0);
}

TEST_F(RenderWindowTest, LowestQualityLightsTheGroundAsTheOthersDo) {
    Scene& scene = engine.activeScene();
    GameObject& cam = scene.CreateObject("Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    cam.transform().SetPosition({0, 3, -10});
    cam.transform().SetEulerAngles({25, 0, 0});
    GameObject& sun = scene.CreateObject("Sun");
    sun.AddComponent<Light>();
    sun.transform().SetEulerAngles({50, 30, 0});
    GameObject& ground = scene.CreateObject("Ground");
    ground.AddComponent<MeshFilter>().mesh = Mesh::Plane(400, 400, 8);
    ground.AddComponent<MeshRenderer>().SetMaterial(Material::Create(ShaderKind::Lit, {0.35f, 0.55f, 0.2f, 1}));

    const int before = QualitySettings::GetQualityLevel();
    auto groundAt = [&](int quality, const char* name) {
        QualitySettings::SetQualityLevel(quality);
        engine.Frame(1.0f / 60);
        int w = 0, h = 0;
        std::vector<Color32> px;
        std::string error;
        EXPECT_TRUE(PngFile::Read(Shot(name), w, h, px, &error)) << error;
        return px.empty() ? Average{} : Mean(px, w, h * 2 / 3, h - 2, 0, w);
    };
    ASSERT_TRUE(QualitySettings::Level(0).vertexLighting);
    ASSERT_FALSE(QualitySettings::Level(3).vertexLighting);
    const Average perVertex = groundAt(0, "bc_render_light_q0.png"), perPixel = groundAt(3, "bc_render_light_q3.png");
    QualitySettings::SetQualityLevel(before);
    EXPECT_GT(perPixel.g, 60.0);  // lit, not black
    EXPECT_NEAR(perVertex.r, perPixel.r, 4.0);
    EXPECT_NEAR(perVertex.g, perPixel.g, 4.0);
    EXPECT_NEAR(perVertex.b, perPixel.b, 4.0);
}

// The lowest level draws the world at half size and scales it up; the HUD
// is drawn over it at full size, so text stays as sharp as at any level.
TEST_F(RenderWindowTest, LowestQualityScalesTheWorldUpButKeepsTheHudSharp) {
    BuildSkyGroundAndLabel();

    struct Look {
        Average sky, ground;
        int redText = 0;
    };
    const int before = QualitySettings::GetQualityLevel();
    auto lookAt = [&](int quality, const char* name) {
        QualitySettings::SetQualityLevel(quality);
        engine.Frame(1.0f / 60);
        int w = 0, h = 0;
        std::vector<Color32> px;
        std::string error;
        Look look;
        EXPECT_TRUE(PngFile::Read(Shot(name), w, h, px, &error)) << error;
        EXPECT_EQ(w, window->width());
        if (px.empty()) return look;
        look.sky = Mean(px, w, h / 10 + 40, h / 3, w / 2, w - 10);
        look.ground = Mean(px, w, h * 3 / 4, h - 2, 0, w);
        for (int y = 10; y < 40; ++y)
            for (int x = 10; x < 210; ++x) {
                const Color32 c = px[std::size_t(y * w + x)];
                if (c.r > 180 && c.g < 90 && c.b < 90) ++look.redText;
            }
        return look;
    };
    ASSERT_LT(QualitySettings::Level(0).renderScale, 1.0f);
    ASSERT_EQ(QualitySettings::Level(3).renderScale, 1.0f);
    const Look scaled = lookAt(0, "bc_render_scale_q0.png"), full = lookAt(3, "bc_render_scale_q3.png");
    QualitySettings::SetQualityLevel(before);
    EXPECT_GT(scaled.sky.b, scaled.sky.g);  // the world fills the window, sky above
    EXPECT_GT(scaled.ground.g, scaled.ground.b);
    EXPECT_NEAR(scaled.sky.b, full.sky.b, 6.0);
    EXPECT_NEAR(scaled.ground.g, full.ground.g, 6.0);
    EXPECT_GT(full.redText, 100);
    EXPECT_NEAR(scaled.redText, full.redText, full.redText / 20 + 2);  // as many crisp text pixels
}

// Whatever is in the scene goes to the GPU on the first frame, also what is
// out of view and the ground's coarser chunks: uploading them as the car
// drives up to them would be a hitch and heap work mid-drive.
TEST_F(RenderWindowTest, FirstFrameUploadsWhatIsNotYetInView) {
    BuildSkyGroundAndLabel();
    Scene& scene = engine.activeScene();
    GameObject& behind = scene.CreateObject("Behind");
    behind.transform().SetPosition({0, 2, -40});  // the camera looks along +z from z = -10
    behind.AddComponent<MeshFilter>().mesh = Mesh::Sphere(1, 12);
    behind.AddComponent<MeshRenderer>().SetMaterial(Material::Create(ShaderKind::Lit, {1, 0, 0, 1}));
    GameObject& hills = scene.CreateObject("Hills");
    hills.transform().SetPosition({-300, 0, 200});
    TerrainData data;
    data.width = data.depth = 65;
    data.cellSize = 4;
    data.heights.assign(std::size_t(65 * 65), 0.0f);
    TerrainRenderer& terrain = hills.AddComponent<TerrainRenderer>();
    terrain.material = Material::Create(ShaderKind::Lit, {0.4f, 0.5f, 0.3f, 1});
    ASSERT_TRUE(terrain.SetTerrain(data));
    engine.Frame(1.0f / 60);

    EXPECT_TRUE(behind.GetComponent<MeshFilter>()->mesh->gpu);
    ASSERT_FALSE(terrain.chunks().empty());
    for (const TerrainRenderer::Chunk& chunk : terrain.chunks())
        for (const auto& lod : chunk.lods) EXPECT_TRUE(lod && lod->gpu);
}

// Pixels of one row that are neither dark nor bright: a sharp edge has
// none, an edge scaled up from a smaller image a band of them.
int SoftPixels(const std::vector<Color32>& px, int w, int y, int x0, int x1) {
    int soft = 0;
    for (int x = x0; x < x1; ++x) {
        const Color32 c = px[std::size_t(y * w + x)];
        if (c.r > 40 && c.r < 215) ++soft;
    }
    return soft;
}

// When frames run late the world is drawn smaller and scaled up; the HUD is
// still drawn at the window's full size over it, as sharp as ever.
TEST_F(RenderWindowTest, ScaledDownWorldUnderAFullSizeHud) {
    Scene& scene = engine.activeScene();
    GameObject& cam = scene.CreateObject("Camera");
    cam.SetTag("MainCamera");
    Camera& camera = cam.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color::black();
    // A white wall filling the left half of the view: its edge runs down
    // the middle of the window.
    GameObject& wall = scene.CreateObject("Wall");
    wall.transform().SetPosition({-5, 0, 5});
    wall.AddComponent<MeshFilter>().mesh = Mesh::Quad(10, 10);
    wall.AddComponent<MeshRenderer>().SetMaterial(Material::Create(ShaderKind::Unlit, Color::white()));
    // A white HUD bar on the right, 40 x 400 reference pixels.
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    GameObject& bar = scene.CreateObject("Bar", &canvas.transform());
    auto& rt = bar.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = {1000, 160};
    rt.sizeDelta = {40, 400};
    bar.AddComponent<Image>().color = Color::white();

    const int before = QualitySettings::GetQualityLevel();
    QualitySettings::SetQualityLevel(3);
    struct Edges {
        int world = 0, hud = 0;
    };
    auto edgesAt = [&](float scale, const char* name) {
        window->renderer().PinWorldScale(scale);
        engine.Frame(1.0f / 60);
        EXPECT_FLOAT_EQ(window->renderer().worldScale(), scale);
        int w = 0, h = 0;
        std::vector<Color32> px;
        std::string error;
        Edges e;
        EXPECT_TRUE(PngFile::Read(Shot(name), w, h, px, &error)) << error;
        if (px.empty()) return e;
        EXPECT_EQ(w, window->width());
        for (int y = h / 2 - 10; y < h / 2 + 10; ++y) {
            e.world += SoftPixels(px, w, y, w / 2 - 20, w / 2 + 20);
            e.hud += SoftPixels(px, w, y, w * 1000 / 1280 - 20, w * 1040 / 1280 + 20);
        }
        return e;
    };
    const Edges full = edgesAt(1.0f, "bc_render_dyn_full.png"), quarter = edgesAt(0.25f, "bc_render_dyn_quarter.png");
    window->renderer().PinWorldScale(0);
    QualitySettings::SetQualityLevel(before);
    EXPECT_LE(full.world, 20);  // at most one soft pixel a row at full size
    EXPECT_GE(quarter.world, 40);  // a band of them scaled up from a quarter
    EXPECT_EQ(full.hud, 0);
    EXPECT_EQ(quarter.hud, 0);  // the HUD bar's edges stay sharp
}

// A scale the last scene needed (a slow menu) does not carry into the next
// one: a level starts at the top of the quality level's range. Scaling up
// costs a share of the frame of its own, so a level held below full size
// might never find the room to climb back.
TEST_F(RenderWindowTest, ANewSceneStartsAtTheTopOfTheQualityLevelsRange) {
    SceneRegistry::Add("ScaleTestLevel", [](Scene& s) { s.CreateObject("Camera").AddComponent<Camera>(); });
    const int before = QualitySettings::GetQualityLevel();
    QualitySettings::SetQualityLevel(3);
    GlRenderer& renderer = window->renderer();
    for (int i = 0; i < 200; ++i) {  // frames far too slow for 60 fps, and mostly pixels
        const double scale = renderer.worldScale();
        renderer.FrameFinished(4 + 40 * scale * scale, 1000.0 / 60);
    }
    const float lowered = renderer.worldScale();
    ASSERT_TRUE(engine.LoadScene("ScaleTestLevel"));
    engine.Frame(1.0f / 60);
    const float afresh = renderer.worldScale();
    QualitySettings::SetQualityLevel(before);
    EXPECT_LT(lowered, 0.9f);
    EXPECT_FLOAT_EQ(afresh, 1.0f);
}

// Frames late at full size, the copy up eating the first step down's gain,
// the pixels paying lower down until the game's own work is all that is
// left: the world comes down to the size that holds the rate as nearly as
// any does, within each quality level's own range, and the higher level is
// not the quicker.
TEST_F(RenderWindowTest, TheWorldComesDownToTheSizeThatHoldsTheRateWithinTheQualityLevelsRange) {
    const int before = QualitySettings::GetQualityLevel();
    GlRenderer& renderer = window->renderer();
    auto cost = [](double s) { return std::max(14.0, 3 + 40 * s * s) + (s < 1 ? 2.0 : 0.0); };
    struct Case {
        int quality;
        float lowest, highest;
    };
    const Case cases[] = {{3, 0.4f, 0.6f}, {5, 0.6f, 0.65f}};
    double lowerMs = 0;  // the lower level's settled frame time
    for (const Case& c : cases) {
        QualitySettings::SetQualityLevel(c.quality);
        renderer.StartWorldScaleAfresh();
        for (int i = 0; i < 900; ++i) renderer.FrameFinished(cost(renderer.worldScale()), 1000.0 / 60);
        const float settled = renderer.worldScale();
        EXPECT_GE(settled, c.lowest) << "quality " << c.quality;
        EXPECT_LE(settled, c.highest) << "quality " << c.quality;
        EXPECT_GE(cost(settled), lowerMs) << "quality " << c.quality;
        lowerMs = cost(settled);
    }
    QualitySettings::SetQualityLevel(before);
}

// Behind the pause and result screens the world crawls: the blurred view is
// made once and shown again while the camera holds still, and made anew
// when the camera moves, the blur comes back or the size changes.
TEST_F(RenderWindowTest, BlurredViewIsMadeAgainOnlyWhenItWouldShow) {
    BuildSkyGroundAndLabel();
    GameObject* cam = engine.activeScene().Find("Camera");
    ASSERT_NE(cam, nullptr);
    BlurEffect& blur = cam->AddComponent<BlurEffect>();
    const GlRenderer& renderer = window->renderer();
    auto made = [&] { return renderer.counts().blursMade; };
    auto reused = [&] { return renderer.counts().blursReused; };

    const unsigned made0 = made(), reused0 = reused();
    for (int i = 0; i < 5; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(made() - made0, 1u);
    EXPECT_EQ(reused() - reused0, 4u);
    // What is shown again is the blurred world, sky above ground.
    int w = 0, h = 0;
    std::vector<Color32> px;
    std::string error;
    ASSERT_TRUE(PngFile::Read(Shot("bc_render_blur_kept.png"), w, h, px, &error)) << error;
    const Average sky = Mean(px, w, h / 10 + 40, h / 3, w / 2, w - 10);
    const Average ground = Mean(px, w, h * 3 / 4, h - 2, 0, w);
    EXPECT_GT(sky.b, sky.g);
    EXPECT_GT(ground.g, ground.b);

    // The camera creeping a millimetre a frame is not seen through the blur.
    const unsigned made1 = made();
    for (int i = 0; i < 5; ++i) {
        cam->transform().SetPosition(cam->transform().position() + Vector3{0.001f, 0, 0});
        engine.Frame(1.0f / 60);
    }
    EXPECT_EQ(made(), made1);
    // A real move is.
    cam->transform().SetPosition(cam->transform().position() + Vector3{0.5f, 0, 0});
    engine.Frame(1.0f / 60);
    EXPECT_EQ(made(), made1 + 1);
    // The blur switched off and on again starts from a fresh view.
    blur.SetEnabled(false);
    engine.Frame(1.0f / 60);
    blur.SetEnabled(true);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(made(), made1 + 2);
    // A screenshot at twice the size is another size: made for it.
    const unsigned made2 = made();
    std::string shotError;
    EXPECT_TRUE(window->SaveScreenshot((std::filesystem::temp_directory_path() / "bc_render_blur_x2.png").string(), 2,
                                       &shotError))
        << shotError;
    EXPECT_EQ(made(), made2 + 1);
    // Half a second on, even a still view is made again (what crawls behind
    // the blur is not frozen).
    const unsigned made3 = made();
    for (int i = 0; i < 40; ++i) engine.Frame(1.0f / 60);
    EXPECT_GE(made(), made3 + 2);
    EXPECT_LE(made(), made3 + 3);
}

}  // namespace
}  // namespace bc
