// The online advertisement settings as the layer reads them: documents with
// every oddity they may hold, the draw, the skip counters, the local copies.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "ads/NoticeRecord.h"
#include "helpers/ChildProcess.h"
#include "platform/core/ContentFolder.h"
#include "platform/data/XmlDocument.h"

namespace bc::test {
namespace {

using T = AdvertisementType;
using E = AdvertisementEventType;

// The handler is a process-wide instance that reads its settings when it is built, so each test
// puts a document on disk first and then asks for a fresh instance. Results are read back from the
// handler's public fields, its draws, the preference store, the static flags of AdInitializer and
// the number of matching log lines. The shared settings record may be changed freely, since the
// base fixture restores it after each test.
class AdvertisementHandlerTest : public AdsFixture {
protected:
    // A handler that started from `stored` as its stored copy.
    AdvertisementHandler& StartFrom(const std::string& stored) {
        // The file has to be in place before the old instance is dropped and the next one built,
        // because building is when the stored copy is read. Take the returned reference anew after
        // each call, as the skip count test does with its pointer.
        WriteBytes(StoredCopy(), stored);
        AdvertisementHandler::ResetInstance();
        return AdvertisementHandler::GetInstance();
    }
    // Document order is kept, so comparing the result checks the order of the sources as well as
    // which ones are there.
    static std::vector<T> Types(const AdvertisementEvent& ev) {
        std::vector<T> out;
        for (const AdvertisementInfo& i : ev.Advertisements) out.push_back(i.Type);
        return out;
    }
};

// The body is wrapped by Settings before use. The two "first" lists describe only the first moment
// and are not looked at when no moments are expected. Weights are the percentages as read, not the
// slices made from them.
struct DocumentCase {
    const char* name;
    std::string body;
    std::vector<E> moments;  // DefinedName of each Advertisement, in order
    std::vector<T> firstSources;
    std::vector<int> firstWeights;
    std::vector<T> failureStack;
};

// The order in which networks are tried when a document names no fallback of its own. It also
// holds when no document was loaded at all, as the test with nothing stored checks.
const std::vector<T> kDefaultStack = {T::PlacementVideoNetwork, T::VideoNetwork, T::BannerNetwork, T::ZoneVideoNetwork,
                                      T::DisplayNetwork};

class DocumentTest : public AdvertisementHandlerTest, public ::testing::WithParamInterface<DocumentCase> {};

// The document goes through the stored copy and a fresh handler, so each row covers the same path
// as a real start and not the parser alone.
TEST_P(DocumentTest, ReadsAsTheFormatSays) {
    const DocumentCase& c = GetParam();
    AdvertisementHandler& h = StartFrom(Settings(c.body));
    // This must be a fatal check: the loop below indexes AdEvents by the expected count and would
    // read past the end if fewer moments came back.
    ASSERT_EQ(h.AdEvents.size(), c.moments.size());
    for (std::size_t i = 0; i < c.moments.size(); ++i) EXPECT_EQ(h.AdEvents[i].DefinedName, c.moments[i]) << i;
    if (!c.moments.empty()) {
        EXPECT_EQ(Types(h.AdEvents[0]), c.firstSources);
        std::vector<int> weights;
        for (const AdvertisementInfo& i : h.AdEvents[0].Advertisements) weights.push_back(i.Percentage);
        EXPECT_EQ(weights, c.firstWeights);
    }
    EXPECT_EQ(h.FailureStack, c.failureStack);
}

// An unknown moment name reads as Default and an unknown source type as DisplayNetwork, while
// "none" is a known type and stays NONE. A count that is missing or does not parse gives 0 and
// keeps the source in the list. Failure stacks are gathered from the whole document in order, and
// only when they hold no entry between them does the default order apply.
INSTANTIATE_TEST_SUITE_P(
    Oddities, DocumentTest,
    ::testing::Values(
        DocumentCase{"NamesInAnyCase",
                     Moment("gameCOMPLETE", Source("videonetwork", "30") + Source("DISPLAYNETWORK", "70")),
                     {E::GameComplete},
                     {T::VideoNetwork, T::DisplayNetwork},
                     {30, 70},
                     kDefaultStack},
        DocumentCase{"UnknownMomentAndTypeNames",
                     Moment("Halftime", Source("Rocket", "10") + Source("none", "5")),
                     {E::Default},
                     {T::DisplayNetwork, T::NONE},
                     {10, 5},
                     kDefaultStack},
        DocumentCase{"MissingCountsReadZero",
                     "<Advertisement Name=\"GameFail\"><AdvertisementType Name=\"IconAd\"/></Advertisement>",
                     {E::GameFail},
                     {T::IconAd},
                     {0},
                     kDefaultStack},
        DocumentCase{"NumbersThatDoNotParseReadZero",
                     Moment("GamePause", Source("BannerNetwork", "lots"), "often"),
                     {E::GamePause},
                     {T::BannerNetwork},
                     {0},
                     kDefaultStack},
        DocumentCase{"SeveralFailureStacksJoinInOrder",
                     Moment("GameStart", Source("VideoNetwork", "1")) +
                         "<FailureStack><AdvertisementType Name=\"ZoneVideoNetwork\"/></FailureStack>"
                         "<X><FailureStack><AdvertisementType Name=\"bannernetwork\"/></FailureStack></X>",
                     {E::GameStart},
                     {T::VideoNetwork},
                     {1},
                     {T::ZoneVideoNetwork, T::BannerNetwork}},
        DocumentCase{"AnEmptyFailureStackGivesTheDefaultOrder",
                     Moment("GameStart", Source("VideoNetwork", "1")) + "<FailureStack/><FailureStack/>",
                     {E::GameStart},
                     {T::VideoNetwork},
                     {1},
                     kDefaultStack},
        DocumentCase{"MomentsFoundAtAnyDepth",
                     "<A><B>" + Moment("GameplayHome", Source("PlacementVideoNetwork", "9")) + "</B></A>" +
                         Moment("MainMenuExitDialogue", ""),
                     {E::GameplayHome, E::MainMenuExitDialogue},
                     {T::PlacementVideoNetwork},
                     {9},
                     kDefaultStack}),
    [](const ::testing::TestParamInfo<DocumentCase>& shown) { return std::string(shown.param.name); });

// Covers both sides of the identifier section: without it the values already in the shared record
// stay, with it the document's values replace them.
TEST_F(AdvertisementHandlerTest, IdentifiersApplyWhenPresentAndHardCodedOnesStayWithoutTheSection) {
    QORNSettings::SetAD_UNIT_ID_ANDROID("built-in-unit");
    StartFrom(Settings(Moment("GameStart", "")));
    EXPECT_EQ(Log::CountContaining("Using Hard Coded Ads 0"), 1u);
    EXPECT_EQ(QORNSettings::getAD_UNIT_ID_ANDROID(), "built-in-unit");

    // Clearing here keeps the log lines of the first start out of the counts made for the second.
    Log::Clear();
    // The lower-case "displaynetwork" entry comes last on purpose: if entry names were matched
    // without regard to case, its "wrong-case" value would overwrite "from-xml". Source type
    // names, by contrast, are matched in any case.
    StartFrom(Settings(
        Moment("GameStart", "") +
        "<AdvertisementIDs><AdvertisementID Name=\"DisplayNetwork\">"
        "<AdvertisementIDName Name=\"DisplayNetworkBannerUnitID\"><Value>from-xml</Value></AdvertisementIDName>"
        "<AdvertisementIDName Name=\"DisplayNetworkInterstitialUnitID\"><Value></Value></AdvertisementIDName>"
        "</AdvertisementID><AdvertisementID Name=\"displaynetwork\">"
        "<AdvertisementIDName Name=\"DisplayNetworkBannerUnitID\"><Value>wrong-case</Value></AdvertisementIDName>"
        "</AdvertisementID></AdvertisementIDs><AdShowDelay Value=\"12.5\"/>"));
    EXPECT_EQ(Log::CountContaining("Using Ads From XML"), 1u);
    EXPECT_EQ(QORNSettings::getAD_UNIT_ID_ANDROID(), "from-xml") << "entry names compare with case";
    EXPECT_EQ(Log::CountContaining("from-xml"), 0u) << "identifiers are logged by name only";
    EXPECT_FLOAT_EQ(QORNSettings::getAD_SHOW_DELAY(), 12.5f);
}

TEST_F(AdvertisementHandlerTest, DrawSlicesFollowTheWeightsAndNothingWeightedDrawsNothing) {
    // The checks below use positions in this list, so new moments belong at the end: index 0 is
    // GameComplete and index 7 is MainMenuExitDialogue. None of the moments has a skip count, so
    // each request reaches the draw.
    AdvertisementHandler& h =
        StartFrom(Settings(Moment("GameComplete", Source("VideoNetwork", "50") + Source("DisplayNetwork", "50")) +
                           Moment("GameFail", Source("VideoNetwork", "0") + Source("DisplayNetwork", "0")) +
                           Moment("GamePause", Source("VideoNetwork", "-40") + Source("DisplayNetwork", "10")) +
                           Moment("SelectionScene", Source("IconAd", "100")) +
                           Moment("GameplayHome", Source("IconAd", "90") + Source("BannerNetwork", "10")) +
                           Moment("GameStart", Source("IconAd", "90") + Source("BannerNetwork", "0")) +
                           Moment("GameplayStart", Source("BannerNetwork", "1") + Source("DisplayNetwork", "2147483647")) +
                           Moment("MainMenuExitDialogue", Source("VideoNetwork", "2147483647") +
                                                              Source("IconAd", "2147483647") +
                                                              Source("DisplayNetwork", "2147483647"))));
    const AdvertisementEvent& half = h.AdEvents[0];
    // Slices are laid end to end as a running sum: weights 50 and 50 give a first slice from 0 to
    // 50 and a second that ends at 100, which is also the maximum to draw from.
    EXPECT_EQ(half.Advertisements[0].RandomRangeStart, 0);
    EXPECT_EQ(half.Advertisements[0].RandomRangeEnd, 50);
    EXPECT_EQ(half.Advertisements[1].RandomRangeEnd, 100);
    EXPECT_EQ(half.MaximumPercentage, 100);

    int video = 0, display = 0;
    // With even weights each source expects 200 of the 400 draws with a standard deviation of 10,
    // so the bound of 120 lies eight deviations out and chance will practically never fail it. The
    // sum of 400 shows that no draw came back empty.
    for (int i = 0; i < 400; ++i) {
        const T t = h.GetAdTypeToShowAtAdEvent(E::GameComplete);
        video += t == T::VideoNetwork;
        display += t == T::DisplayNetwork;
    }
    EXPECT_EQ(video + display, 400);
    EXPECT_GT(video, 120);
    EXPECT_GT(display, 120);

    EXPECT_EQ(h.GetAdTypeToShowAtAdEvent(E::GameFail), T::NONE) << "all weights 0";
    // The weight of -40 counts as 0, leaving DisplayNetwork with the whole range of 10. Added as
    // it stands it would bring the total to -30.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(h.GetAdTypeToShowAtAdEvent(E::GamePause), T::DisplayNetwork) << "negative weighs 0";
    // Icons are shown by their own component, so a moment holding only an icon source draws NONE
    // although the existence check still finds the icon.
    EXPECT_EQ(h.GetAdTypeToShowAtAdEvent(E::SelectionScene), T::NONE);
    EXPECT_TRUE(h.TestExistanceIconAdAtAdEvent(E::SelectionScene));
    // GameplayHome gives icons 90 of 100, yet each draw must end on the banner, the only other
    // source with weight. In GameStart the banner weighs 0, so nothing can be served and the
    // request has to return NONE instead of drawing for ever.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(h.GetAdTypeToShowAtAdEvent(E::GameplayHome), T::BannerNetwork) << "icons never serve an interstitial";
        EXPECT_EQ(h.GetAdTypeToShowAtAdEvent(E::GameStart), T::NONE) << "icon weight alone ends, never loops";
    }
    // Weights that add up past 32 bits still slice one range.
    EXPECT_EQ(h.AdEvents[7].MaximumPercentage, 3 * std::int64_t{2147483647});
    // The GameplayStart weights add up to 2147483648, one more than a signed 32-bit integer holds,
    // and the three of MainMenuExitDialogue to 6442450941, which does not fit in 32 bits even
    // unsigned. A total that wrapped would upset the slices.
    int big = 0, both = 0;
    for (int i = 0; i < 100; ++i) {
        big += h.GetAdTypeToShowAtAdEvent(E::GameplayStart) == T::DisplayNetwork;
        const T t = h.GetAdTypeToShowAtAdEvent(E::MainMenuExitDialogue);
        both += t == T::VideoNetwork || t == T::DisplayNetwork;
    }
    // One miss in a hundred is allowed because the banner's weight of 1 can still win honestly.
    EXPECT_GE(big, 99) << "the heavy source wins all but a one-in-two-billion draw";
    EXPECT_EQ(both, 100) << "every draw lands on a source";
    // A moment that the document does not list is answered with NONE and one log line naming it.
    EXPECT_EQ(h.GetAdTypeToShowAtAdEvent(E::GameplayExitDialogue), T::NONE);
    EXPECT_EQ(Log::CountContaining("No Ad Event With Type GameplayExitDialogue Added. Please Ad One(If Required)"), 1u);
}

// A skip count of n means n requests answered with NONE and then one served, so 2 serves the third
// request and 1 the second. Each moment keeps its own counter, which is why the two are asked in
// turn here.
TEST_F(AdvertisementHandlerTest, SkipCountsServeEveryThirdRequestAcrossRestartsAndPerMoment) {
    const std::string doc = Settings(Moment("GameComplete", Source("VideoNetwork", "100"), "2") +
                                     Moment("GameFail", Source("DisplayNetwork", "100"), "1"));
    AdvertisementHandler* h = &StartFrom(doc);
    EXPECT_EQ(h->GetAdTypeToShowAtAdEvent(E::GameComplete), T::NONE);
    EXPECT_EQ(h->GetAdTypeToShowAtAdEvent(E::GameFail), T::NONE);
    EXPECT_EQ(h->GetAdTypeToShowAtAdEvent(E::GameComplete), T::NONE);
    // The counter is kept in the preferences under the moment's name followed by "SkipCount". Two
    // requests have been skipped, so it stands at 2 and the next one is due to be served.
    EXPECT_EQ(PlayerPrefs::GetInt("GameCompleteSkipCount"), 2);

    // Only process state is dropped. The preference store stays bound, so the counters carry over
    // and the third GameComplete request, the first after the restart, is served.
    AdInitializer::ResetProcessState();  // the game starts again on the same store
    h = &StartFrom(doc);
    EXPECT_EQ(h->GetAdTypeToShowAtAdEvent(E::GameComplete), T::VideoNetwork);
    EXPECT_EQ(h->GetAdTypeToShowAtAdEvent(E::GameFail), T::DisplayNetwork);
    // Serving starts the count again: GameComplete skips once more, and GameFail goes back to
    // skipping one request and serving the next.
    EXPECT_EQ(h->GetAdTypeToShowAtAdEvent(E::GameComplete), T::NONE);
    EXPECT_EQ(h->GetAdTypeToShowAtAdEvent(E::GameFail), T::NONE);
    EXPECT_EQ(h->GetAdTypeToShowAtAdEvent(E::GameFail), T::DisplayNetwork);
}

// With neither a stored nor a packaged copy, the first start runs without moments and only writes
// the built-in document. The second start is the one that reads it.
TEST_F(AdvertisementHandlerTest, NothingStoredWritesTheBuiltInDocumentWhichTakesEffectNextStart) {
    // Points at a folder that was never created, so the search for a packaged copy finds nothing
    // and the built-in document is the last resort.
    ContentFolder::SetOverride(folder_ / "no-content");
    AdvertisementHandler& first = AdvertisementHandler::GetInstance();
    EXPECT_TRUE(first.AdEvents.empty());
    EXPECT_EQ(first.FailureStack, kDefaultStack);
    EXPECT_EQ(ReadBytes(StoredCopy()), AdvertisementHandler::BuiltInDocument());
    EXPECT_EQ(Log::CountContaining("No File Found At Assets As Well... Trying To Save Hard Coded XML To Storage"), 1u);

    // Dropping the instance stands for the next start. The file written by the first one is left
    // alone and is now the stored copy that gets read.
    AdvertisementHandler::ResetInstance();
    AdvertisementHandler& next = AdvertisementHandler::GetInstance();
    ASSERT_EQ(next.AdEvents.size(), 4u);
    EXPECT_EQ(next.AdEvents[2].DefinedName, E::PlayButtonPress);
    EXPECT_EQ(Types(next.AdEvents[2]), std::vector<T>{T::MoreAppsNetwork});
    // The base fixture restores the data folder but not the content folder, so the test puts this
    // one back itself for those that follow.
    ContentFolder::SetOverride({});
}

TEST_F(AdvertisementHandlerTest, ACorruptStoredCopyFallsBackToThePackagedOneAndIsReplacedByIt) {
    // The text breaks off inside a tag, so it cannot parse. It has to be on disk before the first
    // GetInstance of the test, which is when the stored copy is read.
    WriteBytes(StoredCopy(), "<Adver");
    AdvertisementHandler& h = AdvertisementHandler::GetInstance();
    EXPECT_TRUE(h.startedFromLocalCopy);
    EXPECT_EQ(h.AdEvents.size(), 9u) << "the packaged copy names nine moments";
    // The comparison is byte for byte: the packaged file replaces the corrupt copy as it is, so
    // the next start finds a readable one.
    EXPECT_EQ(ReadBytes(StoredCopy()), ReadBytes(AdvertisementHandler::PackagedCopyPath()));
}

// The text is handed over exactly as given, without the wrapper that DocumentCase bodies get,
// because some rows are not XML at all.
struct BadDocument {
    const char* name;
    std::string text;
};

class BadDocumentTest : public AdvertisementHandlerTest, public ::testing::WithParamInterface<BadDocument> {};

// A refused document must have no effect: the call returns false, the moments in memory stay, and
// the stored copy keeps its bytes. The refusal leaves exactly one warning.
TEST_P(BadDocumentTest, LeavesTheSettingsInForceAndTheStoredCopyAndLogsOneLine) {
    const std::string good = Settings(Moment("GameComplete", Source("VideoNetwork", "100")));
    AdvertisementHandler& h = StartFrom(good);
    // Leaves only the lines of the refused document to count, not those of the good start before
    // it.
    Log::Clear();
    EXPECT_FALSE(h.ReadFileFromXMLData(GetParam().text));
    EXPECT_EQ(Log::CountAt(LogLevel::Warning), 1u);
    ASSERT_EQ(h.AdEvents.size(), 1u);
    EXPECT_EQ(h.AdEvents[0].DefinedName, E::GameComplete);
    EXPECT_EQ(ReadBytes(StoredCopy()), good);
}

// The result is well-formed, so it is not refused for its syntax. At a depth of 200000 it is
// 1,400,000 bytes long, and a reader that called itself for each level would need as many stack
// frames.
std::string Nested(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += "<a>";
    for (int i = 0; i < depth; ++i) s += "</a>";
    return s;
}

// The cut at 40 characters falls inside the root tag, after the 22 of the XML line. NoMoments
// parses but is refused all the same, so a document without moments cannot wipe out the current
// ones. Huge is the size limit in spaces plus the 69 bytes of the wrapper, which puts it just
// over.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadDocumentTest,
    ::testing::Values(BadDocument{"NotXml", "404 page not found"}, BadDocument{"Empty", ""},
                      BadDocument{"Truncated", Settings(Moment("GameFail", "")).substr(0, 40)},
                      BadDocument{"NoMoments", Settings("<AdShowDelay Value=\"1\"/>")},
                      BadDocument{"Huge", Settings(std::string(AdvertisementHandler::kMaxDocumentBytes, ' '))},
                      BadDocument{"AbsurdlyNested", Nested(200000)}),
    [](const ::testing::TestParamInfo<BadDocument>& shown) { return std::string(shown.param.name); });

// "hills" stands before "Hills" and carries a different link, so a search that ignored case would
// stop at the wrong brand and fail the link check.
TEST_F(AdvertisementHandlerTest, BrandDocumentAppliesTheBrandNamedExactly) {
    AdvertisementHandler& h = StartFrom(Settings("<ApplicationBrandName Value=\"Hills\"/>" + Moment("GameStart", "")));
    EXPECT_EQ(h.ApplicationBrandNameSTR, "Hills");
    auto doc = XmlDocument::Parse(
        "<Root><Brands><Brand Name=\"hills\"><FB_URL Value=\"https://wrong.example\"/></Brand>"
        "<Brand Name=\"Hills\"><FB_URL Value=\"https://fb.example/hills\"/>"
        "<BannerNetworkAppID Value=\"banner-secret\"/></Brand></Brands></Root>");
    // Fatal, because the parsed document is dereferenced on the next line.
    ASSERT_TRUE(doc);
    h.LoadBrandSettingsFromXMLDocument(*doc, "Hills");
    EXPECT_EQ(AdInitializer::SelectedBrand.FB_URL, "https://fb.example/hills");
    EXPECT_EQ(AdInitializer::SelectedBrand.Twitter_URL, "") << "an absent child gives an empty value";
    // The chosen brand reaches two places, the static SelectedBrand and the shared settings
    // record. Its identifiers must not show up in the log, which only tells that a brand was
    // found.
    EXPECT_EQ(QORNSettings::getApplicationBrand().BannerNetworkAppID, "banner-secret");
    EXPECT_EQ(Log::CountContaining("banner-secret"), 0u);
    EXPECT_EQ(Log::CountContaining("Found Brand"), 1u);
}

// The length of shownOnStarts sets how many starts are played. The app version comes last with a
// default so that most rows can leave it out.
struct NoticeCase {
    const char* name;
    const char* liveVersion;
    int skipCount;
    std::vector<bool> shownOnStarts;
    const char* appVersion = "1.0";
};

class UpdateNoticeTest : public AdvertisementHandlerTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(UpdateNoticeTest, ShowsOnlyForANewerVersionEveryFewStarts) {
    const NoticeCase& c = GetParam();
    const std::string doc =
        Settings(Moment("GameStart", "") + "<UpdateVersionDialogue><SkipCount>" + std::to_string(c.skipCount) +
                 "</SkipCount><Text>new</Text><LiveVersion Value=\"" + c.liveVersion + "\"/></UpdateVersionDialogue>");
    QORNSettings::SetBUNDLE_VERSION(c.appVersion);
    for (std::size_t start = 0; start < c.shownOnStarts.size(); ++start) {
        // Each round is a new start of the game: flags and instance are dropped while the
        // preferences stay, and the starts between two notices are counted across rounds.
        AdInitializer::ResetProcessState();
        StartFrom(doc).DecideNotices();
        EXPECT_EQ(AdInitializer::WillShowUpdateDialogueOnMainMenu, c.shownOnStarts[start]) << "start " << start;
        // Deciding alone does not count as showing, so the test reports the dialogue as the menu
        // would. The pattern expected for later starts builds on this report.
        if (AdInitializer::WillShowUpdateDialogueOnMainMenu) NoticeRecord::UpdateShown();  // the dialogue came up
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, UpdateNoticeTest,
                         ::testing::Values(NoticeCase{"SameVersion", "1.0", 0, {false, false}},
                                           NoticeCase{"NewerEveryStart", "1.5", 0, {true, true}},
                                           NoticeCase{"NewerEverySecondStart", "2", 1, {false, true, false, true}},
                                           NoticeCase{"UnreadableAppVersion", "2", 0, {false, false}, "abc"},
                                           NoticeCase{"MissingAppVersion", "2", 0, {false, false}, ""},
                                           NoticeCase{"AppVersionWithText", "2", 0, {false}, "1.0 beta"}),
                         [](const ::testing::TestParamInfo<NoticeCase>& shown) {
                             return std::string(shown.param.name);
                         });

// Deciding does not use a notice up: only its dialogue on screen does.
TEST_F(AdvertisementHandlerTest, PrivacyAndEachInformationVersionShowOncePerInstallation) {
    const auto doc = [](const char* version) {
        return Settings(
            Moment("GameStart", "") +
            "<PrivacyDialogue><Text>p</Text><PrivacyURL>https://p.example</PrivacyURL>"
            "</PrivacyDialogue><InformationDialogue><Text>t</Text><Heading>h</Heading><InformationVersion>" +
            std::string(version) + "</InformationVersion></InformationDialogue>");
    };
    StartFrom(doc("2")).DecideNotices();
    EXPECT_TRUE(AdInitializer::WillShowPrivacyDialogue);
    EXPECT_TRUE(AdInitializer::WillShowInformationDialogue);
    // The key is still unset after deciding, so the mark cannot come from the decision.
    EXPECT_EQ(PlayerPrefs::GetInt("InformationVersion2"), 0);
    // A second start without any report of a dialogue shown: both notices must still be due.
    AdInitializer::ResetProcessState();
    StartFrom(doc("2")).DecideNotices();
    EXPECT_TRUE(AdInitializer::WillShowPrivacyDialogue) << "a start that ended before the menu showed nothing";
    EXPECT_TRUE(AdInitializer::WillShowInformationDialogue);
    // These two calls write the lasting marks. From here on the same document gives neither
    // notice, even after a restart.
    NoticeRecord::PrivacyShown();
    NoticeRecord::InformationShown();
    EXPECT_EQ(PlayerPrefs::GetInt("InformationVersion2"), 1);
    AdInitializer::ResetProcessState();
    StartFrom(doc("2")).DecideNotices();
    EXPECT_FALSE(AdInitializer::WillShowPrivacyDialogue);
    EXPECT_FALSE(AdInitializer::WillShowInformationDialogue);
    AdInitializer::ResetProcessState();
    // The information mark is kept per version, with the version's text as part of the key, so
    // "2.5" is a new notice although "2" was already shown.
    StartFrom(doc("2.5")).DecideNotices();
    EXPECT_TRUE(AdInitializer::WillShowInformationDialogue);
    EXPECT_EQ(NoticeRecord::InformationKey(), "InformationVersion2.5");
}

}  // namespace
}  // namespace bc::test

namespace bc::test {
namespace {

// A kill after the new copy is synced and before it is renamed over the old
// one: the crash at the worst moment of a settings update.
TEST_F(AdvertisementHandlerTest, TheStoredCopySurvivesAKillDuringItsReplacement) {
    const std::string old = Settings(Moment("GameComplete", Source("VideoNetwork", "100")));
    WriteBytes(StoredCopy(), old);
    ChildProcess replacer(HelperPath("ads_store_replacer"),
                          {folder_.string(), Settings(Moment("GameFail", Source("DisplayNetwork", "100")))});
    ASSERT_TRUE(replacer.started());
    // The child prints this line once the new copy is synced, so waiting for it makes the kill
    // land before the rename and not at some random point.
    ASSERT_EQ(replacer.ReadLine(), "synced");
    ASSERT_TRUE(replacer.Kill());
    // The old bytes must be intact, and the start that follows must read the old moment,
    // GameComplete, and not the child's GameFail.
    EXPECT_EQ(ReadBytes(StoredCopy()), old);
    AdvertisementHandler& h = AdvertisementHandler::GetInstance();
    ASSERT_EQ(h.AdEvents.size(), 1u);
    EXPECT_EQ(h.AdEvents[0].DefinedName, AdvertisementEventType::GameComplete);
}

}  // namespace
}  // namespace bc::test
