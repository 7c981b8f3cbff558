/*
 * Turns a list of levels into XML and back. Saving builds the whole text before the file is
 * replaced; loading reads the text, parses it and checks each number. A load yields either a
 * complete container or nothing, with the reason passed up through the error string to the caller.
 */
#include "progress/LevelContainer.h"

#include "platform/core/Log.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlFile.h"
#include "platform/data/XmlText.h"
#include "progress/XmlSerializerRoot.h"

namespace bc {
namespace {
// Returns false so that a caller can report and leave in one statement; a caller that wants no
// reason passes null.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// An absent element reads as the type's zero, as a serializer reads it; text
// that is there must be a number of the right form.
bool ReadFloat(XmlNode parent, const char* name, float& out, const std::string& where, std::string* error) {
    const XmlNode node = parent.Child(name);
    // Counts as success and leaves `out` as it was, so the value the new Level started with
    // stands.
    if (!node) return true;
    const auto value = XmlText::ParseFloat(node.Text());
    if (!value) return Fail(error, where + " " + name + " is not a float: '" + node.Text() + "'");
    out = *value;
    return true;
}
}  // namespace

std::string LevelContainer::ToText() const {
    XmlDocument document;
    XmlNode root = document.SetRoot("LevelContainer");
    DeclareSchemaNamespaces(root);
    // The element names here must match those LoadFromText looks up, as an absent one is no error
    // there and its value would be lost silently.
    XmlNode levels = root.Append("Levels");
    for (const Level& level : Levels) {
        XmlNode node = levels.Append("Level");
        XmlNode start = node.Append("StartPosition");
        start.AppendText("x", XmlText::Float(level.StartPosition.x));
        start.AppendText("y", XmlText::Float(level.StartPosition.y));
        start.AppendText("z", XmlText::Float(level.StartPosition.z));
        node.AppendText("DifficultyFactor", XmlText::Int(level.DifficultyFactor));
    }
    return document.Write();
}

bool LevelContainer::Save(const std::string& path, std::string* error) const {
    std::string why;
    if (XmlFile::Replace(path, ToText(), &why)) return true;
    Log::Error("Could not save the level file " + path + ": " + why);
    // The reason goes to the log and to the caller, so a caller that ignores the result still
    // leaves a trace.
    return Fail(error, why);
}

std::optional<LevelContainer> LevelContainer::LoadFromText(const std::string& text, std::string* error) {
    std::string why;
    const auto document = XmlDocument::Parse(text, &why);
    if (!document) {
        Fail(error, "not XML (" + why + ")");
        return std::nullopt;
    }
    const XmlNode root = document->Root();
    if (root.name() != "LevelContainer") {
        Fail(error, "its root element is <" + root.name() + ">, not <LevelContainer>");
        return std::nullopt;
    }
    LevelContainer container;
    const std::vector<XmlNode> levels = root.Child("Levels").Children("Level");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Counted from 0, so a fault in the third level is reported as "level 2".
        const std::string where = "level " + std::to_string(i);
        Level level;
        const XmlNode start = levels[i].Child("StartPosition");
        // Stops at the first bad coordinate, so the error names that one.
        if (!ReadFloat(start, "x", level.StartPosition.x, where, error) ||
            !ReadFloat(start, "y", level.StartPosition.y, where, error) ||
            !ReadFloat(start, "z", level.StartPosition.z, where, error))
            return std::nullopt;
        if (const XmlNode difficulty = levels[i].Child("DifficultyFactor")) {
            const auto value = XmlText::ParseInt(difficulty.Text());
            if (!value) {
                Fail(error, where + " DifficultyFactor is not an int: '" + difficulty.Text() + "'");
                return std::nullopt;
            }
            level.DifficultyFactor = *value;
        }
        container.Levels.push_back(level);
    }
    return container;
}

std::optional<LevelContainer> LevelContainer::Load(const std::string& path, std::string* error) {
    std::string why;
    std::optional<LevelContainer> container;
    // A failed read and a failed parse both leave their reason in `why`, so the single report
    // below serves either.
    if (const auto text = XmlFile::Read(path, &why)) container = LoadFromText(*text, &why);
    if (!container) {
        Log::Error("Could not load the level file " + path + ": " + why + "; the file is left as it is");
        Fail(error, why);
    }
    return container;
}

}  // namespace bc
