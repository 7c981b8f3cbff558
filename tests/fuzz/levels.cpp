// The level file reader (content/levels/levels.json).
#include <cstdint>

#include "FuzzInput.h"
#include "levelplay/LevelData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bc;
    fuzz::QuietLog();
    std::string error;
    const auto levels = LevelData::ReadFile(fuzz::WriteScratch(fuzz::Text(data, size)), &error);
    // An empty list with no message stops the run; an empty list with a message passes, and so
    // does any list with levels.
    fuzz::Require(!levels.empty() || !error.empty(), "a refused file says why");
    return 0;
}
