#pragma once
// Automation commands that know the game, not just the engine: the
// autopilot, the vehicle read-out, the state fingerprint.
namespace bc {

class AutomationDriver;
class GameRuntime;

void RegisterGameCommands(AutomationDriver& driver, GameRuntime& runtime);

}  // namespace bc
