// The cross-promotion icon against a local picture server: it cycles on
// game time, skips a picture that fails, and a tap opens the store page of
// the icon on screen.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "ads/AdsFixture.h"
#include "ads/IconAdHandler.h"
#include "platform/core/GameObject.h"
#include "platform/net/LocalHttpServer.h"
#include "platform/render/PngFile.h"

namespace bc::test {
namespace {

class IconAdHandlerTest : public AdsFixture {
protected:
    std::string Png(int size) {
        const auto file = folder_ / ("icon" + std::to_string(size) + ".png");
        PngFile::Write(file.string(), size, size,
                       std::vector<Color32>(std::size_t(size) * size, Color32{200, 30, 30, 255}));
        return ReadBytes(file);
    }
    void Serve(const std::string& path, std::string body, int status = 200) {
        local.server.Get(path, [body, status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "image/png");
        });
    }
    // Frames of 0.1 s of game time, each given a moment of real time for
    // the picture server to answer.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine_.Frame(0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    }
    LocalHttpServer local;
};

TEST_F(IconAdHandlerTest, CyclesThroughTheIconsSkippingBadPicturesAndOpensTheShownOnesStore) {
    Serve("/a.png", Png(64));
    Serve("/broken.png", "not a picture at all");
    Serve("/missing.png", "", 404);
    Serve("/giant.png", Png(1024));
    local.Start();
    AdInitializer::DelayPerIconAd = 1.0f;
    AdInitializer::Icons = {{local.Url("/a.png"), "market://details?id=com.a"},
                            {local.Url("/broken.png"), "market://details?id=com.broken"},
                            {local.Url("/missing.png"), "market://details?id=com.missing"},
                            {local.Url("/giant.png"), "market://details?id=com.giant"}};
    GameObject& object = engine_.activeScene().CreateObject("Icon");
    Image& image = object.AddComponent<Image>();
    IconAdHandler& handler = object.AddComponent<IconAdHandler>();
    handler.icon = &image;

    handler.IconAdDidPressed();
    EXPECT_TRUE(LinkOpener::Opened().empty()) << "a tap before any picture does nothing";
    Frames(5);
    EXPECT_EQ(handler.currentshowingiconindex, 0);
    ASSERT_TRUE(image.sprite);
    EXPECT_EQ(image.sprite->width, 64);
    EXPECT_FLOAT_EQ(image.color.a, 1);
    // Three pictures that fail keep the first one up, one delay each.
    Frames(60);
    EXPECT_EQ(handler.currentshowingiconindex, 0) << "broken, missing and oversized pictures are skipped";
    EXPECT_GE(Log::CountContaining("skipped"), 3u);
    handler.IconAdDidPressed();
    EXPECT_EQ(LinkOpener::Opened(), std::vector<std::string>{"market://details?id=com.a"});
    EXPECT_GE(Log::CountContaining("Done Icon From URL " + local.Url("/a.png")), 2u) << "the cycle came round again";
}

TEST_F(IconAdHandlerTest, NoIconsShowNothing) {
    GameObject& object = engine_.activeScene().CreateObject("Icon");
    Image& image = object.AddComponent<Image>();
    IconAdHandler& handler = object.AddComponent<IconAdHandler>();
    handler.icon = &image;
    Frames(20);
    EXPECT_EQ(handler.currentshowingiconindex, -1);
    EXPECT_FLOAT_EQ(image.color.a, 0) << "hidden until a picture arrives";
}

}  // namespace
}  // namespace bc::test
