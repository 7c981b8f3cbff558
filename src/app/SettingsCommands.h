#pragma once
// The automation read-out of the settings in force:
//   {"op":"settings"} -> {"volume":V,"paused":B,"mixer":{"MasterVolume":dB,
//     "MusicVolume":dB,"EffectsVolume":dB},"quality":N,"fullScreen":B}
// what the listener, the mixer, the renderer and the screen hold now, not
// what is stored.
namespace bc {

class AutomationDriver;

void RegisterSettingsCommands(AutomationDriver& driver);

}  // namespace bc
