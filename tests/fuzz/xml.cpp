// The XML readers (the level file and the developer save file): whatever
// they accept they can write back, and what they write reads back the same.
#include <cstdint>

#include "FuzzInput.h"
#include "platform/core/Engine.h"
#include "platform/data/XmlDocument.h"
#include "progress/LevelContainer.h"
#include "progress/_GameSaveLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bc;
    fuzz::QuietLog();
    // One owned copy serves all three readers below, and each gets its turn whether or not the one
    // before accepted the text.
    const std::string text(fuzz::Text(data, size));
    std::string error;
    if (const auto doc = XmlDocument::Parse(text, &error)) {
        (void)doc->Root().Text();
        const std::string once = doc->Write();
        const auto back = XmlDocument::Parse(once, &error);
        fuzz::Require(back.has_value(), "a written document reads back");
        // Compares the two written texts, not the input: a reader may tidy what it was given, as
        // long as a second pass changes nothing more.
        fuzz::Require(back->Write() == once, "a written document reads back the same");
    } else {
        fuzz::Require(!error.empty(), "a refused document says why");
    }

    // The reads above may have left a message here; without the clear, a silent refusal by the
    // next reader would pass on the old text.
    error.clear();
    if (const auto levels = LevelContainer::LoadFromText(text, &error)) {
        const std::string once = levels->ToText();
        const auto back = LevelContainer::LoadFromText(once, &error);
        fuzz::Require(back.has_value(), "a written level file reads back");
        fuzz::Require(back->ToText() == once, "a written level file reads back the same");
    } else {
        fuzz::Require(!error.empty(), "a refused level file says why");
    }

    // Built once and kept for the whole process, because the save reader is a component and needs
    // an object in a scene. The reference below points into this engine, so the engine has to
    // outlive it.
    static Engine engine;
    static const _GameSaveLoad& saves = engine.activeScene().CreateObject("Saves").AddComponent<_GameSaveLoad>();
    error.clear();
    if (const auto user = saves.DeserializeObject(text, &error)) {
        const std::string once = saves.SerializeObject(*user);
        const auto back = saves.DeserializeObject(once, &error);
        fuzz::Require(back.has_value(), "a written save reads back");
        fuzz::Require(saves.SerializeObject(*back) == once, "a written save reads back the same");
    } else {
        fuzz::Require(!error.empty(), "a refused save says why");
    }
    return 0;
}
