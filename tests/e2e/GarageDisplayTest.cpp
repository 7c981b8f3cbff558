// What the garage shows through the real game: each vehicle's card, the
// chosen items, and nothing of one vehicle or tab left over the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/GarageScript.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {

struct Card {
    const char* name;
    const char* power;
    const char* brakes;
    const char* grip;
    const char* weight;
};

// The shipped vehicles at their factory stages, locked ones too: the
// figures are the vehicle's own, from its file and its stored stages.
TEST(GarageDisplayTest, EachVehiclesCardShowsItsNameAndFigures) {
    const std::vector<Card> cards = {{"Ridgeback", "650 Nm", "2400 Nm", "+6 %", "1500 kg"},
                                     {"Mule", "500 Nm", "1900 Nm", "+6 %", "1100 kg"},
                                     {"Badger", "650 Nm", "2400 Nm", "+13 %", "950 kg"},
                                     {"Ox", "800 Nm", "3000 Nm", "+0 %", "3200 kg"}};
    Script s;
    s.SetInt("UnlockedLevelsCount", 6);  // the Ox stays locked
    s.SetInt("TotalCoins", 5000);
    s.Menu();
    std::vector<std::vector<int>> shown;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i > 0) s.Click("NextVehicleButton");
        shown.push_back({s.Text("VehicleStats/VehicleName"), s.Text("VehicleStats/Power/Figure"),
                         s.Text("VehicleStats/Brakes/Figure"), s.Text("VehicleStats/Grip/Figure"),
                         s.Text("VehicleStats/Weight/Figure")});
    }
    s.Click("PrevVehicleButton");
    s.Click("UpgradesButton");
    s.Click("Upgrades_Bar/Grip/BuyButton");
    const int bought = s.Text("VehicleStats/Grip/Figure");
    const auto a = s.Play(FreshDataDir("vehicle-cards"));
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Card& c = cards[i];
        EXPECT_EQ(a[shown[i][0]]["text"].String(), c.name) << i;
        EXPECT_EQ(a[shown[i][1]]["text"].String(), c.power) << c.name;
        EXPECT_EQ(a[shown[i][2]]["text"].String(), c.brakes) << c.name;
        EXPECT_EQ(a[shown[i][3]]["text"].String(), c.grip) << c.name;
        EXPECT_EQ(a[shown[i][4]]["text"].String(), c.weight) << c.name;
    }
    EXPECT_EQ(a[bought]["text"].String(), "+19 %") << "the Badger's card follows its bought grip stage";
}

// The padlock's notice, a locked swatch's or kit's Buy and the coins
// warning belong to the vehicle and tab on show: stepping or switching
// takes them down and puts the stored choice back on the vehicle.
TEST(GarageDisplayTest, NothingOfOneVehicleOrTabStaysOverTheNext) {
    Script s;
    s.SetInt("TotalLevels", 12);
    s.SetInt("TotalCoins", 0);
    s.Menu();
    s.Click("NextVehicleButton");  // the Mule, locked
    s.Tap("LockButton");
    const int noticeUp = s.Active("LockNotice");
    s.Click("PrevVehicleButton");
    const int noticeAfter = s.Active("LockNotice"), panel = s.Active("Main_Bar");
    s.Click("CustomizationButton");
    s.Click("Color1");  // free: chosen
    s.Click("Color6");  // 800 coins: previewed only
    s.Click("Color_BuyBtn");
    const int paintBuy = s.Active("Color_BuyBtn"), warning = s.Active("NoCoinsWarning");
    const int chosen1 = s.Active("Color1/Chosen"), chosen6 = s.Active("Color6/Chosen");
    s.Click("WheelTab");
    const int paintBuyAfter = s.Active("Color_BuyBtn"), warningAfter = s.Active("NoCoinsWarning");
    const int body = s.Paint("GarageVehicles/Ridgeback/CarBody");
    const int kitChosen = s.Active("WheelKit0/Chosen");
    s.Click("WheelKit4");  // 1200 coins
    const int kitBuy = s.Active("Wheel_BuyBtn"), wayOn = s.Active("Canvas/VehicleSelection/Bar/NextButton");
    s.Click("ColorTab");
    const int kitBuyAfter = s.Active("Wheel_BuyBtn");
    const int wayOnAfter = s.Active("Canvas/VehicleSelection/Bar/NextButton");
    const int kitStored = s.Pref("0_SelectedWheel"), paintStored = s.Pref("0_SelectedColor");
    const auto a = s.Play(FreshDataDir("nothing-stays"));
    EXPECT_TRUE(a[noticeUp]["active"].Bool());
    EXPECT_FALSE(a[noticeAfter]["active"].Bool()) << "the Mule's notice over the Ridgeback";
    EXPECT_TRUE(a[panel]["active"].Bool()) << "an unlocked vehicle has its panel back";
    EXPECT_TRUE(a[paintBuy]["active"].Bool());
    EXPECT_TRUE(a[warning]["active"].Bool());
    EXPECT_TRUE(a[chosen1]["active"].Bool()) << "the chosen colour is marked";
    EXPECT_FALSE(a[chosen6]["active"].Bool()) << "a previewed, unbought one is not";
    EXPECT_FALSE(a[paintBuyAfter]["active"].Bool()) << "no \"Buy paint\" on the kits' tab";
    EXPECT_FALSE(a[warningAfter]["active"].Bool());
    EXPECT_NEAR(a[body]["value"][0].Float(), 0xC8 / 255.0f, 1e-4) << "the chosen red is back on the body";
    EXPECT_TRUE(a[kitChosen]["active"].Bool()) << "the fitted kit is marked";
    EXPECT_TRUE(a[kitBuy]["active"].Bool());
    EXPECT_FALSE(a[wayOn]["active"].Bool());
    EXPECT_FALSE(a[kitBuyAfter]["active"].Bool()) << "no \"Buy kit\" on the paint tab";
    EXPECT_TRUE(a[wayOnAfter]["active"].Bool());
    EXPECT_EQ(a[kitStored]["value"].Int(), 0);
    EXPECT_EQ(a[paintStored]["value"].Int(), 1);
}

}  // namespace
}  // namespace bc::e2e
