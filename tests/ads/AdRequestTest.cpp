// The request pipeline on a running engine: the delay on game time, the walk
// along the failure order, the banners, the links.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdScreen.h"
#include "ads/AdsFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace bc::test {
namespace {

// The 0.2-second loads fit inside the one second that Start advances, so a test begins with its
// loads answered. DisplayNetwork also sets closableAfter to 1, which the delay test needs: it
// tries to close the ad at once and again 1.2 seconds later.
constexpr const char* kAllFill =
    R"({"DisplayNetwork": {"fillRate": 1, "loadSeconds": 0.2, "showSeconds": 4, "closableAfter": 1},
        "MoreAppsNetwork": {"fillRate": 1, "loadSeconds": 0.2}, "VideoNetwork": {"fillRate": 1, "loadSeconds": 0.2},
        "BannerNetwork": {"fillRate": 1, "loadSeconds": 0.2}, "ZoneVideoNetwork": {"fillRate": 1, "loadSeconds": 0.2},
        "PlacementVideoNetwork": {"fillRate": 1, "loadSeconds": 0.2}})";
// Banners have a rate of their own, so the two networks that serve them set bannerFillRate to 0
// besides fillRate.
constexpr const char* kNoneFill =
    R"({"DisplayNetwork": {"fillRate": 0, "bannerFillRate": 0}, "MoreAppsNetwork": {"fillRate": 0},
        "VideoNetwork": {"fillRate": 0}, "BannerNetwork": {"fillRate": 0, "bannerFillRate": 0},
        "ZoneVideoNetwork": {"fillRate": 0}, "PlacementVideoNetwork": {"fillRate": 0}})";

class AdRequestTest : public AdsFixture {
protected:
    // The layer started from `stored` as its stored copy, its start-up done.
    void Start(const std::string& stored, const char* networks) {
        // The networks table and the stored copy must be in place before the component is added,
        // because its start-up loads from both.
        Networks(networks);
        WriteBytes(StoredCopy(), stored);
        engine_.activeScene().CreateObject("AdInitializer").AddComponent<AdInitializer>();
        engine_.Frame(0.1f);
        ASSERT_TRUE(AdInitializer::initialized);
        Advance(1);  // the networks' first loads answer
        // Dropping the start-up's lines lets the tests count exactly the lines their own requests
        // write.
        Log::Clear();
    }
};

// The document sets no AdShowDelay, so the default of 60 seconds applies. The first request comes
// about one second into the game and is refused.
TEST_F(AdRequestTest, TheDelayRunsOnGameTimeAndOnlyAPassedRequestMovesLastTime) {
    Start(Settings(Moment("GameComplete", Source("DisplayNetwork", "100"))), kAllFill);
    ASSERT_LT(Time::time(), 60);
    AdInitializer::ShowGameCompleteScreenAdd();
    EXPECT_EQ(Log::CountContaining("Cannot Show Ad This Time. Please Wait "), 1u);
    EXPECT_FLOAT_EQ(AdInitializer::LastTime, -1.0f) << "a refused request leaves LastTime";
    EXPECT_TRUE(AdInitializer::InterstitialsShown.empty());

    // Slowed game time counts slowly: the pause screen's crawl.
    Time::SetTimeScale(0.01f);
    // Advance counts the seconds handed to Frame, not game time: 30 seconds at a scale of 0.01 add
    // about 0.3, so the clock stays well under 5. A delay on real time would have run half its
    // length here.
    Advance(30);
    EXPECT_LT(Time::time(), 5);
    Time::SetTimeScale(1);
    // This lands on a game time of about 61, just past the delay. The tolerance of 0.2 below
    // leaves room for the last 0.1-second frame to overshoot.
    Advance(61 - Time::time());
    AdInitializer::ShowGameCompleteScreenAdd();
    EXPECT_NEAR(AdInitializer::LastTime, 61, 0.2);
    ASSERT_EQ(AdInitializer::InterstitialsShown, std::vector<std::string>{"DisplayNetwork"});
    EXPECT_EQ(AdNetworks::Showing(), &AdNetworks::Display());

    EXPECT_FALSE(AdScreen::CloseShownAd()) << "no close button before closableAfter";
    Advance(1.2f);
    EXPECT_TRUE(AdScreen::CloseShownAd());
    EXPECT_EQ(AdNetworks::Showing(), nullptr);

    // The remaining time is worked out from the game clock, so it holds however far that clock
    // moved while the ad was up. The target is 59 seconds after LastTime, one second short of the
    // delay.
    Advance(59 - (Time::time() - AdInitializer::LastTime));
    const float last = AdInitializer::LastTime;
    std::string refused;
    Log::SetSink([&refused](LogLevel, std::string_view line) {
        if (line.starts_with("Cannot Show Ad This Time. Please Wait ")) refused = line;
    });
    AdInitializer::ShowGameCompleteScreenAdd();
    // The sink writes to a local string by reference, so it is taken out before that string goes
    // out of scope.
    Log::SetSink({});
    constexpr std::string_view kPrefix = "Cannot Show Ad This Time. Please Wait ";
    ASSERT_TRUE(refused.ends_with(" (s)")) << refused;
    // std::stof reads the number after the prefix and stops at the " (s)" that ends the line. With
    // 59 of 60 seconds gone the wait is about 1, and the 0.15 allows for one frame of 0.1.
    const float wait = std::stof(refused.substr(kPrefix.size()));
    EXPECT_NEAR(wait, 1, 0.15) << refused;
    EXPECT_FLOAT_EQ(AdInitializer::LastTime, last);
    EXPECT_EQ(AdInitializer::InterstitialsShown.size(), 1u);
}

// The order wraps from its last entry to its first, so with no network filling, the walk would go
// round without end but for the limit of ten failures.
TEST_F(AdRequestTest, EmptyNetworksWalkTheFailureOrderUpToTheLimit) {
    Start(Settings(Moment("GameFail", Source("VideoNetwork", "100")) + "<AdShowDelay Value=\"0\"/>" +
                   "<FailureStack><AdvertisementType Name=\"VideoNetwork\"/>"
                   "<AdvertisementType Name=\"BannerNetwork\"/></FailureStack>"),
          kNoneFill);
    Advance(0.5f);
    Log::Clear();
    AdInitializer::ShowGameFaillScreenAdd();
    EXPECT_EQ(Log::CountContaining("Ads Failed Till Now "), 10u);
    EXPECT_EQ(Log::CountContaining("Ads Failed Till Now 10"), 1u);
    EXPECT_EQ(Log::CountContaining("Reached Failure Limit, NO AD SHOWN"), 1u);
    // VideoNetwork fails on attempts 1, 3, 5, 7 and 9, and BannerNetwork on 2, 4, 6, 8 and 10. The
    // tenth failure reaches the limit and names no successor, which leaves five hand-overs from
    // the first and four from the second.
    EXPECT_EQ(Log::CountContaining("Next Ad To Show After Failure of VideoNetwork is BannerNetwork"), 5u);
    EXPECT_EQ(Log::CountContaining("Next Ad To Show After Failure of BannerNetwork is VideoNetwork"), 4u);
    EXPECT_TRUE(AdInitializer::InterstitialsShown.empty());
    // LastTime starts at -1, so a value of 0 or more shows that the request moved it.
    EXPECT_GE(AdInitializer::LastTime, 0) << "the request passed the delay though nothing showed";
}

// MoreAppsNetwork is drawn, having all the weight, but it has no position in the failure order
// from which to step to a next entry. One failure therefore leads straight to the network that
// fills.
TEST_F(AdRequestTest, ASourceMissingFromTheOrderFallsBackToThePlacementNetwork) {
    Start(Settings(Moment("GamePause", Source("MoreAppsNetwork", "100")) + "<AdShowDelay Value=\"0\"/>" +
                   "<FailureStack><AdvertisementType Name=\"PlacementVideoNetwork\"/></FailureStack>"),
          R"({"MoreAppsNetwork": {"fillRate": 0}, "PlacementVideoNetwork": {"fillRate": 1, "loadSeconds": 0.1}})");
    Advance(0.5f);
    AdInitializer::ShowGamePausedAdd();
    EXPECT_EQ(Log::CountContaining("Next Ad To Show After Failure of MoreAppsNetwork is PlacementVideoNetwork"), 1u);
    EXPECT_EQ(AdInitializer::InterstitialsShown, std::vector<std::string>{"PlacementVideoNetwork"});
}

TEST_F(AdRequestTest, NothingDrawnStillLogsTheRequestAndShowsTheMomentsIcons) {
    // An icon source never wins the draw, so a moment that lists nothing else draws NONE even at
    // weight 100. The icons are shown by a separate path.
    Start(Settings(Moment("SelectionScene", Source("IconAd", "100"))), kAllFill);
    int built = 0;
    // The template can be set only after Start, because the instance it belongs to is created
    // there. Its factory counts the icons built.
    AdInitializer::intance->IconAdGO = Template("IconAd", [&built](Scene& scene, Transform* parent) -> GameObject& {
        ++built;
        return scene.CreateObject("IconAd", parent);
    });
    AdInitializer::ShowSelectionScreenEntredAd();
    AdInitializer::ShowSelectionScreenEntredAd();
    EXPECT_EQ(Log::CountContaining("Trying To Show AdSelectionScene"), 2u);
    EXPECT_EQ(Log::CountContaining("Trying To Show AdNONE"), 4u);
    EXPECT_EQ(built, 2) << "each moment that lists icons adds an icon";
    EXPECT_EQ(Log::CountContaining("Showing Icon Ads"), 2u);
}

TEST_F(AdRequestTest, TheMainBannerShowsAndHides) {
    Start(Settings(Moment("GameStart", "")), kAllFill);
    EXPECT_TRUE(AdNetworks::Banner().bannerVisible());
    // Both networks could fill a banner here; the display banner stays hidden because it stands in
    // only when the main one fails.
    EXPECT_FALSE(AdNetworks::Display().bannerVisible());
    AdInitializer::HideBannerView();
    EXPECT_FALSE(AdNetworks::Banner().bannerVisible());
    AdInitializer::ShowBannerView();
    EXPECT_TRUE(AdNetworks::Banner().bannerVisible());
}

// DisplayNetwork leaves bannerFillRate out of its table and so fills at its default rate, while
// BannerNetwork is set to fail.
TEST_F(AdRequestTest, AFailingMainBannerHandsOverToTheDisplayBanner) {
    Start(Settings(Moment("GameStart", "")),
          R"({"BannerNetwork": {"bannerFillRate": 0, "loadSeconds": 0.2}, "DisplayNetwork": {"loadSeconds": 0.2}})");
    EXPECT_FALSE(AdNetworks::Banner().bannerVisible());
    EXPECT_TRUE(AdNetworks::Display().bannerVisible()) << "LOADBANNERFAILED shows the display banner";
}

TEST_F(AdRequestTest, LinksOpenOnlyWebAndStoreAddresses) {
    Start(Settings(Moment("GameStart", "")), kAllFill);
    AdInitializer::SelectedBrand.FB_URL = "https://fb.example/hills";
    AdInitializer::SelectedBrand.Twitter_URL = "file:///etc/passwd";
    AdInitializer::SelectedBrand.GPlus_URL = "javascript:alert(1)";
    AdInitializer::FBButtonClick();
    AdInitializer::TwitterButtonClick();
    AdInitializer::GPlusButtonClick();
    AdInitializer::RateUsButtonPress();
    AdInitializer::MoreAppsButtonPress();  // no address set: nothing
    // The web address and the store address open, in the order of the presses. The file and
    // javascript addresses account for the two refusals, and the log must not repeat a refused
    // address.
    EXPECT_EQ(LinkOpener::Opened(),
              (std::vector<std::string>{"https://fb.example/hills", "market://details?id=com.backcountry.offroad"}));
    EXPECT_EQ(Log::CountContaining("Refusing to open a link"), 2u);
    EXPECT_EQ(Log::CountContaining("/etc/passwd"), 0u);
}

// Starting play opens a timed session and going back to the main menu ends it. The last check
// matches the "seconds" key without its value, so the test does not depend on exact timing.
TEST_F(AdRequestTest, MomentsWriteAnalyticsEventsWithTheVersionAndTimedSessions) {
    Start(Settings(Moment("GameStart", "")), kAllFill);
    AdInitializer::ShowGamePlayStartAdd();
    Advance(2);
    AdInitializer::ShowBackToMainMenuScreenAdd();
    engine_.Frame(0.1f);
    const std::string lines = ReadBytes(Analytics::File());
    EXPECT_NE(lines.find(R"("event":"GamePlay Start 0 v 1.0")"), std::string::npos) << lines;
    EXPECT_NE(lines.find(R"("event":"GameplayStart v 1.0")"), std::string::npos) << lines;
    EXPECT_NE(lines.find(R"("kind":"end","seconds":)"), std::string::npos) << lines;
}

}  // namespace
}  // namespace bc::test
