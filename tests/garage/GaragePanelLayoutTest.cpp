// The real menu scene's garage: on every panel of every vehicle, no two
// controls a finger can press share any part of the screen, so a tap always
// lands on the control drawn there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "garage/MainMenuGarage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/AllScenes.h"
#include "support/EngineTest.h"

namespace bc {
namespace {

struct Control {
    std::string path;
    Rect rect;
};

std::string PathOf(const GameObject& o) {
    std::string path = o.name;
    for (const GameObject* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.xMax() <= outer.xMax() && inner.y >= outer.y && inner.yMax() <= outer.yMax();
}

// The panel's cards: a control is drawn on one of them or clear of them all.
constexpr const char* kCards[] = {"Main_Bar",    "Upgrades_Bar", "Tuning_Bar", "Wheels_Bar", "Customization_Bar",
                                  "LockDisplay", "VehicleStats", "CoinsBox",   "Bar"};

class GaragePanelLayoutTest : public test::StoreEngineTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        StoreEngineTest::SetUp();
        PlayerPrefs::SetInt("UnlockedLevelsCount", GetParam());
        PlayerPrefs::SetInt("TotalLevels", 12);
        scenes::RegisterAll();
        engine.LoadScene("MainMenu");
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
    }
    GameObject* Find(const std::string& path) { return engine.activeScene().Find(path); }
    // Presses the control if it is up; a panel the vehicle does not offer is skipped.
    bool Press(const std::string& path) {
        GameObject* o = Find(path);
        Button* b = o ? o->GetComponent<Button>() : nullptr;
        const bool pressed = b && b->Press();
        Frames(1);
        return pressed;
    }

    // Every button and movable slider up on the garage panel, pairwise.
    void ExpectNoOverlap(const std::string& where) {
        GameObject* panel = Find("Canvas/VehicleSelection");
        ASSERT_TRUE(panel);
        std::vector<Control> controls;
        std::vector<Selectable*> all;
        panel->GetComponentsInChildren<Selectable>(all);
        for (Selectable* s : all) {
            if (!s->isActiveAndEnabled()) continue;
            if (dynamic_cast<Slider*>(s) && !s->interactable) continue;  // a read-only bar takes no tap
            const auto* rect = s->gameObject().GetComponent<RectTransform>();
            if (rect) controls.push_back({PathOf(s->gameObject()), rect->worldRect()});
        }
        ASSERT_GE(controls.size(), 4u) << where;
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(Overlap(controls[i].rect, controls[j].rect))
                    << where << ": " << controls[i].path << " and " << controls[j].path;
        std::vector<Control> cards;
        for (const char* name : kCards) {
            Transform* t = panel->transform().Find(name);
            const auto* rect = t ? t->gameObject().GetComponent<RectTransform>() : nullptr;
            if (rect && t->gameObject().activeInHierarchy()) cards.push_back({name, rect->worldRect()});
        }
        for (const Control& c : controls)
            for (const Control& card : cards)
                EXPECT_TRUE(Inside(c.rect, card.rect) || !Overlap(c.rect, card.rect))
                    << where << ": " << c.path << " hangs over the edge of " << card.path;
        // The coins warning comes up over the stage, not over a card it would hide.
        const auto* warning = Find("NoCoinsWarning")->GetComponent<RectTransform>();
        for (const Control& card : cards)
            EXPECT_FALSE(Overlap(warning->worldRect(), card.rect)) << where << ": the coins warning over " << card.path;
    }
};

TEST_P(GaragePanelLayoutTest, NoTwoControlsShareTheScreenOnAnyPanelOfAnyVehicle) {
    ASSERT_TRUE(Press("Canvas/MainMenu/Buttons/PlayButton"));
    const MainMenuGarage* garage = Find("Garage")->GetComponent<MainMenuGarage>();
    ASSERT_TRUE(garage);
    const int count = static_cast<int>(garage->Vehicles.size());
    ASSERT_GE(count, 4);
    for (int v = 0; v < count; ++v) {
        const std::string at = "vehicle " + std::to_string(v);
        ExpectNoOverlap(at + ", main bar");
        if (Press("UpgradesButton")) {
            ExpectNoOverlap(at + ", upgrades");
            Press("Upgrades_Bar/BackButton");
        }
        if (Press("TuningButton")) {
            ExpectNoOverlap(at + ", tuning");
            Press("WheelsButton");
            ExpectNoOverlap(at + ", wheel size");
            Press("Wheels_Bar/BackButton");
        }
        if (Press("CustomizationButton")) {
            Press("Color6");  // locked: its Buy comes up
            ExpectNoOverlap(at + ", paint");
            Press("WheelTab");
            Press("WheelKit4");
            ExpectNoOverlap(at + ", wheel kits");
            Press("Customization_Bar/BackButton");
        }
        if (v + 1 < count) {
            ASSERT_TRUE(Press("NextVehicleButton")) << at;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(UnlockedLevels, GaragePanelLayoutTest, ::testing::Values(12, 0),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return p.param ? std::string("AllVehiclesUnlocked") : std::string("OnlyTheFirst");
                         });

}  // namespace
}  // namespace bc
