// scripts/install-deps on a machine where nothing is installed yet, with
// dpkg, apt, id and sudo stood in for by small scripts that write down how
// they were called: which set asks for which packages, apt's own progress
// shown, and a player with neither root nor sudo told what to run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/RunGame.h"

namespace bc::e2e {
namespace {
namespace fs = std::filesystem;

class InstallDepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(bin);
        // Only these on PATH: no real sudo, apt or dpkg is ever reached.
        for (const char* tool : {"bash", "grep", "cat"}) {
            const std::string found = "/usr/bin/" + std::string(tool), alt = "/bin/" + std::string(tool);
            fs::create_symlink(fs::exists(found) ? found : alt, bin / tool);
        }
        Tool("dpkg-query", "echo \"$*\" >> '" + (root / "queried").string() + "'; exit 1");
        Tool("apt-get", "echo \"$*\" >> '" + (root / "apt").string() + "'");
    }
    void TearDown() override { fs::remove_all(root); }
    void Tool(const std::string& name, const std::string& body) {
        std::ofstream(bin / name) << "#!/bin/bash\n" << body << "\n";
        fs::permissions(bin / name, fs::perms::owner_all);
    }
    // Runs the script with the stand-ins; its exit code.
    int Run(const std::string& set) {
        const std::string cmd = "PATH='" + bin.string() + "' /bin/bash '" + BC_SOURCE_DIR + "/scripts/install-deps' " +
            set + " > '" + (root / "out").string() + "' 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const fs::path root = fs::temp_directory_path() / ("bc-install-deps-" + std::to_string(::getpid()));
    const fs::path bin = root / "bin";
};

TEST_F(InstallDepsTest, ThePlayersSetLeavesTheTestToolsOutAndAptShowsItsProgress) {
    Tool("id", "echo 1000");
    Tool("sudo", "\"$@\"");
    const struct {
        const char* set;
        bool testTools;
    } cases[] = {{"game", false}, {"test", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        fs::remove(root / "apt");
        ASSERT_EQ(Run(c.set), 0) << Slurp(root / "out");
        const std::string apt = Slurp(root / "apt");
        EXPECT_NE(apt.find("update"), std::string::npos) << apt;
        EXPECT_NE(apt.find("install -y --no-install-recommends"), std::string::npos) << apt;
        EXPECT_EQ(apt.find("-q"), std::string::npos) << "apt's progress is shown:\n" << apt;
        EXPECT_NE(apt.find("libsdl2-dev"), std::string::npos) << apt;
        for (const char* tool : {"libgtest-dev", "libbenchmark-dev", "xvfb", "clang", "libclang-rt-14-dev"})
            EXPECT_EQ(apt.find(tool) != std::string::npos, c.testTools) << tool;
    }
}

TEST_F(InstallDepsTest, WithoutRootOrSudoItSaysWhatToRunAndInstallsNothing) {
    Tool("id", "echo 1000");
    EXPECT_EQ(Run("game"), 1);
    const std::string out = Slurp(root / "out");
    EXPECT_NE(out.find("Install them as root"), std::string::npos) << out;
    EXPECT_NE(out.find("apt-get install --no-install-recommends build-essential"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(root / "apt")) << Slurp(root / "apt");
    EXPECT_EQ(Run("everything"), 2) << "an unknown set is refused";
}

}  // namespace
}  // namespace bc::e2e
