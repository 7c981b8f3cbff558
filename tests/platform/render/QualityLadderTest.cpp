#include <gtest/gtest.h>

#include "platform/render/QualitySettings.h"

namespace bc {
namespace {

// Each level up may only cost more and look better, never the reverse.
TEST(RenderQualityLadder, EveryStepUpSpendsMoreNeverLess) {
    for (int i = 1; i < 6; ++i) {
        const QualityLevel& lo = QualitySettings::Level(i - 1);
        const QualityLevel& hi = QualitySettings::Level(i);
        EXPECT_GE(hi.terrainDetail, lo.terrainDetail) << hi.name;
        EXPECT_GE(hi.lodDistanceScale, lo.lodDistanceScale) << hi.name;
        EXPECT_GE(hi.particleScale, lo.particleScale) << hi.name;
        EXPECT_GE(int(hi.shadows), int(lo.shadows)) << hi.name;
        EXPECT_GE(hi.shadowMapSize, lo.shadowMapSize) << hi.name;
        EXPECT_GE(hi.shadowDistance, lo.shadowDistance) << hi.name;
        EXPECT_GE(hi.drawDistanceScale, lo.drawDistanceScale) << hi.name;
        EXPECT_LE(hi.blurDownsample, lo.blurDownsample) << hi.name;
        // Its world never drawn smaller, so it is never the quicker.
        EXPECT_GE(hi.minRenderScale, lo.minRenderScale) << hi.name;
        EXPECT_GE(hi.renderScale, lo.renderScale) << hi.name;
    }
    // Sun shadows only at the top two levels.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(QualitySettings::Level(i).shadows, i >= 4);
    EXPECT_GT(QualitySettings::Level(4).shadowDistance, 0);
    EXPECT_GE(QualitySettings::Level(0).blurDownsample, 1);
}

}  // namespace
}  // namespace bc
