// The level file: what Save writes reads back the same, the text has the
// serializer's shape, and a file that cannot be used is reported and left
// exactly as it was.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "platform/data/XmlText.h"
#include "platform/prefs/PrefsTestFolder.h"
#include "progress/LevelContainer.h"

namespace bc {
namespace {

// Adds one file path to the shared folder fixture. Building the path creates no file, so a test
// starts without one until it saves or writes it.
class LevelContainerTest : public test::PrefsTestFolder {
protected:
    std::string Path() const { return (folder_ / "levels.xml").string(); }
};

TEST_F(LevelContainerTest, SaveThenLoadGivesTheSameLevels) {
    const float inf = std::numeric_limits<float>::infinity();
    LevelContainer written;
    // Picks values that text handles badly: 0.1f has no exact binary form, -0.0f can lose its
    // sign, 3.4028235e38f is the largest float, and both ends of int appear. The smallest int is
    // written as -2147483647 - 1 because 2147483648 alone does not fit an int.
    written.Levels = {{{12.5f, 0.75f, -40}, 2},
                      {{0.1f, -0.0f, 3.4028235e38f}, -2147483647 - 1},
                      {{1e-7f, 123456.79f, -inf}, 2147483647}};
    ASSERT_TRUE(written.Save(Path()));
    const auto read = LevelContainer::Load(Path());
    ASSERT_TRUE(read);
    // Must hold before the loop, which indexes both lists by the size of the written one.
    ASSERT_EQ(read->Levels.size(), written.Levels.size());
    for (std::size_t i = 0; i < written.Levels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read->Levels[i].StartPosition, written.Levels[i].StartPosition);
        // -0.0f equals 0.0f in a float comparison, so the line above would accept a lost sign.
        // Comparing the sign bits catches it.
        EXPECT_EQ(std::signbit(read->Levels[i].StartPosition.y), std::signbit(written.Levels[i].StartPosition.y));
        EXPECT_EQ(read->Levels[i].DifficultyFactor, written.Levels[i].DifficultyFactor);
    }
    EXPECT_EQ(Log::CountAt(LogLevel::Error), 0u);
}

TEST_F(LevelContainerTest, WritesTheSerializersShape) {
    LevelContainer c;
    c.Levels = {{{12.5f, 0.75f, -40}, 2}};
    const std::string text = c.ToText();
    // A search backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with the declaration.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u) << text;
    for (const char* piece : {"<LevelContainer xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"", "<Levels>",
                              "<Level>", "<StartPosition>", "<x>12.5</x>", "<y>0.75</y>", "<z>-40</z>",
                              "</StartPosition>", "<DifficultyFactor>2</DifficultyFactor>"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << " in\n" << text;
}

// An empty list still leaves its element in the text, and reading that back counts as success with
// no levels, not as a failed load.
TEST_F(LevelContainerTest, NoLevelsWritesAnEmptyLevelsElementAndReadsBackEmpty) {
    const std::string text = LevelContainer{}.ToText();
    EXPECT_NE(text.find("<Levels />"), std::string::npos) << text;
    const auto read = LevelContainer::LoadFromText(text);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->Levels.empty());
}

TEST_F(LevelContainerTest, ReadsWhatAnotherSerializerWrote) {
    // Collects spellings the reader must accept although Save need not produce them: a UTF-8 byte
    // order mark, spaces around a number, 1E+3 for 1000, INF, -.5 without a leading zero, and a
    // plus sign before an integer.
    const auto read = LevelContainer::LoadFromText(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<LevelContainer xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
        "  <Levels>\n    <Level>\n      <StartPosition><x> 1E+3 </x><y>INF</y><z>-.5</z></StartPosition>\n"
        "      <DifficultyFactor>+7</DifficultyFactor>\n    </Level>\n"
        "    <Level><DifficultyFactor>1</DifficultyFactor></Level>\n  </Levels>\n</LevelContainer>\n");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Levels.size(), 2u);
    EXPECT_EQ(read->Levels[0].StartPosition, (Vector3{1000, std::numeric_limits<float>::infinity(), -0.5f}));
    EXPECT_EQ(read->Levels[0].DifficultyFactor, 7);
    // The second level has no StartPosition element, so it keeps the default position and the load
    // still succeeds.
    EXPECT_EQ(read->Levels[1].StartPosition, Vector3{});
}

// One refused text. says is a fragment the error must contain, not the whole message. name becomes
// part of the generated test name, so it has to be unique and made of letters and digits.
struct BadText {
    const char* name;
    const char* text;
    const char* says;
};

class LevelContainerBadTextTest : public LevelContainerTest, public ::testing::WithParamInterface<BadText> {};

// Each is refused whole: no partial container, an error that says why.
TEST_P(LevelContainerBadTextTest, GivesNothingAndSaysWhy) {
    std::string error;
    EXPECT_FALSE(LevelContainer::LoadFromText(GetParam().text, &error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// Torn and WordForFloat leave elements open, so they fail as XML and the word far is not what gets
// reported. FloatNotANumber closes the same elements and is then refused by level and field.
// Levels count from 0, so a fault in the second one is reported as level 1. 1e39 is above the
// float maximum of about 3.4e38, and 2147483648 is one above the largest int. The lower-case inf
// is refused although INF is accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelContainerBadTextTest,
    ::testing::Values(
        BadText{"OtherRoot", "<UserData><_iUser/></UserData>", "<UserData>"}, BadText{"Empty", "", "not XML"},
        BadText{"Torn", "<LevelContainer><Levels><Level><StartPosition><x>1", "not XML"},
        BadText{"WordForFloat", "<LevelContainer><Levels><Level><StartPosition><x>far</x>", "not XML"},
        BadText{"FloatNotANumber",
                "<LevelContainer><Levels><Level><StartPosition><x>far</x></StartPosition></Level></Levels>"
                "</LevelContainer>",
                "level 0 x"},
        BadText{"FloatOutOfRange",
                "<LevelContainer><Levels><Level><StartPosition><y>1e39</y></StartPosition></Level></Levels>"
                "</LevelContainer>",
                "level 0 y"},
        BadText{"LowerCaseInfinity",
                "<LevelContainer><Levels><Level><StartPosition><z>inf</z></StartPosition></Level></Levels>"
                "</LevelContainer>",
                "level 0 z"},
        BadText{"IntWithFraction",
                "<LevelContainer><Levels><Level/><Level><DifficultyFactor>2.5</DifficultyFactor></Level></Levels>"
                "</LevelContainer>",
                "level 1 DifficultyFactor"},
        BadText{"IntTooBig",
                "<LevelContainer><Levels><Level><DifficultyFactor>2147483648</DifficultyFactor></Level></Levels>"
                "</LevelContainer>",
                "DifficultyFactor"},
        BadText{"IntTwoSigns",
                "<LevelContainer><Levels><Level><DifficultyFactor>+-1</DifficultyFactor></Level></Levels>"
                "</LevelContainer>",
                "DifficultyFactor"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(LevelContainerTest, AFileThatCannotBeUsedIsReportedOnceAndLeftAsItIs) {
    for (const std::string bytes : {"<LevelContainer><Levels><Level>", "<Other/>", ""}) {
        SCOPED_TRACE(bytes);
        Log::Clear();
        WriteBytes(Path(), bytes);
        EXPECT_FALSE(LevelContainer::Load(Path()));
        // Exactly one error per failed load: the parser's reason and the file name have to arrive
        // in a single line, not be logged separately at two levels.
        EXPECT_EQ(Log::CountAt(LogLevel::Error), 1u);
        EXPECT_EQ(Log::CountContaining(Path()), 1u) << "the line names the file";
        EXPECT_EQ(ReadBytes(Path()), bytes);
    }
    Log::Clear();
    // A missing file ends the same way as a broken one, with no container and one line that names
    // it.
    EXPECT_FALSE(LevelContainer::Load((folder_ / "absent.xml").string()));
    EXPECT_EQ(Log::CountContaining("absent.xml"), 1u);
}

TEST_F(LevelContainerTest, AFailedSaveKeepsTheOldFile) {
    LevelContainer old;
    old.Levels = {{{1, 2, 3}, 1}};
    ASSERT_TRUE(old.Save(Path()));
    const std::string before = ReadBytes(Path());
    // A directory now occupies the name levels.xml.new, which makes the next save fail before
    // levels.xml is replaced. The old file must then keep its exact bytes.
    std::filesystem::create_directory(Path() + ".new");
    LevelContainer replacement;
    std::string error;
    EXPECT_FALSE(replacement.Save(Path(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Log::CountContaining(Path()), 1u);
    EXPECT_EQ(ReadBytes(Path()), before);
}

// Compares bit patterns, since -0.0f and 0.0f would pass as equal values. 16777217.0f is one above
// 2^24, where neighbouring floats lie 2 apart, so the literal is already 16777216 before it is
// written.
TEST(XmlTextTest, FloatsReadBackBitForBit) {
    for (const float f : {0.1f, 1.0f / 3.0f, -123.456f, 1e-38f, 3.4028235e38f, 16777217.0f, -0.0f}) {
        const auto back = XmlText::ParseFloat(XmlText::Float(f));
        ASSERT_TRUE(back) << XmlText::Float(f);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(f)) << XmlText::Float(f);
    }
    EXPECT_EQ(XmlText::Float(std::numeric_limits<float>::quiet_NaN()), "NaN");
    // NaN does not equal itself, so the check uses isnan. value_or(0) turns a failed parse into an
    // ordinary number, which fails the check.
    EXPECT_TRUE(std::isnan(XmlText::ParseFloat("NaN").value_or(0)));
    EXPECT_EQ(XmlText::Float(1e30f), "1E+30");
}

}  // namespace
}  // namespace bc
