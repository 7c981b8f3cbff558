#pragma once
// The automation read-out of the ghost of the level being played:
//   {"op":"ghost"} -> {"shown":B,"vehicle":V,"bestTime":S,"position":[x,y,z],
//                      "split":S,"clock":S,"checkpoints":[S,...]}
// "vehicle", "bestTime", "position" and "checkpoints" (the ghost's times at
// its checkpoints) are null without a ghost, "split" until the first
// checkpoint; "clock" is the run's own clock, the one the ghost drives by.
// With "visible":false (or true) the ghost is hidden (or shown again) for
// this run, and "opacity":A draws it at that opacity (0.4 as built), so
// screenshots of one frame can be compared.
namespace bc {

class AutomationDriver;
class GameRuntime;

void RegisterGhostCommands(AutomationDriver& driver, GameRuntime& runtime);

}  // namespace bc
