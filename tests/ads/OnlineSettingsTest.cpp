// The start-up against a local settings server: a good answer replaces the
// stored copy, a bad one leaves it and the start-up goes on, and no frame
// waits for the server.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "ads/AdsFixture.h"
#include "platform/data/XmlFile.h"
#include "platform/net/LocalHttpServer.h"

namespace bc::test {
namespace {

// A test writes the stored copy, adds its answers with Serve and then calls StartUp, which starts
// the server and runs the layer to its end. What is in force afterwards is read from the stored
// file, the event list of AdvertisementHandler and the log.
class OnlineSettingsTest : public AdsFixture {
protected:
    void Serve(const std::string& path, int status, std::string body, int delayMs = 0) {
        // The handler captures status, body and delay by value, because it is called long after
        // Serve has returned.
        local.server.Get("/advertisement_settings/" + path,
                         [status, body, delayMs](const httplib::Request&, httplib::Response& res) {
                             // The wait happens on the server's side, so it holds back the answer
                             // without itself slowing the test's frames.
                             if (delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
                             res.status = status;
                             res.set_content(body, "text/xml");
                         });
    }
    // Starts the layer and runs frames of real time until its start-up ends.
    void StartUp() {
        local.Start();
        // The address is set before the component is added, so it is in place when the start-up
        // first needs it.
        QORNSettings::instance().ADS_SERVER_URL = local.Url("/");
        engine_.activeScene().CreateObject("AdInitializer").AddComponent<AdInitializer>();
        // A limit of 20 seconds turns a start-up that never ends into a failed assertion below
        // instead of an endless loop.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!AdInitializer::initialized && std::chrono::steady_clock::now() < end) {
            // Only the call to Frame is timed; the 2 ms sleep below, which gives the server time
            // to answer, stays out of longestFrame.
            const auto t0 = std::chrono::steady_clock::now();
            engine_.Frame(1.0f / 60);
            longestFrame =
                std::max(longestFrame, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(AdInitializer::initialized) << "the start-up ends whatever the server says";
    }

    const std::string app = QORNSettings::getANDROID_PACKAGE() + ".xml";
    // Its single moment, GameComplete, appears in neither the fresh nor the fallback document, so
    // the events in force tell which document was applied.
    const std::string stored = Settings(Moment("GameComplete", Source("DisplayNetwork", "100")));
    LocalHttpServer local;
    double longestFrame = 0;
};

TEST_F(OnlineSettingsTest, AGoodAnswerIsAppliedAndBecomesTheStoredCopy) {
    WriteBytes(StoredCopy(), stored);
    const std::string fresh =
        Settings("<ApplicationBrandName Value=\"Hills\"/>" + Moment("GameFail", Source("VideoNetwork", "100")) +
                 Moment("GamePause", Source("BannerNetwork", "100")));
    // The answer is held for 300 ms while the longest frame allowed is 0.1 s, so a frame that
    // waited for it would fail the last check.
    Serve(app, 200, fresh, 300);
    Serve("ApplicationBrands.xml", 200,
          "<Brands><Brand Name=\"Hills\"><FB_URL Value=\"https://fb.example/hills\"/></Brand></Brands>");
    StartUp();
    EXPECT_EQ(ReadBytes(StoredCopy()), fresh);
    const AdvertisementHandler& h = AdvertisementHandler::GetInstance();
    ASSERT_EQ(h.AdEvents.size(), 2u);
    EXPECT_EQ(h.AdEvents[1].DefinedName, AdvertisementEventType::GamePause);
    // The brand name "Hills" in the fresh settings selects the brand of the same name in
    // ApplicationBrands.xml, so this needs both answers.
    EXPECT_EQ(AdInitializer::SelectedBrand.FB_URL, "https://fb.example/hills");
    // The temporary file beside the stored copy must be gone once the new copy is in place.
    EXPECT_FALSE(std::filesystem::exists(XmlFile::TemporaryFor(StoredCopy())));
    EXPECT_LT(longestFrame, 0.1) << "a frame waited for the server";
}

struct BadServer {
    const char* name;
    int appStatus;
    const char* appBody;
};

class BadServerTest : public OnlineSettingsTest, public ::testing::WithParamInterface<BadServer> {};

TEST_P(BadServerTest, LeavesTheStoredCopyAndTheSettingsInForceAndGoesOn) {
    WriteBytes(StoredCopy(), stored);
    Serve(app, GetParam().appStatus, GetParam().appBody);
    // The brand default fails as well; otherwise it could replace the stored copy, as the last
    // test shows.
    Serve("Default_backcountry.xml", 500, "");
    StartUp();
    EXPECT_EQ(ReadBytes(StoredCopy()), stored);
    const AdvertisementHandler& h = AdvertisementHandler::GetInstance();
    ASSERT_EQ(h.AdEvents.size(), 1u);
    EXPECT_EQ(h.AdEvents[0].DefinedName, AdvertisementEventType::GameComplete);
    EXPECT_EQ(Log::CountContaining("Error Retrieving Server Ads File"), 1u);
    // No answer is set up for ApplicationBrands.xml here, so the brand request fails too and must
    // leave its own single line without stopping the start-up.
    EXPECT_EQ(Log::CountContaining("Error Reading Brand File Online"), 1u);
}

// Only the first row fails by its status. The others answer 200 and must be refused for their
// body: broken markup, a well-formed document without a moment, and nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Answers, BadServerTest,
    ::testing::Values(BadServer{"NotFound", 404, "gone"}, BadServer{"NotXml", 200, "<html><body>Service Unavailable"},
                      BadServer{"NoMoments", 200, "<AdvertisementSettings/>"}, BadServer{"Empty", 200, ""}),
    [](const ::testing::TestParamInfo<BadServer>& shown) { return std::string(shown.param.name); });

TEST_F(OnlineSettingsTest, WithoutThePackagesDocumentTheBrandDefaultIsUsed) {
    WriteBytes(StoredCopy(), stored);
    const std::string fallback = Settings(Moment("GameplayHome", Source("ZoneVideoNetwork", "100")));
    Serve(app, 404, "");
    Serve("Default_backcountry.xml", 200, fallback);
    StartUp();
    // The fallback is stored just like the package's own document would be, replacing the earlier
    // copy.
    EXPECT_EQ(ReadBytes(StoredCopy()), fallback);
    EXPECT_EQ(Log::CountContaining("No Ads File With Package Name Found  Trying To Read Default XML File With Path "),
              1u);
}

}  // namespace
}  // namespace bc::test
