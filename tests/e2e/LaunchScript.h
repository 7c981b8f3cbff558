#pragma once
// One launch of the game as automation lines: each helper adds a line and
// returns the index of its answer; Run starts the real game on a data
// folder, with the date it reads moved by `clockOffset` seconds, and hands
// back one answer per line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/RunGame.h"
#include "platform/data/Json.h"

namespace bc::e2e {

class LaunchScript {
public:
    int Add(const std::string& line) {
        text_ += line + "\n";
        return lines_++;
    }
    int Advance(double s) { return Add(R"({"op":"advance","seconds":)" + std::to_string(s) + "}"); }
    int Frames(int n) { return Add(R"({"op":"frames","n":)" + std::to_string(n) + "}"); }
    int Click(const std::string& o) { return Add(R"({"op":"click","object":")" + o + R"("})"); }
    int Tap(const std::string& o) { return Add(R"({"op":"tap","object":")" + o + R"("})"); }
    int Active(const std::string& o) { return Add(R"({"op":"active","object":")" + o + R"("})"); }
    int Text(const std::string& o) { return Add(R"({"op":"text","object":")" + o + R"("})"); }
    int Pref(const std::string& k) { return Add(R"({"op":"pref","key":")" + k + R"("})"); }
    int SetInt(const std::string& k, int v) {
        return Add(R"({"op":"set_pref","key":")" + k + R"(","int":)" + std::to_string(v) + "}");
    }
    int SetString(const std::string& k, const std::string& v) {
        return Add(R"({"op":"set_pref","key":")" + k + R"(","string":")" + v + R"("})");
    }
    int Find(const std::string& type) { return Add(R"({"op":"find","component":")" + type + R"("})"); }
    int Log(const std::string& t) { return Add(R"({"op":"log","contains":")" + t + R"("})"); }

    std::vector<Json> Run(const std::string& dataDir, double clockOffset = 0) {
        std::vector<std::string> args{"--headless", "--data-dir", dataDir, "--script", "-"};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        if (clockOffset != 0) {
            args.push_back("--clock-offset");
            args.push_back(std::to_string(static_cast<long long>(clockOffset)));
        }
        const RunResult r = RunGame(args, text_);
        EXPECT_EQ(r.exitCode, 0) << r.log;
        log = r.log;
        auto a = Answers(r);
        EXPECT_EQ(a.size(), static_cast<std::size_t>(lines_)) << r.log;
        a.resize(static_cast<std::size_t>(lines_));
        return a;
    }
    std::string log;  // of the last run
    std::vector<std::string> extraArgs;  // more of the command line (--content-dir ...)

private:
    std::string text_;
    int lines_ = 0;
};

}  // namespace bc::e2e
