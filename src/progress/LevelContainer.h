#pragma once
// A list of level records (start position and difficulty) kept in an XML
// level file: a ready service for level data beside the scene's own levels.
//   <LevelContainer><Levels><Level><StartPosition><x/><y/><z/></StartPosition>
//     <DifficultyFactor/></Level>...</Levels></LevelContainer>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"

namespace bc {

struct Level {
    Vector3 StartPosition;
    int DifficultyFactor = 0;
};

struct LevelContainer {
    std::vector<Level> Levels;

    // Writes this container to `path`, replacing any old file whole (a
    // failed save leaves the old file as it was). False, with one log line
    // naming the file and why, when it cannot be written.
    bool Save(const std::string& path, std::string* error = nullptr) const;

    // The container in the file; nothing, with one log line naming the file
    // and why, when it cannot be read, is not XML, or its root is not a
    // LevelContainer. The file is left as it is.
    static std::optional<LevelContainer> Load(const std::string& path, std::string* error = nullptr);
    // The same from XML text, without logging: `error` says why.
    static std::optional<LevelContainer> LoadFromText(const std::string& text, std::string* error = nullptr);

    // The XML text Save writes.
    std::string ToText() const;
};

}  // namespace bc
