/*
 * Checks the garage's stage tables, its purchase arithmetic and the content file that fills the
 * tables, all without running an engine. The arithmetic is driven by rows of cases that reach both
 * ends of the int range. The content reader is used in two ways: on the shipped file, which must
 * read without a problem and be consistent, and on small files with a bad entry written to the
 * temporary directory. In both, an empty string from the reader means success and other text
 * describes the problem.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "garage/CoinPurse.h"
#include "garage/GarageTables.h"
#include "progress/Balance.h"
#include "scenes/GarageContent.h"
#include "scenes/VehicleTemplates.h"

namespace bc {
namespace {

TEST(UpgradeTableTest, KeepsAStageInsideTheTable) {
    UpgradeTable t{{500, 650, 800, 950}, {0, 500, 1200, 2500}};
    struct Case {
        int stored, kept;
    };
    // Four stages give the indices 0 to 3, so 4 comes back as 3 and -1 as 0; the int limits land
    // on the same two ends.
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{4, 3}, Case{-1, 0}, Case{INT_MAX, 3}, Case{INT_MIN, 0}})
        EXPECT_EQ(t.Clamp(c.stored), c.kept) << c.stored;
}

TEST(CoinPurseTest, APurchaseGoesThroughOnlyWhenTheBalanceCoversIt) {
    struct Case {
        int balance, price;
        bool affords;
        int after;
    };
    // A balance equal to the price is enough: 1200 pays 1200 and leaves 0, while 1199 is refused.
    // A price of 0 or less is affordable at any balance, even -100.
    const Case cases[] = {
        {1200, 1200, true, 0},        {1199, 1200, false, 1199},
        {1000, 300, true, 700},       {-5, 300, false, -5},
        {INT_MIN, 1, false, INT_MIN}, {INT_MAX, 2500, true, INT_MAX - 2500},
        {-100, 0, true, -100},        {0, -7, true, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoinPurse::CanAfford(c.balance, c.price), c.affords) << c.balance << " for " << c.price;
        // Only a real charge is worked out, by adding the negated price: 1000 and -300 give 700.
        // In the other rows the last column just repeats the balance.
        if (c.affords && c.price > 0) { EXPECT_EQ(Balance::Saturated(c.balance, -c.price), c.after) << c.balance; }
    }
    // A plain int subtraction would overflow here, which C++ leaves undefined; the sum has to stop
    // at the lowest int instead.
    EXPECT_EQ(Balance::Saturated(INT_MIN, -5), INT_MIN) << "spending never wraps round";
}

TEST(GarageContentTest, TheShippedTablesHoldTogether) {
    scenes::GarageContent::File f;
    // Fatal on failure, since the checks below make sense only on tables that were really read.
    ASSERT_EQ(scenes::GarageContent::Read(scenes::GarageContent::DefaultFile(), f), "");
    const GarageTables& t = f.tables;
    for (const UpgradeTable* u : {&t.engine, &t.brake, &t.grip}) {
        ASSERT_FALSE(u->values.empty());
        EXPECT_EQ(u->values.size(), u->prices.size());
        // Starts at 1 so that each stage has one before it to compare with. The comparison is
        // strict: two stages with equal values or equal prices fail.
        for (std::size_t i = 1; i < u->values.size(); ++i) {
            EXPECT_GT(u->values[i], u->values[i - 1]) << "each stage is better than the last";
            EXPECT_GT(u->prices[i], u->prices[i - 1]) << "and costs more";
        }
    }
    EXPECT_EQ(t.palette.size(), t.palettePrices.size());
    EXPECT_GE(t.kits.size(), 4u);
    EXPECT_EQ(t.kits[0].price, 0) << "the stock kit is free";
    // Goes from the template names to the table, so a vehicle without a row fails, while a row
    // without a template passes.
    for (const std::string& name : scenes::VehicleNames()) {
        const bool listed =
            std::any_of(t.vehicles.begin(), t.vehicles.end(), [&](const GarageVehicle& v) { return v.name == name; });
        EXPECT_TRUE(listed) << name << " has its factory stages and lock";
    }
}

std::string Write(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / ("garage_" + name + ".json");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the path is handed to the reader.
    std::ofstream(path) << text;
    return path.string();
}

struct Broken {
    // Used both in the scratch file's name and as the test's name, so it must be unique and
    // limited to characters GoogleTest accepts there.
    const char* name;
    std::string json;
    const char* entry;  // named in the message
};

class GarageContentBrokenTest : public ::testing::TestWithParam<Broken> {};

TEST_P(GarageContentBrokenTest, RefusesTheFileNamingTheEntry) {
    const Broken b = GetParam();
    scenes::GarageContent::File f;
    // A marker: a refused read that had emptied the list or added to it would leave a size other
    // than 1.
    f.tables.kits.push_back({});
    const std::string problem = scenes::GarageContent::Read(Write(b.name, b.json), f);
    EXPECT_NE(problem.find(b.entry), std::string::npos) << problem;
    EXPECT_EQ(f.tables.kits.size(), 1u) << "a refused file changes nothing";
}

// The outer braces are left out so that a case can append its own section before closing the
// object. The engine has stages 0 and 1 here, which makes a vehicle's engine stage 2 the first one
// past the table.
constexpr const char* kStages = R"("engine": {"values": [1, 2], "prices": [0, 5]},
  "brake": {"values": [1, 2], "prices": [0, 5]}, "grip": {"values": [1], "prices": [0]},
  "palette": [{"color": "#FFFFFF"}], "wheelKits": [{"name": "A"}])";

INSTANTIATE_TEST_SUITE_P(
    Files, GarageContentBrokenTest,
    ::testing::Values(
        Broken{"PricesShort", R"({"engine": {"values": [1, 2], "prices": [0]}})", "engine.prices"},
        Broken{"NegativePrice", R"({"engine": {"values": [1, 2], "prices": [0, -5]}})", "engine.prices[1]"},
        Broken{"FractionPrice", R"({"engine": {"values": [1, 2], "prices": [0, 2.5]}})", "engine.prices[1]"},
        Broken{"NoStages", R"({"engine": {"values": [], "prices": []}})", "engine.values"},
        Broken{"HugeTorque", R"({"engine": {"values": [1e9], "prices": [0]}})", "engine.values[0]"},
        Broken{"BadColour", std::string("{") + kStages + R"(, "theme": {"main": "red"}})", "theme.main"},
        Broken{"StagePastTable", std::string("{") + kStages + R"(, "vehicles": [{"name": "x", "engine": 2}]})",
               "vehicles[0].engine"},
        Broken{"RimTooBig",
               R"({"engine": {"values": [1], "prices": [0]}, "brake": {"values": [1], "prices": [0]},
                   "grip": {"values": [1], "prices": [0]}, "palette": [{"color": "#FFFFFF"}],
                   "wheelKits": [{"rimRadius": 0.5}]})",
               "wheelKits[0].rimRadius"}),
    [](const ::testing::TestParamInfo<Broken>& p) { return p.param.name; });

}  // namespace
}  // namespace bc
