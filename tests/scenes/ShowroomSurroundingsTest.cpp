// The menu backdrop's cliffs, walls and thunderstorm on the real menu
// scene: each terrain re-dresses what is drawn, and only a storm brings
// the thunderstorm, whose lightning flashes and thunder follows.
#include <gtest/gtest.h>

#include "garage/LightningFlashes.h"
#include "garage/SelectionMenuController.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "support/MainMenuSceneTest.h"

namespace bc {
namespace {

// The accessors look an object up again by path on each call. A wrong path records a failure
// through Object or Part and yields a substitute, so the test body never has to check for null.
class ShowroomSurroundingsTest : public test::MainMenuSceneTest {
protected:
    SelectionMenuController& Dresser() { return Part<SelectionMenuController>("Showroom"); }
    std::shared_ptr<Texture> Drawn(const char* path) {
        return Part<MeshRenderer>(path).material()->GetTexture("_MainTex");
    }
    GameObject& Storm() { return Object("Showroom/ThunderStorm"); }
};

// One row pairs the method that dresses a terrain with the textures it must leave on the cliffs
// and walls. Pointers to members let one test body serve all rows. Summer and Dirt share
// GenericWallTexture, while Snow has a wall of its own.
struct Terrain {
    const char* name;
    void (SelectionMenuController::*dress)();
    std::shared_ptr<Texture> SelectionMenuController::*cliff;
    std::shared_ptr<Texture> SelectionMenuController::*wall;
};

class ShowroomTerrainTest : public ShowroomSurroundingsTest, public ::testing::WithParamInterface<Terrain> {};

TEST_P(ShowroomTerrainTest, DressesTheDrawnCliffsAndWalls) {
    const Terrain t = GetParam();
    // The frames run before the dressing call, so what the scene puts on by itself in them cannot
    // replace the texture under test.
    Frames(2);
    SelectionMenuController& d = Dresser();
    (d.*t.dress)();
    // Checked first because two null textures would compare equal and let the next check pass with
    // nothing drawn.
    ASSERT_TRUE(d.*t.cliff);
    EXPECT_EQ(Drawn("Showroom/Cliffs"), d.*t.cliff);
    EXPECT_EQ(Drawn("Showroom/Walls"), d.*t.wall);
    // If the terrains shared these textures, the checks above could hold without the call having
    // changed anything.
    EXPECT_NE(d.SummerCliffTexture, d.SnowCliffTexture);
    EXPECT_NE(d.GenericWallTexture, d.SnowWallTexture);
}

INSTANTIATE_TEST_SUITE_P(
    Terrains, ShowroomTerrainTest,
    ::testing::Values(Terrain{"Summer", &SelectionMenuController::SummerTexture,
                              &SelectionMenuController::SummerCliffTexture,
                              &SelectionMenuController::GenericWallTexture},
                      Terrain{"Dirt", &SelectionMenuController::DirtTexture, &SelectionMenuController::DirtCliffTexture,
                              &SelectionMenuController::GenericWallTexture},
                      Terrain{"Snow", &SelectionMenuController::SnowTexture, &SelectionMenuController::SnowCliffTexture,
                              &SelectionMenuController::SnowWallTexture}),
    [](const ::testing::TestParamInfo<Terrain>& p) { return p.param.name; });

TEST_F(ShowroomSurroundingsTest, AStormBringsLightningAndThunderAndAnyOtherWeatherPutsItAway) {
    Frames(2);
    Dresser().WeatherSelection(1);
    // This asks about the parents too, since a storm switched on under an inactive parent would
    // not show. The checks further down ask only about the storm's own switch.
    ASSERT_TRUE(Storm().activeInHierarchy());
    EXPECT_TRUE(RenderSettings::fog);
    auto& lightning = Part<LightningFlashes>("Showroom/ThunderStorm");
    const Light& flash = Part<Light>("Showroom/ThunderStorm/Lightning");
    const AudioSource& thunder = Part<AudioSource>("Showroom/ThunderStorm");
    float brightest = 0;
    bool thunderAfterFlash = false;
    // 720 frames of 1/60 second make twelve seconds of game time. They run one at a time so that a
    // flash lasting only a few frames is still sampled.
    for (int i = 0; i < 60 * 12; ++i) {
        Frames(1);
        if (flash.intensity > brightest) brightest = flash.intensity;
        // Latches in the first frame where thunder plays with at least one strike already counted.
        // Thunder heard before any strike does not set it.
        thunderAfterFlash = thunderAfterFlash || (thunder.isPlaying() && lightning.strikes() > 0);
    }
    EXPECT_GE(lightning.strikes(), 2) << "more than one strike in twelve seconds";
    EXPECT_GT(brightest, 1.0f) << "a strike lights the backdrop";
    EXPECT_TRUE(thunderAfterFlash);
    // Each other weather is entered from a new storm. Without that, weather 0 would already have
    // put the storm away and 2 and 3 would prove nothing. No frame runs in between, so the call
    // itself must switch the storm off and darken the light.
    for (int w : {0, 2, 3}) {
        Dresser().WeatherSelection(1);
        Dresser().WeatherSelection(w);
        EXPECT_FALSE(Storm().activeSelf()) << "weather " << w;
        EXPECT_EQ(flash.intensity, 0) << "no flash left lit, weather " << w;
    }
}

TEST_F(ShowroomSurroundingsTest, TheThunderstormWaitsForAStorm) {
    Frames(2);
    const int drawn = Dresser().weatherIndex;
    // Holds in both directions: the storm is on when the menu started with weather 1 and off for
    // any other index. The message gives the drawn values, as they need not be the same in each
    // run.
    EXPECT_EQ(Storm().activeSelf(), drawn == 1) << "environment " << Dresser().environment << ", weather " << drawn;
}

}  // namespace
}  // namespace bc
