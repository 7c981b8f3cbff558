#pragma once
// A garage run of the real game as automation lines: each helper adds a
// line and returns the index of its answer; Play runs the game headless on
// a data folder and hands back one answer per line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/RunGame.h"
#include "platform/data/Json.h"

namespace bc::e2e {

// A script that remembers which answer each of its lines gets.
class Script {
public:
    int Line(const std::string& json) {
        text_ += json + "\n";
        return lines_++;
    }
    int SetInt(const std::string& key, long long v) {
        return Line(R"({"op":"set_pref","key":")" + key + R"(","int":)" + std::to_string(v) + "}");
    }
    int SetFloat(const std::string& key, float v) {
        return Line(R"({"op":"set_pref","key":")" + key + R"(","float":)" + std::to_string(v) + "}");
    }
    int Pref(const std::string& key) { return Line(R"({"op":"pref","key":")" + key + "\"}"); }
    int Click(const std::string& o) { return Line(R"({"op":"click","object":")" + o + "\"}"); }
    int Tap(const std::string& o) { return Line(R"({"op":"tap","object":")" + o + "\"}"); }
    int LogCount(const std::string& line) { return Line(R"({"op":"log","contains":")" + line + "\"}"); }
    int Text(const std::string& o) { return Line(R"({"op":"text","object":")" + o + "\"}"); }
    int Active(const std::string& o) { return Line(R"({"op":"active","object":")" + o + "\"}"); }
    int Where(const std::string& o) { return Line(R"({"op":"transform","object":")" + o + "\"}"); }
    int Paint(const std::string& o) {
        return Line(R"({"op":"material","object":")" + o + R"(","property":"_DiffuseColor"})");
    }
    int Frames(int n) { return Line(R"({"op":"frames","n":)" + std::to_string(n) + "}"); }
    int Advance(float s) { return Line(R"({"op":"advance","seconds":)" + std::to_string(s) + "}"); }
    void Menu() {
        Line(R"({"op":"load","scene":"MainMenu"})");
        Frames(3);
        // A fresh store is offered the first daily reward over the first menu of a run.
        if (!menuSeen_) Click("DailyRewardDialogue/CloseButton");
        menuSeen_ = true;
        Click("Canvas/MainMenu/Buttons/PlayButton");
        Frames(2);
    }
    void Gameplay() {
        Line(R"({"op":"load","scene":"Gameplay"})");
        Frames(3);
    }

    std::vector<Json> Play(const std::string& dir, const std::vector<std::string>& extra = {}) const {
        // The garage's taps are its own: the first menu's notices are seen already.
        std::vector<std::string> args = {"--headless", "--data-dir", WithNoticesSeen(dir), "--script", "-"};
        args.insert(args.end(), extra.begin(), extra.end());
        const RunResult r = RunGame(args, text_);
        EXPECT_EQ(r.exitCode, 0) << r.log;
        std::vector<Json> a = Answers(r);
        EXPECT_EQ(a.size(), static_cast<std::size_t>(lines_)) << r.log;
        a.resize(lines_);
        return a;
    }

private:
    bool menuSeen_ = false;
    std::string text_;
    int lines_ = 0;
};

}  // namespace bc::e2e
