// The ghost file's layout: what a run writes reads back, and every way a
// file can be cut, damaged or foreign is refused with a reason.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "ghosts/GhostFile.h"

namespace bc {
namespace {

GhostRun ARun(std::size_t samples = 30) {
    GhostRun run;
    run.level = 3;
    run.vehicle = 1;
    run.stars = 2;
    run.wheelCount = 6;
    run.time = 0.05f * static_cast<float>(samples - 1);
    run.checkpointTimes = {0.2f, 0.9f};
    for (std::size_t s = 0; s < samples; ++s) {
        const float t = 0.05f * static_cast<float>(s);
        run.sampleTimes.push_back(t);
        run.chassis.push_back({{10 + t, 2, -300.25f * t}, Quaternion::Euler(3 * t, 40 * t, -t)});
        for (std::size_t w = 0; w < run.wheelCount; ++w)
            run.wheels.push_back({{w % 2 ? 0.9f : -0.9f, -0.41f, 1.5f - 0.7f * static_cast<float>(w)},
                                  Quaternion::Euler(720 * t, w < 2 ? 15.0f : 0.0f, 0)});
    }
    return run;
}

TEST(GhostFileTest, ARunReadsBackWithinTheLayoutsPrecision) {
    const GhostRun run = ARun();
    const std::string bytes = GhostFile::Encode(run);
    EXPECT_EQ(bytes.size(), GhostFile::SizeOf(6, 2, 30));
    std::string why;
    const auto back = GhostFile::Decode(bytes, 3, 1, &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->stars, 2);
    EXPECT_EQ(back->time, run.time);
    EXPECT_EQ(back->checkpointTimes, run.checkpointTimes);
    EXPECT_EQ(back->sampleTimes, run.sampleTimes);
    for (std::size_t s = 0; s < run.sampleCount(); ++s) {
        EXPECT_EQ(back->chassis[s].position, run.chassis[s].position) << "chassis positions are kept exactly";
        EXPECT_LT(Quaternion::Angle(back->chassis[s].rotation, run.chassis[s].rotation), 0.01f);
        for (std::size_t w = 0; w < 6; ++w) {
            const GhostPose& a = back->wheels[s * 6 + w];
            const GhostPose& b = run.wheels[s * 6 + w];
            EXPECT_LT((a.position - b.position).Magnitude(), 0.001f) << "wheels to the millimetre";
            EXPECT_LT(Quaternion::Angle(a.rotation, b.rotation), 0.01f);
        }
    }
}

TEST(GhostFileTest, AMinuteOfRunFitsTheBudget) {
    const std::size_t perMinute = GhostFile::SizeOf(6, 8, static_cast<std::size_t>(60 / GhostRun::kSampleInterval));
    EXPECT_LT(perMinute, 200u * 1000u) << "six wheels at the sample rate";
}

TEST(GhostFileTest, DamagedForeignAndOutOfRangeFilesAreRefused) {
    const std::string good = GhostFile::Encode(ARun());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<std::string()> bytes;
        int level = 3, vehicle = 1;
    };
    const auto edited = [](const std::function<void(GhostRun&)>& edit) {
        return [edit] {
            GhostRun run = ARun();
            edit(run);
            return GhostFile::Encode(run);
        };
    };
    const Case cases[] = {
        {"empty", [] { return std::string(); }},
        {"cut in half", [&] { return good.substr(0, good.size() / 2); }},
        {"one byte short", [&] { return good.substr(0, good.size() - 1); }},
        {"one byte more", [&] { return good + '\0'; }},
        {"not a ghost", [&] { return "PNG" + good.substr(3); }},
        {"a byte flipped", [&] {
             std::string b = good;
             b[b.size() / 2] ^= 0x10;
             return b;
         }},
        {"another version", [&] {
             std::string b = good;
             b[8] = 9;
             return b;
         }},
        {"another course", [&] { return good; }, 4, 1},
        {"another vehicle", [&] { return good; }, 3, 0},
        {"no stars", edited([](GhostRun& r) { r.stars = 0; })},
        {"four stars", edited([](GhostRun& r) { r.stars = 4; })},
        {"time not a number", edited([nan](GhostRun& r) { r.time = nan; })},
        {"longer than any run", edited([](GhostRun& r) { r.time = GhostRun::kLongestRun * 2; })},
        {"no wheels", edited([](GhostRun& r) {
             r.wheelCount = 0;
             r.wheels.clear();
         })},
        {"samples out of order", edited([](GhostRun& r) { std::swap(r.sampleTimes[3], r.sampleTimes[4]); })},
        {"a sample after the finish", edited([](GhostRun& r) { r.sampleTimes.back() = r.time + 1; })},
        {"a checkpoint after the finish", edited([](GhostRun& r) { r.checkpointTimes.back() = r.time + 1; })},
        {"far off the world", edited([](GhostRun& r) { r.chassis[5].position.y = 1e9f; })},
        {"a position not a number", edited([nan](GhostRun& r) { r.chassis[5].position.x = nan; })},
        {"too many checkpoints",
         edited([](GhostRun& r) { r.checkpointTimes.assign(GhostRun::kMostCheckpoints + 1, 0.1f); })},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(GhostFile::Decode(c.bytes(), c.level, c.vehicle, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name << " says why";
    }
}

}  // namespace
}  // namespace bc
