#pragma once
// The automation read-out of the vehicle being driven:
//   {"op":"vehicle"} -> {"name":N,"position":[x,y,z],"speed":S,"damage":D}
// "object" may name a vehicle; otherwise the first active drive controller
// of the scene answers. Speed in units per second, damage 0 to 100.
namespace bc {

class AutomationDriver;
class GameRuntime;

void RegisterVehicleCommands(AutomationDriver& driver, GameRuntime& runtime);

}  // namespace bc
