/*
 * Follows sliding panels by their anchored positions: opening puts a panel off its side and eases
 * it to rest, closing eases it away, and a second round shows that the resting place is kept. The
 * expected positions are plain numbers for a canvas of 1280 by 720, so the fixture sets that
 * screen size before it builds the canvas.
 */
#include <gtest/gtest.h>

#include "menus/UI_SlideIn.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace bc {
namespace {

constexpr float kFrame = 1.0f / 60;

class UI_SlideInTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1280, 720);  // the canvas's own size: one reference pixel per pixel
        GameObject& canvas = engine.activeScene().CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        canvas_ = &canvas;
    }
    UI_SlideIn& Panel(SlideType type, Vector2 rest) {
        GameObject& panel = canvas_->CreateChild("Panel");
        panel.AddComponent<RectTransform>().anchoredPosition = rest;
        auto& slide = panel.AddComponent<UI_SlideIn>();
        slide.slideType = type;
        return slide;
    }
    Vector2 At(const UI_SlideIn& s) const { return s.gameObject().GetComponent<RectTransform>()->anchoredPosition; }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    GameObject* canvas_ = nullptr;
};

// The opening offset is the canvas size plus the resting coordinate: 720 + 50 = 770 vertically,
// 1280 + 100 = 1380 sideways.
struct SlideCase {
    SlideType type;
    Vector2 offScreen;  // where OpenWindow puts a panel resting at (100, 50)
    Vector2 closed;  // where CloseWindow sends it
};

TEST_F(UI_SlideInTest, OpensFromItsSideEasesToRestClosesAndOpensAgain) {
    const SlideCase cases[] = {
        {SlideType::FromBottom, {100, -770}, {100, 900}},
        {SlideType::FromTop, {100, 770}, {100, 900}},
        {SlideType::FromLeft, {-1380, 50}, {-1600, 50}},
        {SlideType::FromRight, {1380, 50}, {1600, 50}},
    };
    for (const SlideCase& c : cases) {
        SCOPED_TRACE(int(c.type));
        UI_SlideIn& slide = Panel(c.type, {100, 50});
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round == 0 ? "first opening" : "opened again after closing");
            // In the first round no frame has run since the panel was made, so the resting place
            // must be known without one.
            slide.OpenWindow();
            EXPECT_FLOAT_EQ(At(slide).x, c.offScreen.x);
            EXPECT_FLOAT_EQ(At(slide).y, c.offScreen.y);
            // Smooth-stepping 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, so a panel starting
            // at -1380 stands at -1148.75 after this frame.
            Run(1);
            // 0.25 smooth-stepped: 15.625 % of the way per frame.
            const Vector2 oneFrame = c.offScreen + (Vector2{100, 50} - c.offScreen) * 0.15625f;
            EXPECT_NEAR(At(slide).x, oneFrame.x, 0.01f);
            EXPECT_NEAR(At(slide).y, oneFrame.y, 0.01f);
            // Each frame leaves 0.84375 of the gap, which brings even 1480 pixels below a
            // thousandth of a pixel.
            Run(90);
            EXPECT_NEAR(At(slide).x, 100, 0.01f);
            EXPECT_NEAR(At(slide).y, 50, 0.01f);
            slide.CloseWindow();
            Run(90);
            EXPECT_NEAR(At(slide).x, c.closed.x, 0.01f) << "closed: off screen";
            EXPECT_NEAR(At(slide).y, c.closed.y, 0.01f);
        }
        EXPECT_FLOAT_EQ(slide.restPosition().x, 100);
        EXPECT_FLOAT_EQ(slide.restPosition().y, 50);
        GameObject::Destroy(slide.gameObject());
        Run(1);
    }
}

TEST_F(UI_SlideInTest, OffScreenIsMeasuredInTheCanvasPixels) {
    Screen::SetSize(2560, 1440);  // twice the reference: the canvas doubles, positions stay in its pixels
    // Measured in screen pixels, the start would be -(2560 + 100) = -2660 instead of -1380.
    UI_SlideIn& slide = Panel(SlideType::FromLeft, {100, 0});
    slide.OpenWindow();
    EXPECT_FLOAT_EQ(At(slide).x, -1380);
    Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace bc
