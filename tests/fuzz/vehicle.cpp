// The vehicle template reader (content/vehicles/*.json): whatever it builds
// goes into a scene and runs a few physics steps.
#include <cstdint>

#include "FuzzInput.h"
#include "platform/core/Engine.h"
#include "platform/data/Json.h"
#include "platform/input/VirtualInput.h"
#include "scenes/VehicleTemplates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bc;
    fuzz::QuietLog();
    const Json description = Json::Parse(fuzz::Text(data, size));
    if (!description.isObject()) return 0;  // the JSON reader has its own target
    VirtualInput::Reset();
    VirtualInput::SetAxis("Vertical", 1);
    Engine engine;
    std::string error;
    GameObject* vehicle = scenes::BuildVehicle(engine.activeScene(), description, nullptr, &error);
    fuzz::Require(vehicle || !error.empty(), "a refused description says why");
    for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60);
    return 0;
}
