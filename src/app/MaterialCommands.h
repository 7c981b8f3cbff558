#pragma once
// The automation read-out of a material property on an object's renderer:
//   {"op":"material","object":NAME,"property":P} -> {"value":[r,g,b,a]}
// for a colour, {"value":V} for a float. The object's own renderer is read,
// else the first renderer below it (a vehicle's body shell). An unknown
// property or an object without a renderer is an error.
namespace bc {

class AutomationDriver;
class GameRuntime;

void RegisterMaterialCommands(AutomationDriver& driver, GameRuntime& runtime);

}  // namespace bc
