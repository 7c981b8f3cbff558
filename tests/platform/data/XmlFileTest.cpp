// A file is replaced whole or not at all: whatever goes wrong while the new
// text is written, the old file keeps its bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "helpers/ChildProcess.h"
#include "platform/data/XmlFile.h"
#include "platform/prefs/PrefsTestFolder.h"

namespace bc {
namespace {
namespace fs = std::filesystem;

class XmlFileTest : public test::PrefsTestFolder {
protected:
    fs::path File() const { return folder_ / "SaveData.xml"; }
};

TEST_F(XmlFileTest, ReplaceWritesTheWholeTextAndLeavesNoTemporaryFile) {
    WriteBytes(File(), "old");
    std::string error;
    ASSERT_TRUE(XmlFile::Replace(File(), "<new/>", &error)) << error;
    EXPECT_EQ(ReadBytes(File()), "<new/>");
    EXPECT_FALSE(fs::exists(XmlFile::TemporaryFor(File())));
    EXPECT_EQ(XmlFile::Read(File()).value_or("?"), "<new/>");
}

TEST_F(XmlFileTest, AFailedReplaceLeavesTheOldFileAsItWas) {
    WriteBytes(File(), "old");
    fs::create_directory(XmlFile::TemporaryFor(File()));  // the temporary cannot be created
    std::string error;
    EXPECT_FALSE(XmlFile::Replace(File(), "<new/>", &error));
    EXPECT_NE(error.find(XmlFile::TemporaryFor(File()).string()), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(File()), "old");
}

TEST_F(XmlFileTest, ReadingAMissingFileSaysWhy) {
    std::string error;
    EXPECT_FALSE(XmlFile::Read(folder_ / "absent.xml", &error));
    EXPECT_FALSE(error.empty());
}

// The helper stops after syncing the new text and before renaming it; the
// kill there is a crash at the worst moment of a save.
TEST_F(XmlFileTest, KilledBetweenWriteAndRenameTheOldFileSurvivesAndTheNextSaveWorks) {
    WriteBytes(File(), "<old/>");
    test::ChildProcess replacer(test::HelperPath("xml_replacer"), {File().string(), "<new/>"});
    ASSERT_TRUE(replacer.started());
    ASSERT_EQ(replacer.ReadLine(), "synced");
    ASSERT_TRUE(replacer.Kill());

    EXPECT_EQ(ReadBytes(File()), "<old/>") << "the kill came before the rename: the old file stands";
    EXPECT_EQ(ReadBytes(XmlFile::TemporaryFor(File())), "<new/>") << "the helper did get as far as the sync";
    ASSERT_TRUE(XmlFile::Replace(File(), "<newer/>"));
    EXPECT_EQ(ReadBytes(File()), "<newer/>");
    EXPECT_FALSE(fs::exists(XmlFile::TemporaryFor(File())));
}

}  // namespace
}  // namespace bc
