// The JSON reader alone: whatever it accepts it can write back, and what it
// writes reads back the same.
#include <cstdint>

#include "FuzzInput.h"
#include "platform/data/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bc;
    std::string error;
    const Json j = Json::Parse(fuzz::Text(data, size), &error);
    fuzz::Require(j.isNull() || error.empty(), "a refused document comes back null");
    if (!error.empty()) return 0;
    const std::string once = j.Dump();
    std::string again;
    const Json back = Json::Parse(once, &again);
    fuzz::Require(again.empty(), "what was written reads back");
    fuzz::Require(back.Dump() == once, "a written document reads back the same");
    // Walk one path down, as the readers do, through every kind of value.
    Json at = j;
    while (at.size() > 0) {
        at = at.isArray() ? at[at.size() - 1] : at[at.keys().front()];
        if (at.isNull()) break;
    }
    return 0;
}
