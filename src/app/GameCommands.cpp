/*
 * Fills the driver with the game's own commands, first through the other register functions and
 * then with two added here. These two keep a reference to the runtime, so it must outlive the
 * driver's use of them.
 */
#include "app/GameCommands.h"

#include <memory>

#include "app/AdsCommands.h"
#include "app/AutomationDriver.h"
#include "app/GameRuntime.h"
#include "app/GhostCommands.h"
#include "app/MaterialCommands.h"
#include "app/SceneQueryCommands.h"
#include "app/SettingsCommands.h"
#include "app/StateHash.h"
#include "app/VehicleCommands.h"
#include "levelplay/Autopilot.h"

namespace bc {

void RegisterGameCommands(AutomationDriver& driver, GameRuntime& runtime) {
    RegisterVehicleCommands(driver, runtime);
    RegisterSceneQueryCommands(driver, runtime);
    RegisterSettingsCommands(driver);
    RegisterMaterialCommands(driver, runtime);
    RegisterAdsCommands(driver, runtime);
    RegisterGhostCommands(driver, runtime);
    // The autopilot stays on across scene changes (restart, next level) until
    // it is switched off.
    auto engaged = std::make_shared<bool>(false);
    // The listener and the command each hold a share of the flag, which therefore outlives this
    // function.
    runtime.engine().sceneSwitched.AddListener([engaged](Scene& scene) {
        if (*engaged) Autopilot::Of(scene).Engage(true);
    });
    driver.AddCommand("autopilot", [&runtime, engaged](const Json& cmd, std::string& error) -> Json {
        const Json on = cmd["on"];
        if (!on.isBool()) {
            // Returns before the flag is touched, so a bad command leaves the autopilot as it was.
            error = "\"on\" must be true or false";
            return {};
        }
        *engaged = on.Bool();
        // The listener acts only on later scene switches, so the current scene is set here.
        Autopilot::Of(runtime.engine().activeScene()).Engage(*engaged);
        return Json::Object().Set("ok", true);
    });
    driver.AddCommand("state_hash", [&runtime](const Json&, std::string&) -> Json {
        return Json::Object().Set("hash", HashHex(StateHash(runtime.engine(), runtime.prefs())));
    });
}

}  // namespace bc
