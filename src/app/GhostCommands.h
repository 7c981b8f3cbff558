#pragma once
// The automation read-out of the ghost of the level being played:
//   {"op":"ghost"} -> {"shown":B,"vehicle":V,"bestTime":S,"position":[x,y,z],
//                      "split":S,"clock":S,"checkpoints":[S,...]}
// "vehicle", "bestTime", "position" and "checkpoints" (the ghost's times at
// its checkpoints) are null without a ghost, "split" until the first
// checkpoint; "clock" is the run's own clock, the one the ghost drives by.
namespace bc {

class AutomationDriver;
class GameRuntime;

void RegisterGhostCommands(AutomationDriver& driver, GameRuntime& runtime);

}  // namespace bc
