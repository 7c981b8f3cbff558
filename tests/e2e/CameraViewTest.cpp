// The two views of the vehicle in the real game: the on-screen camera button
// and the C key switch between the chase view and the helmet view, and what
// the driver sees from the helmet view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "e2e/RunGame.h"
#include "platform/data/Json.h"
#include "platform/render/PngFile.h"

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

// How much of a picture changed between two shots of one frame: the share of
// pixels in the rows [top, bottom) (from the top) whose colour moved.
double ChangedShare(const std::vector<Color32>& a, const std::vector<Color32>& b, int width, int top, int bottom) {
    int changed = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < width; ++x) {
            const Color32 p = a[std::size_t(y * width + x)], q = b[std::size_t(y * width + x)];
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            changed += d > 40 ? 1 : 0;
        }
    return double(changed) / double(std::max(1, (bottom - top) * width));
}

// The guide arrow over the vehicle is a solid arrow in the level's light,
// big enough to read: its faces shade apart (a flat glowing shape is one
// even colour).
TEST(CameraViewTest, TheGuideArrowIsShadedLikeASolidThing) {
    if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::string dir = FreshDataDir("arrow-shots");
    const RunResult r = RunGame({"--data-dir", FreshDataDir("arrow"), "--script", "-"},
                                R"({"op":"set_pref","key":"SelectedLevel","int":0}
{"op":"set_pref","key":"StarsOfLevel0","int":1}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
{"op":"frames","n":20}
{"op":"screenshot","path":")" + dir +
                                    R"(/with.png"}
{"op":"renderers","object":"Player Arrow","enabled":false}
{"op":"screenshot","path":")" + dir +
                                    R"(/without.png"}
)");
    if (r.answers.size() > 6 && r.answers[6].find("nothing renders") != std::string::npos)
        GTEST_SKIP() << "no window can be opened here";
    ASSERT_EQ(r.exitCode, 0) << r.log;
    int w = 0, h = 0;
    std::vector<Color32> with, without;
    std::string error;
    ASSERT_TRUE(PngFile::Read(dir + "/with.png", w, h, with, &error)) << error;
    ASSERT_TRUE(PngFile::Read(dir + "/without.png", w, h, without, &error)) << error;
    std::vector<double> lit;
    for (std::size_t i = 0; i < with.size(); ++i) {
        const Color32 p = with[i], q = without[i];
        if (std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 40)
            lit.push_back(0.299 * p.r + 0.587 * p.g + 0.114 * p.b);
    }
    // Big enough over the vehicle to read at a glance.
    EXPECT_GT(lit.size(), 1500u) << "the arrow is in sight";
    ASSERT_GT(lit.size(), 20u);
    std::sort(lit.begin(), lit.end());
    const double dark = lit[lit.size() / 10], middle = lit[lit.size() / 2], bright = lit[lit.size() * 9 / 10];
    // A glowing shape is one even, clipped brightness over most of it.
    EXPECT_GT(bright - middle, 15) << "its faces shade apart: " << middle << " to " << bright;
    EXPECT_GT(bright - dark, 45) << "lit top against shaded sides: " << dark << " to " << bright;
}

// From the driver's seat of every vehicle the road lies open: the vehicle's
// own bonnet, dashboard and wheel keep to the lower fifth of the view. Each
// view is shot twice in one frame, with the vehicle drawn and without it.
TEST(CameraViewTest, TheHelmetViewOfEveryVehicleKeepsItsCockpitInTheLowerFifth) {
    if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("bc-e2e-cockpit-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    const std::vector<std::string> vehicles{"Ridgeback", "Mule", "Badger", "Ox"};
    std::string script = R"({"op":"set_pref","key":"SelectedLevel","int":0}
{"op":"set_pref","key":"StarsOfLevel0","int":1}
)";
    for (std::size_t v = 0; v < vehicles.size(); ++v) {
        const std::string shot = dir + "/" + vehicles[v];
        script += R"({"op":"set_pref","key":"SelectedVehicleNum","int":)" + std::to_string(v) + R"(}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
{"op":"frames","n":20}
{"op":"key","key":"C","state":"tap"}
{"op":"frames","n":3}
{"op":"screenshot","path":")" +
            shot + R"(-with.png"}
{"op":"renderers","object":"Vehicles/)" +
            vehicles[v] + R"(","enabled":false}
{"op":"screenshot","path":")" +
            shot + R"(-without.png"}
)";
    }
    const RunResult r = RunGame({"--data-dir", FreshDataDir("cockpit"), "--script", "-"}, script);
    if (r.answers.size() > 9 && r.answers[9].find("nothing renders") != std::string::npos)
        GTEST_SKIP() << "no window can be opened here";
    ASSERT_EQ(r.exitCode, 0) << r.log;
    for (const std::string& vehicle : vehicles) {
        int w = 0, h = 0, w2 = 0, h2 = 0;
        std::vector<Color32> with, without;
        std::string error;
        ASSERT_TRUE(PngFile::Read(dir + "/" + vehicle + "-with.png", w, h, with, &error)) << error;
        ASSERT_TRUE(PngFile::Read(dir + "/" + vehicle + "-without.png", w2, h2, without, &error)) << error;
        ASSERT_EQ(w, w2);
        ASSERT_EQ(h, h2);
        const int fifth = h - h / 5;
        EXPECT_LT(ChangedShare(with, without, w, 0, fifth), 0.01) << vehicle << ": the vehicle fills the view";
        EXPECT_GT(ChangedShare(with, without, w, fifth, h), 0.3) << vehicle << ": no cockpit under the view";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace bc::e2e
