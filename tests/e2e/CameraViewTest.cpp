// The two views of the vehicle in the real game: the on-screen camera button
// and the C key switch between the chase view and the helmet view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "e2e/RunGame.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {

TEST(CameraViewTest, TheButtonAndTheKeySwitchBetweenChaseAndHelmetViews) {
    const RunResult r = RunGame({"--headless", "--data-dir", FreshDataDir("views"), "--script", "-"},
                                // A replay: on a first run the tutorial keeps the camera switch back.
                                R"({"op":"set_pref","key":"SelectedLevel","int":0}
{"op":"set_pref","key":"StarsOfLevel0","int":1}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
{"op":"frames","n":30}
{"op":"active","object":"MainCamera"}
{"op":"active","object":"Player Arrow"}
{"op":"transform","object":"Player Arrow"}
{"op":"transform","object":"CheckPoint1"}
{"op":"tap","object":"Camera Switch Button"}
{"op":"frames","n":2}
{"op":"active","object":"MainCamera"}
{"op":"active","object":"Ridgeback/HelmetCamera"}
{"op":"active","object":"Ridgeback/Dashboard"}
{"op":"active","object":"Player Arrow"}
{"op":"transform","object":"Ridgeback/HelmetCamera"}
{"op":"vehicle"}
{"op":"key","key":"C","state":"tap"}
{"op":"frames","n":2}
{"op":"active","object":"MainCamera"}
{"op":"active","object":"Ridgeback/HelmetCamera"}
{"op":"active","object":"Ridgeback/Dashboard"}
{"op":"active","object":"Player Arrow"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 24u);
    EXPECT_TRUE(a[6]["active"].Bool()) << "the chase view first";
    EXPECT_TRUE(a[7]["active"].Bool()) << "with the guide arrow";
    // The arrow over the vehicle points at the first gate.
    const Json& arrow = a[8];
    const Json& gate = a[9];
    const float dx = gate["position"][0].Float() - arrow["position"][0].Float();
    const float dz = gate["position"][2].Float() - arrow["position"][2].Float();
    const float bearing = std::atan2(dx, dz) * 57.29578f;
    EXPECT_NEAR(std::remainder(arrow["euler"][1].Float() - bearing, 360.0f), 0, 1);

    EXPECT_FALSE(a[12]["active"].Bool()) << "the button leaves the chase view";
    EXPECT_TRUE(a[13]["active"].Bool()) << "for the helmet view";
    EXPECT_TRUE(a[14]["active"].Bool()) << "with the cab around it";
    EXPECT_FALSE(a[15]["active"].Bool()) << "and no arrow in the way";
    // The helmet camera sits in the vehicle, at about a seated driver's eye.
    const Json& eye = a[16]["position"];
    const Json& car = a[17]["position"];
    const float ex = eye[0].Float() - car[0].Float(), ey = eye[1].Float() - car[1].Float(),
                ez = eye[2].Float() - car[2].Float();
    EXPECT_LT(std::sqrt(ex * ex + ez * ez), 1.5f);
    EXPECT_GT(ey, 0.9f);
    EXPECT_LT(ey, 2.0f);

    EXPECT_TRUE(a[20]["active"].Bool()) << "C brings the chase view back";
    EXPECT_FALSE(a[21]["active"].Bool());
    EXPECT_FALSE(a[22]["active"].Bool());
    EXPECT_TRUE(a[23]["active"].Bool());
}

}  // namespace
}  // namespace bc::e2e
