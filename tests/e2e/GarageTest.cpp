// The garage through the real game: buying, previewing, painting, locks,
// tuning, and what the level's vehicle gets from it.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "e2e/GarageScript.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {

// The shipped tables: the first vehicle starts at engine stage 1, and
// stage 2 costs 900 coins.
constexpr int kStage2Price = 900;

// One case of the purchase test. The name becomes both the last part of the test's name and part
// of its data folder, so it must be unique and made of letters and digits.
struct Balance {
    const char* name;
    // Wider than an int so that the expected balance can be worked out without overflow at either
    // end of the int range.
    long long coins;
    bool buys;
};

class GarageBuyStageTest : public ::testing::TestWithParam<Balance> {};

TEST_P(GarageBuyStageTest, BuysExactlyWhatTheBalanceCovers) {
    // The calls on the script only queue lines; nothing happens in the game until Play. So the
    // ints below are positions in the answers, and each value is the state at the moment its line
    // runs, not at the end.
    const Balance b = GetParam();
    Script s;
    s.SetInt("TotalCoins", b.coins);
    s.Menu();
    s.Click("UpgradesButton");
    s.Click("Upgrades_Bar/Engine/BuyButton");
    s.Frames(2);
    // Declarators in one statement are initialised from left to right, so the lines are queued in
    // the order they are read here.
    const int coins = s.Pref("TotalCoins"), stage = s.Pref("0_EnginePower");
    const int stageText = s.Text("Upgrades_Bar/Engine/Stage"), price = s.Text("Upgrades_Bar/Engine/Price");
    const int warning = s.Active("NoCoinsWarning"), shown = s.Text("CoinsBox/CoinsText");
    const auto a = s.Play(FreshDataDir(std::string("buy") + b.name));
    // A covered purchase takes the whole price and a refused one takes nothing: 900 becomes 0, 899
    // stays 899, and INT_MAX (2147483647) becomes 2147482747.
    const long long after = b.buys ? b.coins - kStage2Price : b.coins;
    EXPECT_EQ(a[coins]["value"].Int(), after);
    EXPECT_EQ(a[stage]["value"].Int(), b.buys ? 2 : 1) << "the stage is stored at once";
    // The text counts stages from one and the stored key from zero, so a stored 2 reads "Stage 3".
    // The price beside it is that of the next stage: 900 while stage 1 is stored, 1600 once stage
    // 2 is.
    EXPECT_EQ(a[stageText]["text"].String(), b.buys ? "Stage 3" : "Stage 2");
    EXPECT_EQ(a[price]["text"].String(), b.buys ? "1600" : "900");
    EXPECT_EQ(a[warning]["active"].Bool(), !b.buys) << "the not-enough-coins warning";
    EXPECT_EQ(a[shown]["text"].String(), std::to_string(after));
}

// The price itself and one coin less pin the comparison at its edge. The negative balances must be
// refused, and INT_MIN must not wrap round into a sum that covers the price.
INSTANTIATE_TEST_SUITE_P(Balances, GarageBuyStageTest,
                         ::testing::Values(Balance{"ExactPrice", kStage2Price, true},
                                           Balance{"OneShort", kStage2Price - 1, false}, Balance{"Negative", -5, false},
                                           Balance{"Lowest", INT_MIN, false}, Balance{"Highest", INT_MAX, true}),
                         [](const ::testing::TestParamInfo<Balance>& p) { return p.param.name; });

// A second try while the warning shows keeps it up for its whole time from
// that try, not only what was left of the first.
TEST(GarageTest, TheNotEnoughCoinsWarningStaysItsWholeTimeAfterEachTry) {
    // The first look comes 2.5 s after the first try but only 1 s after the second; the last look
    // comes 2.5 s after the second. A warning timed from the first try alone, and short enough to
    // pass the last look, would already be gone at the first one.
    Script s;
    s.SetInt("TotalCoins", 0);
    s.Menu();
    s.Click("UpgradesButton");
    s.Click("Upgrades_Bar/Engine/BuyButton");
    s.Advance(1.5);
    s.Click("Upgrades_Bar/Engine/BuyButton");
    s.Advance(1.0);
    const int stillUp = s.Active("NoCoinsWarning");
    s.Advance(1.5);
    const int gone = s.Active("NoCoinsWarning");
    const auto a = s.Play(FreshDataDir("no-coins-again"));
    EXPECT_TRUE(a[stillUp]["active"].Bool());
    EXPECT_FALSE(a[gone]["active"].Bool());
}

// Stages are each vehicle's own, under its own keys, from one price list:
// the second vehicle starts at its own factory stage and buying for one
// leaves the other's stage as it was.
TEST(GarageTest, EachVehicleKeepsItsOwnStages) {
    // Twelve unlocked levels open the second vehicle, which needs three; while locked it would
    // have no upgrades to buy.
    Script s;
    s.SetInt("UnlockedLevelsCount", 12);
    s.SetInt("TotalCoins", 100000);
    s.Menu();
    s.Click("UpgradesButton");
    s.Click("Upgrades_Bar/Engine/BuyButton");
    s.Click("NextVehicleButton");
    s.Click("UpgradesButton");
    // Read before the purchase that follows, so these show the second vehicle's factory stage and
    // not the one just bought.
    const int secondStage = s.Text("Upgrades_Bar/Engine/Stage"), secondPrice = s.Text("Upgrades_Bar/Engine/Price");
    s.Click("Upgrades_Bar/Engine/BuyButton");
    // The number before the underscore is the vehicle's index. Both keys are read after both
    // purchases, so a purchase written under the wrong vehicle's key would show in one of them.
    const int first = s.Pref("0_EnginePower"), second = s.Pref("1_EnginePower");
    s.Click("PrevVehicleButton");
    s.Click("UpgradesButton");
    const int firstStage = s.Text("Upgrades_Bar/Engine/Stage"), coins = s.Pref("TotalCoins");
    const auto a = s.Play(FreshDataDir("pervehicle"));
    EXPECT_EQ(a[secondStage]["text"].String(), "Stage 1") << "the second vehicle's factory engine stage is 0";
    EXPECT_EQ(a[secondPrice]["text"].String(), "400");
    EXPECT_EQ(a[first]["value"].Int(), 2);
    EXPECT_EQ(a[second]["value"].Int(), 1);
    EXPECT_EQ(a[firstStage]["text"].String(), "Stage 3") << "the first vehicle's bought stage stays";
    // Both purchases come out of one balance: 100000 - 900 for the first vehicle's stage and - 400
    // for the second's leaves 98700.
    EXPECT_EQ(a[coins]["value"].Int(), 100000 - kStage2Price - 400);
}

// A stored 4 is the top engine stage. The balance is far above the prices seen in these tests, so
// a purchase that does not happen cannot be put down to a lack of coins.
TEST(GarageTest, TheTopStageReadsMaxedOutAndBuysNothing) {
    Script s;
    s.SetInt("TotalCoins", 100000);
    s.SetInt("0_EnginePower", 4);
    s.Menu();
    s.Click("UpgradesButton");
    const int buttons = s.Line(R"({"op":"buttons"})");
    s.Tap("Upgrades_Bar/Engine/BuyButton");
    s.Frames(1);
    const int price = s.Text("Upgrades_Bar/Engine/Price"), coin = s.Active("Upgrades_Bar/Engine/PriceCoin");
    const int coins = s.Pref("TotalCoins");
    const auto a = s.Play(FreshDataDir("maxed"));
    EXPECT_EQ(a[price]["text"].String(), "Maxed Out");
    EXPECT_FALSE(a[coin]["active"].Bool()) << "no coin beside a top stage";
    EXPECT_EQ(a[coins]["value"].Int(), 100000);
    // Filled only from the buttons the game lists. A row whose Buy is missing from that list gets
    // no entry, so comparing the whole map below also checks that all three buttons are there.
    std::map<std::string, bool> live;  // buy button's row -> interactable
    for (std::size_t i = 0; i < a[buttons]["buttons"].size(); ++i) {
        const Json b = a[buttons]["buttons"][i];
        const std::string path = b["path"].String();
        for (const char* row : {"Engine", "Brake", "Grip"})
            if (path.find(std::string("Upgrades_Bar/") + row + "/BuyButton") != std::string::npos)
                live[row] = b["interactable"].Bool();
    }
    EXPECT_EQ(live, (std::map<std::string, bool>{{"Brake", true}, {"Engine", false}, {"Grip", true}}))
        << "only the top stage's Buy is disabled";
}

// Follows one kit through its states in a single run: previewed, refused one coin short, bought at
// the exact price, then chosen. Most values are read right after the step they belong to, because
// later steps change the same keys and buttons.
TEST(GarageTest, ALockedWheelKitPreviewsButIsStoredOnlyOnceBought) {
    const std::string kit = "WheelKit2";  // lugged, 600 coins in the shipped tables
    Script s;
    s.SetInt("TotalCoins", 599);
    s.Menu();
    s.Click("CustomizationButton");
    s.Click("WheelTab");
    s.Click(kit);
    s.Frames(2);
    const int fitted = s.Active("Wheel0/WheelModel/Lug");
    const int buy = s.Active("Wheel_BuyBtn"), chosen = s.Pref("0_SelectedWheel");
    s.Click("Wheel_BuyBtn");
    s.Frames(1);
    const int shortCoins = s.Pref("TotalCoins"), shortKey = s.Pref("WheelKit2");
    // The balance is changed in the store while the garage is open, with no reload. The next Buy
    // must therefore go by the stored coins: one that remembered the earlier 599 would refuse
    // again.
    s.SetInt("TotalCoins", 600);
    s.Click("Wheel_BuyBtn");
    s.Frames(1);
    const int paid = s.Pref("TotalCoins"), padlock = s.Active(kit + "/Lock");
    s.Click("Wheel_BuyBtn");  // again: bought once, never charged twice
    s.SetInt("TotalCoins", 50);
    s.Click("Wheel_BuyBtn");
    s.Frames(1);
    const int notCharged = s.Pref("TotalCoins");
    // The kit is picked again now that it is owned; the choice is read after this click, when it
    // must be 2, the kit's own number.
    s.Click(kit);
    s.Frames(1);
    const int stored = s.Pref("0_SelectedWheel"), buyAfter = s.Active("Wheel_BuyBtn");
    s.Click("WheelKit3");  // locked: on show, the way on hidden
    const int hidden = s.Active("Canvas/VehicleSelection/Bar/NextButton");
    s.Click("Customization_Bar/BackButton");
    s.Frames(1);
    // Leaving the tab with a locked kit on show must undo the preview in full: the way on comes
    // back and the stored choice is still kit 2, not the kit 3 just looked at.
    const int reopened = s.Active("Canvas/VehicleSelection/Bar/NextButton");
    const int keptChoice = s.Pref("0_SelectedWheel");
    const auto a = s.Play(FreshDataDir("wheelkit"));
    EXPECT_TRUE(a[fitted]["active"].Bool()) << "the kit is fitted for viewing";
    EXPECT_TRUE(a[buy]["active"].Bool());
    EXPECT_EQ(a[chosen]["value"].Int(), 0) << "a locked kit is not chosen";
    EXPECT_EQ(a[shortCoins]["value"].Int(), 599) << "one coin short buys nothing";
    // A refused purchase must leave no key at all, not even a zero. This key carries no vehicle
    // number, unlike the choice, which is stored per vehicle under 0_SelectedWheel.
    EXPECT_EQ(a[shortKey]["type"].String(), "absent");
    EXPECT_EQ(a[paid]["value"].Int(), 0);
    EXPECT_FALSE(a[padlock]["active"].Bool()) << "the padlock goes";
    EXPECT_EQ(a[notCharged]["value"].Int(), 50);
    EXPECT_EQ(a[stored]["value"].Int(), 2);
    EXPECT_FALSE(a[buyAfter]["active"].Bool());
    EXPECT_FALSE(a[hidden]["active"].Bool());
    EXPECT_TRUE(a[reopened]["active"].Bool()) << "leaving puts the chosen kit back and the way on";
    EXPECT_EQ(a[keptChoice]["value"].Int(), 2);
}

// Follows the paint from the garage to the level in one run. The level has its own vehicle object,
// under Vehicles instead of GarageVehicles, so the same colour on both shows that the stored
// choice reached the level.
TEST(GarageTest, ABoughtColourPaintsTheLevelsVehicleBody) {
    // Palette entry 2 is #1E5AC8 for 300 coins.
    Script s;
    s.SetInt("TotalCoins", 300);
    s.Menu();
    s.Click("CustomizationButton");
    s.Click("Color2");
    // Read between the preview and the purchase, when the swatch has been clicked but nothing is
    // paid. Moved below the Buy, these two would no longer tell a preview from a choice.
    const int previewOnly = s.Pref("0_SelectedColor"), buy = s.Active("Color_BuyBtn");
    s.Click("Color_BuyBtn");
    s.Click("Color2");
    s.Frames(1);
    const int stored = s.Pref("0_SelectedColor"), coins = s.Pref("TotalCoins");
    const int garagePaint = s.Paint("GarageVehicles/Ridgeback/CarBody");
    s.Gameplay();
    const int levelPaint = s.Paint("Vehicles/Ridgeback/CarBody");
    const auto a = s.Play(FreshDataDir("paint"));
    EXPECT_EQ(a[previewOnly]["type"].String(), "absent") << "a locked colour previews without being stored";
    EXPECT_TRUE(a[buy]["active"].Bool());
    EXPECT_EQ(a[stored]["value"].Int(), 2);
    EXPECT_EQ(a[coins]["value"].Int(), 0);
    for (int i : {garagePaint, levelPaint}) {
        const Json c = a[i]["value"];
        // Stops here if the answer is not a four-part colour, since the lines below index into it.
        // Only the first three parts are compared: 0x1E / 255 is about 0.118, 0x5A / 255 about
        // 0.353 and 0xC8 / 255 about 0.784.
        ASSERT_EQ(c.size(), 4u) << i;
        EXPECT_NEAR(c[0].Float(), 0x1E / 255.0f, 1e-4) << i;
        EXPECT_NEAR(c[1].Float(), 0x5A / 255.0f, 1e-4) << i;
        EXPECT_NEAR(c[2].Float(), 0xC8 / 255.0f, 1e-4) << i;
    }
}

TEST(GarageTest, AVehicleLockedByLevelsUnlocksOnceTheLevelIsUnlocked) {
    // The second vehicle needs three unlocked levels.
    Script s;
    s.SetInt("TotalLevels", 12);
    s.SetInt("TotalCoins", 5000);
    s.Menu();
    s.Click("NextVehicleButton");
    s.Frames(1);
    const int text = s.Text("LevelRequiredText"), play = s.Active("Canvas/VehicleSelection/Bar/NextButton");
    // The vehicle on show and the stored selection part here: the garage shows the locked second
    // vehicle while the key must still name the first.
    const int lock = s.Active("LockButton"), selected = s.Pref("SelectedVehicleNum");
    const int panel = s.Active("Main_Bar");
    const int coins = s.Pref("TotalCoins"), first = s.Pref("0_EnginePower");
    // Exactly the number the second vehicle needs, so the comparison is tried at its edge. The
    // menu is then loaded again and the vehicle stepped to anew, so the lock is judged with the
    // new count.
    s.SetInt("UnlockedLevelsCount", 3);
    s.Menu();
    s.Click("NextVehicleButton");
    s.Frames(1);
    const int textAfter = s.Text("LevelRequiredText"), playAfter = s.Active("Canvas/VehicleSelection/Bar/NextButton");
    const int selectedAfter = s.Pref("SelectedVehicleNum");
    const auto a = s.Play(FreshDataDir("vehiclelock"));
    EXPECT_EQ(a[text]["text"].String(), "Level 3 Required");
    EXPECT_FALSE(a[play]["active"].Bool());
    EXPECT_TRUE(a[lock]["active"].Bool());
    EXPECT_FALSE(a[panel]["active"].Bool()) << "a locked vehicle has no panel to buy, tune or paint with";
    EXPECT_EQ(a[selected]["value"].Int(), 0) << "the last unlocked vehicle stays selected";
    EXPECT_EQ(a[coins]["value"].Int(), 5000) << "nothing is bought for a locked vehicle";
    EXPECT_EQ(a[first]["value"].Int(), 1) << "nor for the one selected before it";
    EXPECT_EQ(a[textAfter]["text"].String(), "");
    EXPECT_TRUE(a[playAfter]["active"].Bool());
    EXPECT_EQ(a[selectedAfter]["value"].Int(), 1);
}

// A locked vehicle cannot be bought: its padlock says what unlocks it, and
// the video button beside it pays coins for a rewarded video watched to the
// end, shown on the garage's balance at once.
TEST(GarageTest, ALockedVehiclesPadlockSaysWhatUnlocksItAndItsVideoPaysCoins) {
    Script s;
    s.SetInt("TotalLevels", 12);
    s.SetInt("TotalCoins", 250);
    s.Menu();
    s.Click("NextVehicleButton");  // the second vehicle needs three unlocked levels
    s.Advance(2);  // the video network has one ready by now
    s.Tap("LockButton");
    s.Frames(1);
    const int notice = s.Active("LockNotice"), says = s.Text("LockNotice/Text");
    s.Advance(3);
    const int noticeLater = s.Active("LockNotice");
    s.Tap("VideoAdButton");
    s.Advance(1);
    const int playing = s.Active("AdOverlay");
    // Together with the second before it this makes 7 s since the tap, past the end of the 5 s
    // video, so the payment is due by the time the balance is read.
    s.Advance(6);
    const int coins = s.Pref("TotalCoins"), shown = s.Text("CoinsBox/CoinsText");
    const int paid = s.LogCount("The ad was successfully shown."), selected = s.Pref("SelectedVehicleNum");
    const int stillLocked = s.Active("LockButton");
    // The folder is kept in a variable because the networks file has to be written into it before
    // the run that reads it.
    const std::string dir = FreshDataDir("lockvideo");
    // Videos of 5 s, each loaded 1 s after the video network asks.
    const std::string networks = dir + "/networks-video.json";
    // The stream is a temporary, so it is closed and its text written out at the end of this
    // statement, before the game starts and opens the file.
    std::ofstream(networks) << R"({"VideoNetwork": {"fillRate": 1, "loadSeconds": 1, "showSeconds": 5}})";
    const auto a = s.Play(dir, {"--ad-networks", networks});
    EXPECT_TRUE(a[notice]["active"].Bool());
    EXPECT_EQ(a[says]["text"].String(), "Unlock level 3 to drive it");
    EXPECT_FALSE(a[noticeLater]["active"].Bool()) << "the notice goes after a while";
    EXPECT_TRUE(a[playing]["active"].Bool()) << "the video plays over the garage";
    // The 250 coins from the start plus 10000 for the video. The single log line asked for below
    // shows that it was paid once.
    EXPECT_EQ(a[coins]["value"].Int(), 10250);
    EXPECT_EQ(a[shown]["text"].String(), "10250") << "the balance on show follows the payment";
    EXPECT_EQ(a[paid]["count"].Int(), 1);
    EXPECT_EQ(a[selected]["value"].Int(), 0) << "watching unlocks and selects nothing";
    EXPECT_TRUE(a[stillLocked]["active"].Bool());
}

// The second vehicle's panel is as much the player's as the first's: a tap
// on a swatch or a Buy under the previous-vehicle button's old place acts
// on the panel and keeps the vehicle on show.
TEST(GarageTest, TapsOnTheSecondVehiclesPanelLandOnThePanel) {
    // The swatch and the Buy are tapped, not clicked, because the question is which control
    // receives a touch at that place. Had the previous-vehicle button taken it, the vehicle checks
    // at the end would find the first vehicle.
    Script s;
    s.SetInt("UnlockedLevelsCount", 12);
    s.SetInt("TotalCoins", 5000);
    s.Menu();
    s.Click("NextVehicleButton");
    s.Click("CustomizationButton");
    s.Tap("Color6");  // #1E1E23, 800 coins: previewed, its Buy up
    s.Frames(1);
    const int buy = s.Active("Color_BuyBtn"), paint = s.Paint("GarageVehicles/Mule/CarBody");
    s.Click("Customization_Bar/BackButton");
    s.Click("UpgradesButton");
    s.Tap("Upgrades_Bar/Brake/BuyButton");
    s.Frames(1);
    const int brake = s.Pref("1_BrakePower"), vehicle = s.Pref("SelectedVehicleNum");
    const int name = s.Text("VehicleStats/VehicleName");
    const auto a = s.Play(FreshDataDir("second-vehicle-taps"));
    EXPECT_TRUE(a[buy]["active"].Bool());
    EXPECT_NEAR(a[paint]["value"][0].Float(), 0x1E / 255.0f, 1e-4) << "the tapped swatch is previewed";
    EXPECT_NEAR(a[paint]["value"][2].Float(), 0x23 / 255.0f, 1e-4);
    EXPECT_EQ(a[brake]["value"].Int(), 1) << "the brakes' first stage bought";
    EXPECT_EQ(a[vehicle]["value"].Int(), 1) << "still the second vehicle";
    EXPECT_EQ(a[name]["text"].String(), "Mule");
}

// A stored vehicle, paint or wheel kit outside its list is not the last
// entry (a locked vehicle, an unbought kit) but the first, free one; the
// keys stay as they were and each reading is logged.
TEST(GarageTest, StoredChoicesOutsideTheirListsReadAsTheFreeFirstEntry) {
    // All three keys get 99 and the level is loaded without passing through the garage, so the
    // level has to cope with the stored values by itself.
    const char* keys[] = {"SelectedVehicleNum", "0_SelectedColor", "0_SelectedWheel"};
    Script s;
    for (const char* k : keys) s.SetInt(k, 99);
    s.Gameplay();
    const int driven = s.Line(R"({"op":"vehicle"})");
    const int body = s.Paint("Vehicles/Ridgeback/CarBody");
    const int rim = s.Line(R"({"op":"material","object":"Wheel0/WheelModel/Rim","property":"_Color"})");
    std::vector<int> kept, logged;
    for (const char* k : keys) kept.push_back(s.Pref(k));
    // Asked before the menu is loaded, so the counts cover the level's reading alone; the check
    // below wants exactly one line for each key.
    logged.push_back(s.LogCount("Stored SelectedVehicleNum 99 is outside the 4 entries; using 0"));
    logged.push_back(s.LogCount("Stored 0_SelectedColor = 99 is outside its table of 8; using 0"));
    logged.push_back(s.LogCount("Stored 0_SelectedWheel = 99 is outside its table of 5; using 0"));
    s.SetInt("0_SelectedWheel", 99);
    s.Menu();
    const int shown = s.Text("VehicleStats/VehicleName"), play = s.Active("Canvas/VehicleSelection/Bar/NextButton");
    const int kitBuy = s.Active("Wheel_BuyBtn");
    const auto a = s.Play(FreshDataDir("choices-outside"));
    EXPECT_EQ(a[driven]["name"].String(), "Ridgeback") << "the free first vehicle, not the locked last";
    // Both colours are those of entry 0. The body is read through _DiffuseColor and the rim
    // through _Color, as the two lines above ask for them.
    const float own[] = {0x8A / 255.0f, 0x2B / 255.0f, 0x1E / 255.0f};  // the Ridgeback's own paint
    const float stock[] = {0x9A / 255.0f, 0x9A / 255.0f, 0x9E / 255.0f};  // the free kit's rim
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(a[body]["value"][c].Float(), own[c], 1e-4) << c;
        EXPECT_NEAR(a[rim]["value"][c].Float(), stock[c], 1e-4) << c;
    }
    for (int i : kept) EXPECT_EQ(a[i]["value"].Int(), 99) << "the key is kept";
    for (int i : logged) EXPECT_EQ(a[i]["count"].Int(), 1) << i;
    EXPECT_EQ(a[shown]["text"].String(), "Ridgeback");
    EXPECT_TRUE(a[play]["active"].Bool()) << "the free kit leaves the way on open";
    EXPECT_FALSE(a[kitBuy]["active"].Bool());
}

TEST(GarageTest, UpgradesAndTuningSurviveAReturnToTheMenuAndARestart) {
    // Made once and given to both runs: the second script must start on the store the first one
    // left, which is what stands for a restart.
    const std::string dir = FreshDataDir("survive");
    Script s;
    s.SetInt("TotalCoins", kStage2Price);
    s.Menu();
    s.Click("UpgradesButton");
    s.Click("Upgrades_Bar/Engine/BuyButton");
    s.SetFloat("0_SuspensionWidth", 0.25f);
    s.Menu();
    const int stage = s.Pref("0_EnginePower"), text = s.Text("Upgrades_Bar/Engine/Stage");
    const int width = s.Pref("0_SuspensionWidth");
    const int slider =
        s.Line(R"({"op":"transform","object":"GarageVehicles/Ridgeback/WheelColliders/WheelCollider1"})");
    const auto a = s.Play(dir);
    EXPECT_EQ(a[stage]["value"].Int(), 2) << "the menu's factory write keeps a bought stage";
    EXPECT_EQ(a[text]["text"].String(), "Stage 3");
    EXPECT_NEAR(a[width]["value"].Float(), 0.25f, 1e-6);
    // The wheel's x is compared as it is, without taking off the vehicle's, so this relies on the
    // garage vehicle standing at x 0. The template's 0.75 plus the saved 0.25 gives 1.0.
    EXPECT_NEAR(a[slider]["position"][0].Float(), 0.75f + 0.25f, 0.02f) << "the garage shows the saved track";

    // A new script drives a new process, so its first menu closes the daily reward again before
    // going on to the garage.
    Script again;
    again.Menu();
    const int stage2 = again.Pref("0_EnginePower"), text2 = again.Text("Upgrades_Bar/Engine/Stage");
    const auto b = again.Play(dir);
    EXPECT_EQ(b[stage2]["value"].Int(), 2);
    EXPECT_EQ(b[text2]["text"].String(), "Stage 3");
}

// How far wheel 1 (front right) stands out from the vehicle's centre: its
// template x (0.75 for the first vehicle) plus the track widening.
float TrackOf(const Json& wheel, const Json& vehicle) {
    // Only x is compared, so the result is the track only while the vehicle faces along the z
    // axis. Both answers must come from the same moment, or the vehicle's own movement is counted
    // in.
    return wheel["position"][0].Float() - vehicle["position"][0].Float();
}

TEST(GarageTest, ATuningSliderRePosesTheRigAtOnceAndTheSavedValueDrives) {
    const std::string collider = "Ridgeback/WheelColliders/WheelCollider1";
    Script s;
    s.Menu();
    s.Click("TuningButton");
    const int before = s.Where("GarageVehicles/" + collider), body = s.Where("GarageVehicles/Ridgeback");
    // The tap lands on the middle of the slider, halfway between its ends: (0.05 + 0.3) / 2 =
    // 0.175.
    s.Line(R"({"op":"tap","object":"SuspensionWidthGroup/Slider"})");
    const int moved = s.Where("GarageVehicles/" + collider), bodyMoved = s.Where("GarageVehicles/Ridgeback");
    const int unsaved = s.Pref("0_SuspensionWidth");
    s.Click("SaveTuningButton");
    s.Frames(1);
    const int saved = s.Pref("0_SuspensionWidth");
    s.Gameplay();
    const int level = s.Where("Vehicles/" + collider), levelBody = s.Where("Vehicles/Ridgeback");
    const auto a = s.Play(FreshDataDir("tuning"));
    // Taking the difference of two tracks cancels the wheel's template x, leaving only the change
    // in widening: from the unsaved 0.1 to 0.175, so 0.075.
    EXPECT_NEAR(TrackOf(a[moved], a[bodyMoved]) - TrackOf(a[before], a[body]), 0.175f - 0.1f, 0.01f)
        << "the tap at the middle sets 0.175 of 0.05..0.3, at once";
    EXPECT_NEAR(a[unsaved]["value"].Float(), 0.1f, 1e-5) << "not stored before saving";
    EXPECT_NEAR(a[saved]["value"].Float(), 0.175f, 0.005f);
    EXPECT_NEAR(TrackOf(a[level], a[levelBody]), 0.75f + 0.175f, 0.02f) << "the level's vehicle has the saved track";
}

// Unlike the choices, which fall back to the first entry, a tuning value is brought to the nearest
// end of its range: a stored 40 becomes 0.3, so the wheel stands at 0.75 + 0.3 = 1.05. The -4
// tries the lower side of a table.
TEST(GarageTest, StoredValuesOutsideTheirTablesAreClampedWhenTheLevelLoads) {
    Script s;
    s.SetInt("0_EnginePower", 99);
    s.SetInt("0_SelectedWheel", -4);
    s.SetInt("0_SelectedColor", 1000);
    s.SetFloat("0_SuspensionWidth", 40.0f);
    s.Gameplay();
    const int wheel = s.Where("Vehicles/Ridgeback/WheelColliders/WheelCollider1");
    const int body = s.Where("Vehicles/Ridgeback");
    const int engine = s.Line(R"({"op":"log","contains":"Stored 0_EnginePower = 99 is outside"})");
    const int paint = s.Line(R"({"op":"log","contains":"Stored 0_SelectedColor = 1000 is outside"})");
    const int kit = s.Line(R"({"op":"log","contains":"Stored 0_SelectedWheel = -4 is outside"})");
    const int width = s.Line(R"({"op":"log","contains":"Stored 0_SuspensionWidth"})");
    const auto a = s.Play(FreshDataDir("clamp"));
    EXPECT_NEAR(TrackOf(a[wheel], a[body]), 0.75f + 0.3f, 0.02f) << "the widest the slider allows";
    for (int line : {engine, paint, kit, width}) EXPECT_GE(a[line]["count"].Int(), 1) << line;
}

// Seconds the autopilot takes through the first course ("Time taken:     mm:ss").
int AutopilotSeconds(const std::string& dir, int engineStage) {
    Script s;
    s.SetInt("SelectedLevel", 0);
    s.SetInt("StarsOfLevel0", 1);  // a replay: a first run's tutorial holds the clock
    s.SetInt("0_EnginePower", engineStage);
    s.Gameplay();
    s.Click("OkButton");
    s.Line(R"({"op":"autopilot","on":true})");
    s.Advance(150);
    const int done = s.Active("GameCompleteScreen"), time = s.Text("LevelCompletePanel/Time");
    const auto a = s.Play(dir);
    // A non-fatal check, because gtest's ASSERT macros need a function that returns void and this
    // one returns the time.
    EXPECT_TRUE(a[done]["active"].Bool()) << "the course is finished";
    const std::string text = a[time]["text"].String();
    const std::size_t colon = text.rfind(':');
    // Without a colon that has two characters before it there is no time to read, and -1 says so.
    // Otherwise "Time taken:     01:23" splits at its last colon into 01 and 23, giving 83.
    if (colon == std::string::npos || colon < 2) return -1;
    return std::stoi(text.substr(colon - 2, 2)) * 60 + std::stoi(text.substr(colon + 1));
}

TEST(GarageLoaderRoadTest, TheAutopilotFinishesSoonerAtTheTopEngineStage) {
    const int low = AutopilotSeconds(FreshDataDir("pilot0"), 0);
    const int top = AutopilotSeconds(FreshDataDir("pilot4"), 4);
    // Rules out the -1 of an unreadable time before the two are compared; as the top stage's time
    // it would otherwise pass as the faster one.
    ASSERT_GT(low, 0);
    ASSERT_GT(top, 0);
    EXPECT_LT(top, low);
}

// Full throttle from the start for a while, then the brake: how far the
// vehicle got, and how far it rolled on while braking.
struct Straight {
    // Straight-line distances over the ground: from the start to the end of the throttle, and from
    // there to the end of the braking time.
    float driven, stopped;
};

Straight DriveStraight(const std::string& dir, int engine, int brake) {
    Script s;
    s.SetInt("SelectedLevel", 0);
    s.SetInt("0_EnginePower", engine);
    s.SetInt("0_BrakePower", brake);
    s.Gameplay();
    s.Click("OkButton");
    const int start = s.Line(R"({"op":"vehicle"})");
    s.Line(R"({"op":"axis","name":"Vertical","value":1})");
    s.Advance(4);
    const int fast = s.Line(R"({"op":"vehicle"})");
    // An axis keeps its value until it is set again, so the throttle must be released before
    // braking. The Space key goes down and stays down for the whole five seconds.
    s.Line(R"({"op":"axis","name":"Vertical","value":0})");
    s.Line(R"({"op":"key","key":"Space","state":"down"})");
    s.Advance(5);
    const int stop = s.Line(R"({"op":"vehicle"})");
    const auto a = s.Play(dir);
    // Height is left out, so a slope does not add to the distance: 3 along x and 4 along z give 5
    // whatever the climb.
    auto dist = [&](int p, int q) {
        const float dx = a[p]["position"][0].Float() - a[q]["position"][0].Float();
        const float dz = a[p]["position"][2].Float() - a[q]["position"][2].Float();
        return std::sqrt(dx * dx + dz * dz);
    };
    return {dist(start, fast), dist(fast, stop)};
}

TEST(GarageLoaderRoadTest, TheTopEngineStageGetsFurtherUnderFullThrottle) {
    const Straight low = DriveStraight(FreshDataDir("engine0"), 0, 0);
    const Straight top = DriveStraight(FreshDataDir("engine4"), 4, 0);
    // The margin keeps small differences between runs from counting as a better engine: if the low
    // stage drives 20, the top one must pass 22.
    EXPECT_GT(top.driven, low.driven * 1.1f) << low.driven << " vs " << top.driven;
}

TEST(GarageLoaderRoadTest, BetterBrakesStopShorter) {
    const Straight low = DriveStraight(FreshDataDir("brake0"), 2, 0);
    const Straight top = DriveStraight(FreshDataDir("brake4"), 2, 4);
    // Stopping distances compare only from like speeds, so both runs use engine stage 2 and must
    // first have covered the same ground within 5 %: 38 to 42 for a low run of 40.
    EXPECT_NEAR(top.driven, low.driven, low.driven * 0.05f) << "the same speed before braking";
    EXPECT_LT(top.stopped, low.stopped) << low.stopped << " vs " << top.stopped;
}

// Full throttle to the course's top speed, then full lock for two seconds:
// how far the vehicle has turned, in degrees.
float TurnAtFullLock(const std::string& dir, int gripStage) {
    Script s;
    s.SetInt("SelectedLevel", 0);
    s.SetInt("StarsOfLevel0", 1);
    // The same top engine stage for both grip stages, so that the tyres are the one setting that
    // differs between the runs.
    s.SetInt("0_EnginePower", 4);
    s.SetInt("0_GripPower", gripStage);
    s.Gameplay();
    s.Click("OkButton");
    s.Advance(3.5f);  // the countdown
    s.Line(R"({"op":"axis","name":"Vertical","value":1})");
    s.Advance(2.5f);
    const int before = s.Where("Vehicles/Ridgeback");
    // The throttle set above is not released, so the vehicle is steered under power for the whole
    // turn.
    s.Line(R"({"op":"axis","name":"Horizontal","value":1})");
    s.Advance(2);
    const int after = s.Where("Vehicles/Ridgeback");
    const auto a = s.Play(dir);
    float turn = a[after]["euler"][1].Float() - a[before]["euler"][1].Float();
    // Headings wrap at 360: from 350 to 20 the difference is -330, and adding 360 gives the real
    // 30. This holds for a turn towards rising angles of less than a full circle; a slight turn
    // the other way would read as nearly 360.
    return turn < 0 ? turn + 360 : turn;
}

// The grip upgrade is felt in the corners: the top stage's tyres hold a
// tighter line at the same speed and lock.
TEST(GarageLoaderRoadTest, TheTopGripStageTurnsTighterAtFullLock) {
    const float low = TurnAtFullLock(FreshDataDir("grip0"), 0);
    const float top = TurnAtFullLock(FreshDataDir("grip4"), 4);
    // Without this floor, two runs that hardly steer could still be compared. The top stage must
    // then beat the low one by more than 5 degrees, so a low turn of 40 asks for over 45.
    EXPECT_GT(low, 20.0f) << "the vehicle turns at all";
    EXPECT_GT(top, low + 5.0f) << low << " vs " << top;
}

}  // namespace
}  // namespace bc::e2e
