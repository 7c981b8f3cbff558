/*
 * Draws a two-button panel that carries a position and a name between a scene object and an XML
 * file. Saving runs from the object to `myData`, to text in `_data`, to the file; loading runs the
 * same path backwards. `_data` and `myData` are shared by both directions, so each holds whatever
 * the last press left there. Start must run first, since it sets the path and the button areas.
 */
#include "progress/_GameSaveLoad.h"

#include <filesystem>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlFile.h"
#include "platform/data/XmlText.h"
#include "platform/ui/Gui.h"
#include "progress/XmlSerializerRoot.h"

namespace bc {
namespace {
constexpr const char* kPlaceholderName = "Driver";

// Fills in the reason only when the caller asked for one. The parsing code ignores the returned
// false and returns an empty optional itself.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}
}  // namespace

void _GameSaveLoad::Start() {
    _Save = {10, 80, 100, 20};
    _Load = {10, 100, 100, 20};
    _SaveMSG = {10, 120, 400, 40};
    _LoadMSG = {10, 140, 400, 40};
    _FileLocation = DataFolder::Path().string();
    _FileName = "SaveData.xml";
    _PlayerName = kPlaceholderName;
    myData = UserData{};
}

void _GameSaveLoad::OnGUI() {
    // Buttons come before labels, so a message set by a press is drawn in the same call.
    if (GUI::Button(_Load, "Load")) LoadPressed();
    if (GUI::Button(_Save, "Save")) SavePressed();
    if (!loadMessage_.empty()) GUI::Label(_LoadMSG, loadMessage_);
    if (!saveMessage_.empty()) GUI::Label(_SaveMSG, saveMessage_);
}

std::string _GameSaveLoad::FilePath() const {
    std::string path = _FileLocation;
    path += std::filesystem::path::preferred_separator;
    return path + _FileName;
}

void _GameSaveLoad::LoadPressed() {
    // Set before the outcome is known: the label names the folder even if the load fails, and the
    // failure itself goes to the log.
    loadMessage_ = "Loading from: " + _FileLocation;
    // An empty file reads successfully but has nothing to parse, so it ends here without an error
    // and the object stays put.
    if (!LoadXML() || _data.empty()) return;
    std::string why;
    const auto data = DeserializeObject(_data, &why);
    if (!data) {
        Log::Error("Save file " + FilePath() + " is not a save record (" + why + "); it is left as it is");
        return;
    }
    // Reached only with a fully parsed record, so a bad file changes neither `myData` nor the
    // object's position.
    myData = *data;
    VPosition = {myData._iUser.x, myData._iUser.y, myData._iUser.z};
    if (GameObject* player = _Player.get()) player->transform().SetPosition(VPosition);
    Log::Info(myData._iUser.name);
}

void _GameSaveLoad::SavePressed() {
    saveMessage_ = "Saving to: " + _FileLocation;
    // Without a player the position already in `myData` is written: zeros after Start, or the one
    // last loaded or saved.
    if (GameObject* player = _Player.get()) {
        const Vector3 at = player->transform().position();
        myData._iUser.x = at.x;
        myData._iUser.y = at.y;
        myData._iUser.z = at.z;
    }
    myData._iUser.name = _PlayerName;
    // CreateXML takes its text from `_data`, so this has to come before it.
    _data = SerializeObject(myData);
    if (CreateXML()) Log::Info(_data);
}

bool _GameSaveLoad::CreateXML() {
    std::string why;
    if (!XmlFile::Replace(FilePath(), _data, &why)) {
        Log::Error("Could not write the save file " + FilePath() + ": " + why);
        return false;
    }
    Log::Info("File written.");
    return true;
}

bool _GameSaveLoad::LoadXML() {
    std::string why;
    auto text = XmlFile::Read(FilePath(), &why);
    if (!text) {
        // Drops text from an earlier save or load, so a failed read cannot pass it off as this
        // file's content.
        _data.clear();
        Log::Error("Could not read the save file " + FilePath() + ": " + why);
        return false;
    }
    _data = std::move(*text);
    Log::Info("File Read");
    return true;
}

// Element names must match those DeserializeObject looks up, or a saved file would not load back
// the same values.
std::string _GameSaveLoad::SerializeObject(const UserData& data) const {
    XmlDocument document;
    XmlNode root = document.SetRoot("UserData");
    DeclareSchemaNamespaces(root);
    XmlNode user = root.Append("_iUser");
    user.AppendText("x", XmlText::Float(data._iUser.x));
    user.AppendText("y", XmlText::Float(data._iUser.y));
    user.AppendText("z", XmlText::Float(data._iUser.z));
    user.AppendText("name", data._iUser.name);
    // The trip through a byte vector copies each byte unchanged; no characters are converted.
    return UTF8ByteArrayToString(StringToUTF8ByteArray(document.Write()));
}

std::optional<UserData> _GameSaveLoad::DeserializeObject(const std::string& text, std::string* error) const {
    std::string why;
    const auto document = XmlDocument::Parse(UTF8ByteArrayToString(StringToUTF8ByteArray(text)), &why);
    if (!document) {
        Fail(error, "not XML (" + why + ")");
        return std::nullopt;
    }
    if (document->Root().name() != "UserData") {
        Fail(error, "its root element is <" + document->Root().name() + ">, not <UserData>");
        return std::nullopt;
    }
    const XmlNode user = document->Root().Child("_iUser");
    UserData data;
    // Each pair links an element name to the field it fills. All of them go into the local `data`,
    // so an error at "z" discards the "x" and "y" already read.
    for (auto [name, slot] : {std::pair{"x", &data._iUser.x}, {"y", &data._iUser.y}, {"z", &data._iUser.z}}) {
        const XmlNode node = user.Child(name);
        // A missing coordinate is not an error and keeps DemoData's 0; one that is present but
        // unparsable rejects the whole record.
        if (!node) continue;
        const auto value = XmlText::ParseFloat(node.Text());
        if (!value) {
            Fail(error, std::string(name) + " is not a float: '" + node.Text() + "'");
            return std::nullopt;
        }
        *slot = *value;
    }
    data._iUser.name = user.Child("name").Text();
    return data;
}

std::string _GameSaveLoad::UTF8ByteArrayToString(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> _GameSaveLoad::StringToUTF8ByteArray(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

}  // namespace bc
