/*
 * Checks where UI rectangles land on screen and which object a pointer then reaches. The anchoring
 * tests compare resolved rectangles with hand-worked pixel values, first through ResolveRect alone
 * and then through a canvas with a layout group. The hit tests build small canvases from boxes and
 * ask RaycastUi what lies under a point, then send pointer events through EventSystem to see which
 * listeners run. Positions count from the bottom left with y upwards. Screen size is shared static
 * state, so the tests set it before they measure anything.
 */
#include <gtest/gtest.h>

#include "support/EngineTest.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycast.h"

namespace bc {
namespace {

// One row of the table: the first five vectors feed ResolveRect in reference pixels, and expected
// is the result in screen pixels. The name is printed on failure to tell which row broke.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;
};

// Parent is 1000x500 at (100, 50); scale 2 screen pixels per reference pixel.
TEST(UiAnchoring, ResolvesAnchorPivotAndOffsets) {
    const Rect parent{100, 50, 1000, 500};
    // Offsets and sizes are doubled by the scale, while anchors are fractions of the parent. For
    // the top-left row the anchor is (100, 550), the offset adds (20, -20), and a pivot at the top
    // puts the 100 pixel height below that point, so y is 530 - 100 = 430. Where the anchors
    // stretch, the size is added to the anchored span: 1000 - 2 * 20 = 960 wide.
    const AnchorCase cases[] = {
        {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {500, 250, 200, 100}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, {120, 430, 200, 100}},
        {"bottom-right, pivot at its corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 50}, {990, 60, 100, 100}},
        {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {120, 90, 960, 420}},
        {"stretch across the top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {100, 430, 1000, 120}},
        {"pivot shifts a sized box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {600, 300, 200, 100}},
    };
    for (const AnchorCase& c : cases) {
        const Rect r = ResolveRect(parent, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size, 2);
        EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.name;
        EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.name;
        EXPECT_FLOAT_EQ(r.height, c.expected.height) << c.name;
    }
}

TEST(UiAnchoring, CanvasScalesWithScreenAndLayoutPlacesChildren) {
    Engine engine;
    Screen::SetSize(2560, 1440);
    GameObject& root = engine.activeScene().CreateObject("Canvas");
    auto& canvas = root.AddComponent<Canvas>();
    root.AddComponent<RectTransform>();
    // At 2560x1440 both axes call for 2, so this value does not depend on how width and height are
    // weighted; the next check does, with sqrt(1 * 2).
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);
    // A 1280x1440 screen: width says 1, height says 2; halfway match on a log scale.
    EXPECT_NEAR(canvas.ScaleFor(1280, 1440), 1.41421f, 1e-4f);

    GameObject& row = engine.activeScene().CreateObject("Row", &root.transform());
    auto& rowRt = row.AddComponent<RectTransform>();
    rowRt.sizeDelta = {400, 100};  // centred: screen (880..1680, 620..820)
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    // Spacing and padding are in reference pixels too, so at scale 2 they become 20 and 40 screen
    // pixels in the checks below.
    layout.spacing = 10;
    layout.padding.left = 20;
    layout.childAlignment = TextAnchor::MiddleLeft;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 3; ++i) {
        GameObject& k = engine.activeScene().CreateObject("Kid", &row.transform());
        kids.push_back(&k.AddComponent<RectTransform>());
        kids.back()->sizeDelta = {50, 40};
    }
    kids[1]->gameObject().SetActive(false);  // inactive children take no slot
    const Rect a = kids[0]->worldRect(), c = kids[2]->worldRect();
    // The first child starts at the row's left edge plus the doubled padding. Its 40 unit height
    // is 80 pixels, centred on the row's middle at 720, hence a bottom edge of 680.
    EXPECT_FLOAT_EQ(a.x, 880 + 40);
    EXPECT_FLOAT_EQ(a.width, 100);
    EXPECT_FLOAT_EQ(a.y, 720 - 40);
    // Only one gap separates the first and third child. If the inactive one still held a slot, the
    // distance would be 20 + 100 + 20 = 140.
    EXPECT_FLOAT_EQ(c.x, a.xMax() + 20);
    // The size outlives this test's engine, so it is put back for whatever runs next in the same
    // process.
    Screen::SetSize(1280, 720);
}

// A canvas with a few buttons; 1280x720 screen so reference = screen pixels.
class UiHitTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1280, 720);
    }

    GameObject& MakeCanvas(const char* name, int order) {
        GameObject& o = engine.activeScene().CreateObject(name);
        o.AddComponent<Canvas>().sortingOrder = order;
        o.AddComponent<RectTransform>();
        return o;
    }
    // Anchors and pivot all sit at the parent's bottom left corner, so r is an offset from that
    // corner and a plain size, also for boxes nested in boxes. The Image gives the box a graphic
    // for the raycast to hit.
    GameObject& MakeBox(GameObject& parent, const char* name, Rect r) {
        GameObject& o = engine.activeScene().CreateObject(name, &parent.transform());
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.anchoredPosition = {r.x, r.y};
        rt.sizeDelta = {r.width, r.height};
        o.AddComponent<Image>();
        return o;
    }
    // Gives the graphic that was hit, which can differ from the handlerObject that would receive
    // the click.
    GameObject* HitAt(Vector2 p) { return RaycastUi(p).object; }
};

TEST_F(UiHitTest, TopmostCanvasAndLaterSiblingWin) {
    GameObject& low = MakeCanvas("Low", 0);
    GameObject& high = MakeCanvas("High", 5);
    GameObject& under = MakeBox(low, "Under", {100, 100, 200, 200});
    GameObject& first = MakeBox(high, "First", {150, 150, 100, 100});
    GameObject& second = MakeBox(high, "Second", {200, 200, 100, 100});
    // This point lies outside both boxes of the higher canvas, so the ray falls through to the
    // lower one.
    EXPECT_EQ(HitAt({120, 120}), &under);
    EXPECT_EQ(HitAt({170, 170}), &first);
    EXPECT_EQ(HitAt({220, 220}), &second);  // overlaps First, drawn later
    EXPECT_EQ(HitAt({20, 20}), nullptr);
    // Sorting order, not creation order, decides between canvases.
    high.GetComponent<Canvas>()->sortingOrder = -1;
    // The same point gave First a moment ago; with High at -1 it now sorts beneath Low at 0.
    EXPECT_EQ(HitAt({170, 170}), &under);
}

TEST_F(UiHitTest, InactiveNonTargetsAndNonBlockingGroupsPassThrough) {
    GameObject& canvas = MakeCanvas("C", 0);
    // Both boxes cover the same area, so a hit on Back can only mean that Front was skipped. Each
    // switch is turned back before the next is tried, which keeps one cause per check.
    GameObject& back = MakeBox(canvas, "Back", {0, 0, 400, 400});
    GameObject& front = MakeBox(canvas, "Front", {0, 0, 400, 400});
    EXPECT_EQ(HitAt({10, 10}), &front);
    front.SetActive(false);
    EXPECT_EQ(HitAt({10, 10}), &back);
    front.SetActive(true);
    front.GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(HitAt({10, 10}), &back);
    front.GetComponent<Image>()->raycastTarget = true;
    front.AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(HitAt({10, 10}), &back);
    // A non-blocking group hides its whole subtree.
    GameObject& child = MakeBox(front, "Child", {0, 0, 50, 50});
    // Child is the topmost graphic here, yet the group on its parent still lets the ray through.
    EXPECT_EQ(HitAt({10, 10}), &back);
    front.GetComponent<CanvasGroup>()->blocksRaycasts = true;
    EXPECT_EQ(HitAt({10, 10}), &child);
}

TEST_F(UiHitTest, AlphaThresholdUsesTheSpritesTransparentPixels) {
    GameObject& canvas = MakeCanvas("C", 0);
    GameObject& back = MakeBox(canvas, "Back", {0, 0, 200, 100});
    GameObject& round = MakeBox(canvas, "Round", {0, 0, 200, 100});
    auto& img = *round.GetComponent<Image>();
    // Left half transparent, right half opaque.
    img.sprite = Texture::FromPixels(2, 1, {Color32{0, 0, 0, 0}, Color32{255, 255, 255, 255}});
    // The two texels stretch over a box 200 wide, so x = 50 falls on alpha 0, below the threshold,
    // and x = 150 on alpha 1.
    img.alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_EQ(HitAt({50, 50}), &back);
    EXPECT_EQ(HitAt({150, 50}), &round);
}

TEST_F(UiHitTest, ClicksReachButtonsThroughLabelsButNotWhenGroupDisabled) {
    GameObject& canvas = MakeCanvas("C", 0);
    GameObject& b = MakeBox(canvas, "Button", {100, 100, 200, 80});
    auto& button = b.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    GameObject& icon = MakeBox(b, "Icon", {0, 0, 40, 40});  // a child graphic over the button
    // The icon covers 100 to 140 on both axes, so it is the graphic under this point, but the
    // handler is found further up, on its parent button.
    EXPECT_EQ(RaycastUi({110, 110}).handlerObject, &b);
    (void)icon;

    EventSystem::PointerDown(EventSystem::kMousePointer, {110, 110});
    EXPECT_TRUE(button.pressed());
    // Press and release need not be at the same point, only over the same button.
    EventSystem::PointerUp(EventSystem::kMousePointer, {120, 120});
    EXPECT_EQ(clicks, 1);
    // Released off the button: no click.
    EventSystem::PointerDown(EventSystem::kMousePointer, {110, 110});
    EventSystem::PointerUp(EventSystem::kMousePointer, {600, 600});
    EXPECT_EQ(clicks, 1);
    // The group sits on the canvas, so the button is disabled through its ancestor and its own
    // settings stay untouched. Calling Press directly is refused as well, not just pointer clicks.
    canvas.AddComponent<CanvasGroup>().interactable = false;
    EventSystem::PointerDown(EventSystem::kMousePointer, {110, 110});
    EventSystem::PointerUp(EventSystem::kMousePointer, {110, 110});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.Press());
}

TEST_F(UiHitTest, PedalHearsReleaseEvenWhenTheFingerSlidesOff) {
    GameObject& canvas = MakeCanvas("C", 0);
    GameObject& pedal = MakeBox(canvas, "Gas", {1000, 50, 150, 200});
    auto& trigger = pedal.AddComponent<EventTrigger>();
    int downs = 0, ups = 0;
    trigger.pointerDown.AddListener([&] { ++downs; });
    trigger.pointerUp.AddListener([&] { ++ups; });
    // The pedal spans x from 1000 to 1150. The finger lands on it and leaves to 700, and the
    // release still goes to the object that took the press; otherwise a pedal would stay held
    // down. The same pointer id ties the three events together.
    EventSystem::PointerDown(3, {1050, 100});
    EventSystem::PointerMove(3, {700, 100});
    EventSystem::PointerUp(3, {700, 100});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(3));
}

}  // namespace
}  // namespace bc
