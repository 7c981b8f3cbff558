// Log lines carry stored and outside strings: none may forge a line or
// reach the terminal as a control sequence.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace bc {
namespace {

// Catches each written line in a vector through the log's sink, with echo to the terminal off.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Clear();
        Log::SetEcho(false);
        Log::SetSink([this](LogLevel, std::string_view line) { seen.emplace_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it must be removed before the fixture is
        // destroyed; a later log call would otherwise write into a dead object.
        Log::SetSink(nullptr);
        Log::SetEcho(true);
        Log::Clear();
    }
    std::vector<std::string> seen;
};

TEST_F(LogTest, ControlCharactersAndBrokenUtf8ShowAsEscapes) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"Vehicle ox\n[error] forged line", "Vehicle ox\\n[error] forged line"},
        {"carriage\rreturn", "carriage\\rreturn"},
        {"tab\there", "tab\\there"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x9b"
         "31m and \xc2\x85",
         "c1 \\u009b31m and \\u0085"},
        {"raw csi \x9b"
         "31m",
         "raw csi \\x9b31m"},
        {"cut \xe2\x82", "cut \\xe2\\x82"},
        {"overlong \xc0\xaf and surrogate \xed\xa0\x80", "overlong \\xc0\\xaf and surrogate \\xed\\xa0\\x80"},
        {"back\\slash", "back\\\\slash"},
        {"Gel\xc3\xa4nde \xe2\x82\xac \xf0\x9f\x9a\x99 and \xc2\xa0",
         "Gel\xc3\xa4nde \xe2\x82\xac \xf0\x9f\x9a\x99 and \xc2\xa0"},
        {"Time's Up . . . . .. . . . .  .", "Time's Up . . . . .. . . . .  ."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        // Emptied for each case, so the size check proves that one call gave one line even when
        // the text held a line break.
        seen.clear();
        Log::Warning(c.in);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], c.out);
        EXPECT_EQ(Log::Escape(c.in), c.out);
    }
}

TEST_F(LogTest, AnEscapedLineIsCountedAsWritten) {
    Log::Info("Scene '\nMainMenu' is unknown");
    EXPECT_EQ(Log::CountContaining("'\\nMainMenu'"), 1u);
    EXPECT_EQ(Log::CountContaining("\n"), 0u) << "no kept line holds a raw newline";
    EXPECT_EQ(Log::CountAt(LogLevel::Info), 1u);
}

// A level's ground is read on a helper thread while the scene is built, and
// either may log: every line arrives whole and none is lost.
TEST_F(LogTest, LinesFromSeveralThreadsArriveWholeAndAllCounted) {
    // Four threads of 2000 lines make 8000, and each text is unique, so a lost or doubled line
    // changes a count.
    constexpr int kThreads = 4, kLines = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) Log::Info("helper " + std::to_string(t) + " line " + std::to_string(i));
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(Log::CountContaining("helper "), std::size_t(kThreads * kLines));
    EXPECT_EQ(Log::CountContaining("helper 3 line 1999"), 1u);
    // The sink adds to this vector without a lock of its own, so the result also depends on the
    // log calling it from one thread at a time.
    ASSERT_EQ(seen.size(), std::size_t(kThreads * kLines));
    // A result of 0 means the line starts with this text; a line broken by another thread would
    // start elsewhere.
    for (const std::string& line : seen) EXPECT_EQ(line.rfind("helper ", 0), 0u) << line;
}

// A long chain of levels logs lines without end, many with figures of their
// own: the kept room stops growing, and the lines the automation asks about
// (the same sentence again and again, or one just written) are still counted.
TEST_F(LogTest, TheKeptLinesStayBoundedAndTheCountsThatMatterStayRight) {
    Log::Info("Escape Button Pressed");
    Log::Info("Escape Button Pressed");
    auto distinct = [](int from, int to) {
        for (int i = from; i < to; ++i) Log::Info("Level took " + std::to_string(i) + " frames");
    };
    distinct(0, 20000);
    const std::size_t full = Log::KeptBytes();
    distinct(20000, 60000);
    EXPECT_LE(Log::KeptBytes(), full + 64 * 1024) << "the room stops growing";
    Log::Warning("Escape Button Pressed");
    Log::Info("Level took 99999 frames");
    EXPECT_EQ(Log::CountContaining("Escape Button Pressed"), 3u);
    EXPECT_EQ(Log::CountContaining("Level took 99999 frames"), 1u) << "a recent line is counted";
    EXPECT_EQ(Log::CountContaining("Level took 5 frames"), 1u) << "an early line is counted";
    EXPECT_EQ(Log::CountAt(LogLevel::Info), 60003u);
    EXPECT_EQ(Log::CountAt(LogLevel::Warning), 1u);
    Log::Clear();
    EXPECT_EQ(Log::CountContaining("Escape Button Pressed"), 0u);
    EXPECT_EQ(Log::CountContaining("Level took 99999 frames"), 0u);
}

}  // namespace
}  // namespace bc
