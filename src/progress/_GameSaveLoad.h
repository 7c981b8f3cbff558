#pragma once
// A developer panel with two buttons: "Save" writes a scene object's position
// and a player name to "SaveData.xml" in the data folder, "Load" puts the
// object back where the file says. No screen of the game shows it; a scene
// that wants it adds it to an object and sets `_Player`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Rect.h"
#include "progress/UserData.h"

namespace bc {

class _GameSaveLoad : public Component {
public:
    Rect _Save, _Load, _SaveMSG, _LoadMSG;
    bool _ShouldSave = false, _ShouldLoad = false, _SwitchSave = false, _SwitchLoad = false;
    std::string _FileLocation;
    std::string _FileName;
    Ref<GameObject> _Player;
    UserData myData;
    std::string _PlayerName;
    std::string _data;
    Vector3 VPosition;

    void Start() override;
    void OnGUI() override;

    // What the two buttons do.
    void LoadPressed();
    void SavePressed();

    std::string SerializeObject(const UserData& data) const;
    // Nothing, with `error`, for text that is not a UserData record.
    std::optional<UserData> DeserializeObject(const std::string& text, std::string* error = nullptr) const;
    // Writes `_data` to the save file, replacing it whole; false (logged) when it cannot.
    bool CreateXML();
    // Reads the save file into `_data`; false (logged, `_data` emptied) when it cannot.
    bool LoadXML();
    // `_FileLocation`, the platform's path separator, `_FileName`.
    std::string FilePath() const;

    static std::string UTF8ByteArrayToString(const std::vector<std::uint8_t>& bytes);
    static std::vector<std::uint8_t> StringToUTF8ByteArray(const std::string& text);

    const std::string& saveMessage() const { return saveMessage_; }
    const std::string& loadMessage() const { return loadMessage_; }

private:
    std::string saveMessage_;
    std::string loadMessage_;
};

}  // namespace bc
