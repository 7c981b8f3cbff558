// Command lines that used to crash the game or be misread: each now gets a
// clear error answer and the run goes on.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/RunGame.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {

// Feeds one headless run a script of good and bad command lines through standard input and checks
// the answers by position. Deep builds the nested input: it wraps the value 1 in depth copies of
// open and close, so depth 2 with brackets gives [[1]]. The test joins the table into one script,
// pairs answer i with row i, then reads three later answers to see what the refusals left behind.
std::string Deep(const std::string& open, const std::string& close, int depth) {
    std::string s;
    s.reserve((open.size() + close.size()) * std::size_t(depth) + 1);
    for (int i = 0; i < depth; ++i) s += open;
    s += "1";
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

TEST(MalformedCommandsTest, DeepNestingRepeatedKeysAndFloatsOutOfRangeAreRefused) {
    struct Line {
        std::string text;
        const char* errorSays;  // null: the line is answered normally
    };
    // Sixty-three brackets inside the command's own object make 64 levels, just within the limit,
    // so that row gets as far as the type check of "object". 1e999 is too big even for a double
    // and fails as unreadable, while 1e39 fails the float range check.
    const Line lines[] = {
        {R"({"op":"load","scene":"BalanceTest"})", nullptr},
        {R"({"op":"advance","seconds":)" + Deep("[", "]", 100'000) + "}", "nested deeper than 64"},
        {R"({"op":"scene","x":)" + Deep(R"({"a":)", "}", 100'000) + "}", "nested deeper than 64"},
        {Deep("[", "]", 10'000), "nested deeper than 64"},
        {R"({"op":"text","object":)" + Deep("[", "]", 63) + "}", "\"object\" must be a string"},
        {R"({"op":"scene","op":"quit"})", "\"op\" appears twice"},
        {R"({"op":"set_pref","key":"K","key":"TotalCoins","int":5})", "\"key\" appears twice"},
        {R"({"op":"set_pref","key":"F","float":1e39})", "32-bit float range"},
        {R"({"op":"set_pref","key":"F","float":-3.5e38})", "32-bit float range"},
        {R"({"op":"set_pref","key":"F","float":1e999})", "unreadable command"},
        {R"({"op":"pref","key":"F"})", nullptr},
        {R"({"op":"set_pref","key":"G","float":3.4e38})", nullptr},
        {R"({"op":"pref","key":"G"})", nullptr},
        {R"({"op":"scene"})", nullptr},
    };
    std::string script;
    for (const Line& l : lines) script += l.text + "\n";
    const RunResult r = RunGame({"--headless", "--data-dir", FreshDataDir("malformed"), "--script", "-"}, script);
    EXPECT_EQ(r.exitCode, 1) << "some lines failed";
    const auto a = Answers(r);
    // Pairing by index needs one answer for each row, so a different count ends the test here.
    ASSERT_EQ(a.size(), std::size(lines)) << r.log;
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(r.answers[i].substr(0, 200));
        if (lines[i].errorSays) EXPECT_NE(a[i]["error"].String().find(lines[i].errorSays), std::string::npos);
        else EXPECT_FALSE(a[i].Has("error"));
    }
    EXPECT_EQ(a[10]["type"].String(), "absent") << "no refused float was stored";
    EXPECT_FLOAT_EQ(a[12]["value"].Float(), 3.4e38f);
    EXPECT_EQ(a[13]["scene"].String(), "BalanceTest") << "the run went on after every refusal";
}


// A script that is no file of lines ends the run with code 2 before any
// line, as the usage says; one line too long to be a command is answered
// with an error and skipped, without being read into memory whole.
TEST(UnreadableScriptTest, WhatIsNoScriptEndsTheRunAndAnOverlongLineIsSkipped) {
    namespace fs = std::filesystem;
    const fs::path dir = FreshDataDir("unreadable-script");
    const std::string fifo = (dir / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Two gigabytes without a newline (sparse, so it costs no disk), then a command.
    const fs::path endless = dir / "endless.jsonl";
    std::ofstream(endless).close();
    fs::resize_file(endless, std::uintmax_t(2) << 30);
    std::ofstream(endless, std::ios::app) << "\n{\"op\":\"scene\"}\n";
    const std::string game = BoundedLauncher();
    struct Case {
        const char* name;
        std::string script, launcher;
        int exitCode;
        std::size_t answers;
        const char* says;  // in the log, or in the first answer
    };
    const Case cases[] = {
        {"a folder", dir.string(), game, 2, 0, "is a folder, not a regular file or a pipe"},
        {"a device", "/dev/zero", game, 2, 0, "is a device, not a regular file or a pipe"},
        {"no file", (dir / "absent").string(), game, 2, 0, "cannot open it (No such file"},
        {"an overlong line", endless.string(), game, 1, 2, "line 1 is longer than 1048576 bytes; skipped"},
        {"a pipe", fifo, "(printf '{\"op\":\"scene\"}\\n' > '" + fifo + "' &); " + game, 0, 1, "Reading"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult r =
            RunGameVia(c.launcher, {"--headless", "--data-dir", (dir / "data").string(), "--script", c.script}, "");
        EXPECT_EQ(r.exitCode, c.exitCode) << r.log;
        ASSERT_EQ(r.answers.size(), c.answers) << r.log;
        const std::string said = r.log + (r.answers.empty() ? "" : r.answers[0]);
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        if (c.answers > 0) {
            EXPECT_EQ(Answers(r).back()["scene"].String(), "StartUp");
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace bc::e2e
