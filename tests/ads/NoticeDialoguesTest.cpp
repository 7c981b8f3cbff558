// The three notices of the online settings as their check components bring
// them up over a scene with the real dialogue layouts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/AdInitializer.h"
#include "ads/InformationDialogueCheck.h"
#include "ads/PrivacyPolicyCheck.h"
#include "ads/UpdateDialogueShowTest.h"
#include "platform/adsdk/LinkOpener.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/FrameworkDialogues.h"
#include "support/EngineTest.h"

namespace bc::test {
namespace {

// Each scene built from this carries all three checks, as the menu does.
void AddChecks(Scene& scene) {
    GameObject& notices = scene.CreateObject("Notices");
    notices.AddComponent<InformationDialogueCheck>().InformationDialogue = scenes::InformationDialogue();
    notices.AddComponent<PrivacyPolicyCheck>().PrivacyDialogue = scenes::PrivacyDialogue();
    notices.AddComponent<UpdateDialogueShowTest>().UpdateDialogue = scenes::UpdateDialogue();
}

// The notices' flags and texts are static members of AdInitializer and would leak from one test
// into the next, so set-up and tear-down both reset them. Tests raise a flag, run a frame and then
// look the dialogue up by its path in the scene.
class NoticeDialoguesTest : public StoreEngineTest {
protected:
    void SetUp() override {
        StoreEngineTest::SetUp();
        AdInitializer::ResetProcessState();
        LinkOpener::SetRecordOnly(true);
        LinkOpener::ClearOpened();
        SceneRegistry::Add("NoticesAgain", AddChecks);
        AddChecks(engine.activeScene());
    }
    void TearDown() override {
        AdInitializer::ResetProcessState();
        LinkOpener::ClearOpened();
        StoreEngineTest::TearDown();
    }
    // A missing object and an object without a Text both come back as (none), so a wrong path
    // fails the comparison instead of dereferencing null.
    std::string TextOf(const std::string& path) {
        GameObject* o = engine.Find(path);
        return o && o->GetComponent<Text>() ? o->GetComponent<Text>()->text : "(none)";
    }
    // The press and the frame after it go together: the frame runs once the outside call has gone
    // out of scope, so the dialogue's removal is done when Press returns. A failed ASSERT_NE
    // leaves only this helper, not the test that called it.
    void Press(const std::string& path) {
        GameObject* o = engine.Find(path);
        ASSERT_NE(o, nullptr) << path;
        {
            Engine::OutsideCall press(engine);  // as a tap: the dialogue goes once its press is over
            o->GetComponent<Button>()->onClick.Invoke();
        }
        engine.Frame(1.0f / 60);
    }
};

TEST_F(NoticeDialoguesTest, TheInformationNoticeRaisedOnceShowsOnceAcrossTwoScenesAndIsRecordedWhenShown) {
    AdInitializer::InformationDialogueVersion = 3;
    AdInitializer::InformationDialogueHeading = "New trails";
    AdInitializer::InformationDialogueText = "Two levels in the snow.";
    AdInitializer::WillShowInformationDialogue = true;
    // No frame has run since the flag went up, so the version key still reads its default of 0;
    // the record belongs to the frame that shows the notice.
    EXPECT_EQ(PlayerPrefs::GetInt("InformationVersion3"), 0) << "deciding is not showing";
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(AdInitializer::WillShowInformationDialogue);
    EXPECT_EQ(TextOf("InformationDialogue/Card/Heading"), "New trails");
    EXPECT_EQ(TextOf("InformationDialogue/Card/Text"), "Two levels in the snow.");
    EXPECT_EQ(PlayerPrefs::GetInt("InformationVersion3"), 1);

    // The flag is static and survives the scene change, so only its being lowered on showing keeps
    // the new scene's check from raising the notice again.
    engine.LoadScene("NoticesAgain");
    for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(engine.Find("InformationDialogue"), nullptr) << "the second scene's check finds the flag lowered";
}

TEST_F(NoticeDialoguesTest, ARunawaySettingsTextIsCutWithAnEllipsisAndStaysOnItsCard) {
    std::string huge;
    while (huge.size() < 400 * 1024) huge += "trail ";
    std::string accented;
    for (int i = 0; i < 3000; ++i) accented += "\u00e9";  // two bytes each
    AdInitializer::InformationDialogueText = huge;
    AdInitializer::InformationDialogueHeading = accented;
    AdInitializer::WillShowInformationDialogue = true;
    engine.Frame(1.0f / 60);
    const std::string text = TextOf("InformationDialogue/Card/Text");
    // For this plain ASCII text 2000 characters are 2000 bytes: 333 whole repeats of the six-byte
    // word and the first two letters of the next, then the ellipsis.
    EXPECT_EQ(text, huge.substr(0, 2000) + "\u2026");
    // The limit counts characters, not bytes: 2000 of the 3000 accented letters take 4000 of 6000
    // bytes. A cut at 2000 bytes would leave only 1000 letters.
    EXPECT_EQ(TextOf("InformationDialogue/Card/Heading"), accented.substr(0, 4000) + "\u2026") << "cut between characters";

    // Laid out in its own rectangle, no glyph lies outside it.
    GameObject* body = engine.Find("InformationDialogue/Card/Text");
    ASSERT_NE(body, nullptr);
    const Vector2 size = body->GetComponent<RectTransform>()->sizeDelta;
    std::vector<GlyphQuad> quads;
    ASSERT_NE(LayoutText(*body->GetComponent<Text>(), Rect{0, 0, size.x, size.y}, 1.0f, quads), nullptr);
    // Without this an empty layout would pass, since the loop below would have nothing to check.
    ASSERT_FALSE(quads.empty());
    for (const GlyphQuad& q : quads) {
        EXPECT_GE(q.rect.y, -2.0f);
        EXPECT_LE(q.rect.yMax(), size.y + 2.0f);
    }
}

TEST_F(NoticeDialoguesTest, NoticesRaisedTogetherComeOneAtATime) {
    AdInitializer::WillShowInformationDialogue = AdInitializer::WillShowPrivacyDialogue = true;
    AdInitializer::WillShowUpdateDialogueOnMainMenu = true;
    // Counts the notices on screen by name, 0 to 3, so two at once show up as a 2 rather than
    // passing unseen.
    const auto shown = [&] {
        return int(engine.Find("InformationDialogue") != nullptr) + int(engine.Find("PrivacyDialogue") != nullptr) +
            int(engine.Find("UpdateDialogue") != nullptr);
    };
    for (const char* next : {"InformationDialogue", "PrivacyDialogue", "UpdateDialogue"}) {
        engine.Frame(1.0f / 60);
        // The first frame lets the next notice come up; the second gives the ones still waiting a
        // chance to appear beside it, which they must not take.
        engine.Frame(1.0f / 60);
        EXPECT_EQ(shown(), 1) << next;
        GameObject* dialogue = engine.Find(next);
        ASSERT_NE(dialogue, nullptr) << next << " is the next one up";
        GameObject::Destroy(*dialogue);
    }
    engine.Frame(1.0f / 60);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(AdInitializer::WillShowInformationDialogue || AdInitializer::WillShowPrivacyDialogue ||
                 AdInitializer::WillShowUpdateDialogueOnMainMenu);
}

// One row per button. raise runs inside the test, after SetUp has reset the static settings,
// because values written while the rows are built would be wiped. The text path and the button
// name are both added to the dialogue's name, and recorded is what the key must hold once the
// notice is shown, before a press.
struct NoticeCase {
    const char* name;
    std::function<void()> raise;
    const char* dialogue;
    const char* textPath;
    const char* text;
    const char* button;
    const char* key;
    int recorded;
    const char* opens;  // the start of the address the button opens, empty for none
};

// NoticeDialoguesTest already brings in the gtest Test base, so only the parameter interface is
// added; TestWithParam would add a second one.
class NoticeButtonsTest : public NoticeDialoguesTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeButtonsTest, ShowsItsTextRecordsItAndItsButtonClosesItAtFullSpeed) {
    const NoticeCase& c = GetParam();
    // Starting at 2 makes the update rows meaningful: they expect 0, which an absent key would
    // give as well.
    PlayerPrefs::SetInt("UpdateDialogueSkip", 2);
    c.raise();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(TextOf(std::string(c.dialogue) + c.textPath), c.text);
    EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.recorded);
    // The scale is set away from 1 after the notice is up, so the 1.0 read below must come from
    // closing it.
    Time::SetTimeScale(0.5f);
    Press(std::string(c.dialogue) + "/Card/" + c.button);
    EXPECT_EQ(engine.Find(c.dialogue), nullptr);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    if (*c.opens) {
        ASSERT_EQ(LinkOpener::Opened().size(), 1u);
        // A reverse search limited to position 0 matches only at the start, so the recorded
        // address may go on after the expected part.
        EXPECT_EQ(LinkOpener::Opened()[0].rfind(c.opens, 0), 0u) << LinkOpener::Opened()[0];
    } else {
        EXPECT_TRUE(LinkOpener::Opened().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Notices, NoticeButtonsTest,
    ::testing::Values(NoticeCase{"PrivacyRead",
                                 [] {
                                     AdInitializer::PrivacyDialogueText = "Kept on this device.";
                                     AdInitializer::PrivacyDialogueURL = "https://policy.example/p";
                                     AdInitializer::WillShowPrivacyDialogue = true;
                                 },
                                 "PrivacyDialogue", "/Card/Text", "Kept on this device.", "PolicyButton",
                                 "PrivacyPolicy", 1, "https://policy.example/p"},
                      NoticeCase{"PrivacyOk",
                                 [] {
                                     AdInitializer::PrivacyDialogueText = "p";
                                     AdInitializer::WillShowPrivacyDialogue = true;
                                 },
                                 "PrivacyDialogue", "/Card/Text", "p", "OkButton", "PrivacyPolicy", 1, ""},
                      NoticeCase{"Update",
                                 [] {
                                     AdInitializer::UpdateDialogueText = "Version 2 is out.";
                                     AdInitializer::WillShowUpdateDialogueOnMainMenu = true;
                                 },
                                 "UpdateDialogue", "/Card/Text", "Version 2 is out.", "UpdateButton",
                                 "UpdateDialogueSkip", 0, "market://details?id="},
                      NoticeCase{"UpdateNotNow",
                                 [] {
                                     AdInitializer::UpdateDialogueText = "u";
                                     AdInitializer::WillShowUpdateDialogueOnMainMenu = true;
                                 },
                                 "UpdateDialogue", "/Card/Text", "u", "NotNowButton", "UpdateDialogueSkip", 0, ""},
                      NoticeCase{"Information",
                                 [] {
                                     // A fractional version goes into the key as 1.5, while the
                                     // whole version 3 earlier gives InformationVersion3 with no
                                     // decimals.
                                     AdInitializer::InformationDialogueVersion = 1.5f;
                                     AdInitializer::InformationDialogueText = "i";
                                     AdInitializer::WillShowInformationDialogue = true;
                                 },
                                 "InformationDialogue", "/Card/Text", "i", "OkButton", "InformationVersion1.5", 1, ""}),
    [](const ::testing::TestParamInfo<NoticeCase>& shown) { return std::string(shown.param.name); });

}  // namespace
}  // namespace bc::test
