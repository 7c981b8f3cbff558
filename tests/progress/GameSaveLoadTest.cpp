// The developer save panel in a scene: Save then Load puts the player back
// where it was saved, the file has the record's shape, and a file that is
// missing or broken is reported without moving the player or touching it.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PrefsTestFolder.h"
#include "progress/PersistanceStoragePath.h"
#include "progress/_GameSaveLoad.h"

namespace bc {
namespace {

// Puts a player and a save panel into a scene and points the data folder at the test folder, so
// SaveFile() names the file the panel itself reads and writes.
class GameSaveLoadTest : public test::PrefsTestFolder {
protected:
    void SetUp() override {
        PrefsTestFolder::SetUp();
        // Comes after the base SetUp and before the panel is created, so the panel's FilePath()
        // resolves inside folder_.
        DataFolder::SetOverride(folder_);
        player = &engine.activeScene().CreateObject("Player");
        panel = &engine.activeScene().CreateObject("SavePanel").AddComponent<_GameSaveLoad>();
        panel->_Player = player;
        // The player is assigned before this frame, so the panel has what it needs when the engine
        // first runs it.
        engine.Frame(0.02f);
    }
    void TearDown() override {
        // The override is static state, so it is reset here to keep later tests from inheriting a
        // path into this test's folder.
        DataFolder::SetOverride({});
        PrefsTestFolder::TearDown();
    }
    std::filesystem::path SaveFile() const { return folder_ / "SaveData.xml"; }

    Engine engine;
    GameObject* player = nullptr;
    _GameSaveLoad* panel = nullptr;
};

TEST_F(GameSaveLoadTest, SavingAndLoadingReturnsThePlayerToTheSavedPosition) {
    EXPECT_EQ(panel->FilePath(), SaveFile().string());
    // These three numbers are exact both as floats and as short decimals, so the exact comparison
    // after the trip through text cannot fail on rounding.
    player->transform().SetPosition({12.5f, 0.75f, -40});
    panel->SavePressed();
    EXPECT_EQ(panel->saveMessage(), "Saving to: " + folder_.string());
    EXPECT_EQ(Log::CountContaining("File written."), 1u);
    ASSERT_TRUE(std::filesystem::exists(SaveFile()));

    // Moves the player away first, so the match below proves that the position came from the file.
    player->transform().SetPosition({-3, 9, 100});
    panel->LoadPressed();
    EXPECT_EQ(panel->loadMessage(), "Loading from: " + folder_.string());
    EXPECT_EQ(Log::CountContaining("File Read"), 1u);
    EXPECT_EQ(player->transform().position(), (Vector3{12.5f, 0.75f, -40}));
    EXPECT_EQ(panel->VPosition, (Vector3{12.5f, 0.75f, -40}));
    EXPECT_EQ(panel->myData._iUser.name, panel->_PlayerName);
    EXPECT_EQ(Log::CountAt(LogLevel::Error), 0u);
}

TEST_F(GameSaveLoadTest, TheFileIsAUserDataRecord) {
    UserData data;
    // The name holds characters that XML reserves. They must appear escaped in the text, & as
    // &amp; and < as &lt;, and come back unescaped after parsing.
    data._iUser = {1.5f, -2, 3, "Ann & <Bo>"};
    const std::string text = panel->SerializeObject(data);
    for (const char* piece : {"<?xml version=\"1.0\" encoding=\"utf-8\"?>", "<UserData xmlns:xsi=", "<_iUser>",
                              "<x>1.5</x>", "<y>-2</y>", "<z>3</z>", "<name>Ann &amp; &lt;Bo&gt;</name>"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << " in\n" << text;
    const auto back = panel->DeserializeObject(text);
    // Stops the test on a failed parse, because the lines below dereference the result.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->_iUser.name, "Ann & <Bo>");
    EXPECT_EQ(back->_iUser.y, -2);
}

TEST_F(GameSaveLoadTest, AMissingOrBrokenFileIsReportedAndNothingMoves) {
    player->transform().SetPosition({1, 2, 3});
    panel->LoadPressed();  // no file yet
    EXPECT_EQ(Log::CountContaining(SaveFile().string()), 1u);
    // Three ways to be broken: elements left open, sound XML with another root, and the right
    // record with a word where x needs a number. The last one gets furthest into reading, and even
    // then the player must not move.
    for (const std::string bytes : {"<UserData><_iUser><x>4</x>", "<LevelContainer/>",
                                    "<UserData><_iUser><x>east</x>"
                                    "</_iUser></UserData>"}) {
        SCOPED_TRACE(bytes);
        // Each file must cause exactly one error, so the lines of the previous one are removed
        // first.
        Log::Clear();
        WriteBytes(SaveFile(), bytes);
        panel->LoadPressed();
        EXPECT_EQ(Log::CountAt(LogLevel::Error), 1u);
        EXPECT_EQ(Log::CountContaining(SaveFile().string()), 1u);
        EXPECT_EQ(player->transform().position(), (Vector3{1, 2, 3}));
        EXPECT_EQ(ReadBytes(SaveFile()), bytes);
    }
}

TEST_F(GameSaveLoadTest, PersistentPathIsTheDataFolder) {
    auto& path = engine.activeScene().CreateObject("Paths").AddComponent<PersistanceStoragePath>();
    // PPath is read only after a frame has given the component a chance to fill it.
    engine.Frame(0.02f);
    EXPECT_EQ(path.PPath, folder_.string());
}

}  // namespace
}  // namespace bc
