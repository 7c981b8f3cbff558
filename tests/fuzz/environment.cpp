// The environment reader (content/environments/*.json): a bad key keeps
// the built-in value.
#include <cmath>
#include <cstdint>

#include "FuzzInput.h"
#include "scenes/dressing/EnvironmentLook.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bc;
    fuzz::QuietLog();
    // Built on the first input and shared by the rest, so each file is read against the same
    // built-in look.
    static const scenes::EnvironmentLook fallback = scenes::BuiltInEnvironment(1);
    const scenes::EnvironmentLook look =
        scenes::LoadEnvironmentFile(fuzz::WriteScratch(fuzz::Text(data, size)), fallback);
    fuzz::Require(std::isfinite(look.fogDensity) && std::isfinite(look.sunIntensity), "numbers stay finite");
    // Both ends are allowed: 0 and 400 pass, while -1 or 401 stops the run.
    fuzz::Require(look.propCount >= 0 && look.propCount <= 400, "the prop count stays in range");
    fuzz::Require(!look.props.empty(), "some props are always left to scatter");
    return 0;
}
