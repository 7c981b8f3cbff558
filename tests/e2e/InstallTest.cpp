// The installed game is whole and runs from anywhere: installed into a temp
// prefix, the prefix moved elsewhere, the headless demo run from another
// working folder finds its content beside the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "e2e/RunGame.h"

namespace bc::e2e {
namespace {
namespace fs = std::filesystem;

TEST(InstallTest, AMovedInstallRunsTheHeadlessDemoFromAnotherFolder) {
    const fs::path build = fs::path(BC_BACKCOUNTRY).parent_path().parent_path();
    const fs::path root = fs::temp_directory_path() / ("bc-install-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "elsewhere");
    const fs::path prefix = root / "prefix", moved = root / "moved" / "games";
    const std::string install = "cmake --install '" + build.string() + "' --prefix '" + prefix.string() + "' > '" +
        (root / "log").string() + "' 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << Slurp(root / "log");

    fs::create_directories(moved.parent_path());
    fs::rename(prefix, moved);
    EXPECT_TRUE(fs::is_regular_file(moved / "share" / "backcountry" / "content" / "levels" / "levels.json"));
    EXPECT_TRUE(fs::is_regular_file(moved / "share" / "backcountry" / "content" / "vehicles" / "ox.json"));
    const std::string desktop = Slurp(moved / "share" / "applications" / "backcountry.desktop");
    EXPECT_NE(desktop.find("Exec=backcountry"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("Icon=backcountry"), std::string::npos) << desktop;
    const std::string icon = Slurp(moved / "share" / "icons" / "hicolor" / "scalable" / "apps" / "backcountry.svg");
    EXPECT_NE(icon.find("<svg"), std::string::npos);

    // From a folder with no content anywhere above it, with the source tree
    // out of reach: only the program's own place can lead to the content.
    const std::string data = FreshDataDir("installed");
    const RunResult r =
        RunGameVia("cd '" + (root / "elsewhere").string() + "' && '" + (moved / "bin" / "backcountry").string() + "'",
                   {"--headless", "--data-dir", data}, "");
    EXPECT_EQ(r.exitCode, 0) << r.log;
    ASSERT_FALSE(r.answers.empty()) << r.log;
    EXPECT_NE(r.answers[0].find("finished level 1"), std::string::npos) << r.answers[0];
    EXPECT_NE(r.log.find(moved.string()), std::string::npos) << "content read from the moved install:\n" << r.log;
    fs::remove_all(root);
}

}  // namespace
}  // namespace bc::e2e
