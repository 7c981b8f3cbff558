// What a player's terminal shows: a first start shows no line at all (and
// logs no error), --verbose or BACKCOUNTRY_VERBOSE=1 shows every line, and
// the automation's `log` command counts every line either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/RunGame.h"

namespace bc::e2e {
namespace {

// Four lines, one command each, so the answers are indexed 0 advance, 1 scene, 2 and 3 the two log
// counts.
constexpr const char* kScript = R"({"op":"advance","seconds":3}
{"op":"scene"}
{"op":"log","contains":"Using Ads From XML"}
{"op":"log","contains":"No File Found At Persistance Storage"}
)";

TEST(QuietTerminalTest, AFirstStartShowsWarningsAndErrorsOnlyAndTheLogCountsEveryLine) {
    // `environment` is a command prefix. The `env -u` cases unset the variable, so a value
    // inherited from the shell running the tests cannot change the outcome.
    const struct {
        const char* environment;
        std::vector<std::string> options;
        bool verbose;
    } cases[] = {
        {"env -u BACKCOUNTRY_VERBOSE", {}, false},
        {"env BACKCOUNTRY_VERBOSE=0", {}, false},
        {"env -u BACKCOUNTRY_VERBOSE", {"--verbose"}, true},
        {"env BACKCOUNTRY_VERBOSE=1", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.environment) + (c.verbose ? " verbose" : " quiet"));
        // A new folder for each case keeps every run a first start; settings stored by an earlier
        // case would upset the count of 1 below.
        std::vector<std::string> args = {"--headless", "--data-dir", FreshDataDir("terminal"), "--script", "-"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const RunResult r = RunGameVia(std::string(c.environment) + " '" + BC_BACKCOUNTRY + "'", args, kScript);
        ASSERT_EQ(r.exitCode, 0) << r.log;
        const auto a = Answers(r);
        ASSERT_EQ(a.size(), 4u) << r.log;
        EXPECT_EQ(a[1]["scene"].String(), "MainMenu");
        EXPECT_GE(a[2]["count"].Int(), 1) << "the log command sees the lines the terminal does not";
        EXPECT_EQ(a[3]["count"].Int(), 1) << "the first start found no stored settings";
        // Checked in the verbose cases too, where no line is held back, so passing there means
        // none was logged at all.
        EXPECT_EQ(r.log.find("[error]"), std::string::npos) << "a first start is not an error:\n" << r.log;
        EXPECT_EQ(r.log.find("[warning]"), std::string::npos) << r.log;
        // Comparing with `verbose` checks both directions: a quiet run must lack the line, a
        // verbose one must have it.
        EXPECT_EQ(r.log.find("[info] Using Ads From XML") != std::string::npos, c.verbose) << r.log;
    }
}

}  // namespace
}  // namespace bc::e2e
