#pragma once
// The automation read-out and control of the advertising layer:
//   {"op":"ads"} -> {"LastTime":S,"initialized":B,"mainBanner":B,"fallbackBanner":B,
//     "interstitials":["VideoNetwork",...],"showing":NAME|null,"links":[URL,...],
//     "icons":[{"index":N,"url":URL},...],"ready":[NAME,...]}
//   {"op":"ad","action":"close"} -> {"closed":B}  closes the full-screen ad on show
//   {"op":"ad","action":"wait"} -> {"initialized":B}  runs frames, a few
//     milliseconds of real time apart, until the layer's start-up (settings
//     and brand downloads included) is done, for at most 20 s
namespace bc {

class AutomationDriver;
class GameRuntime;

void RegisterAdsCommands(AutomationDriver& driver, GameRuntime& runtime);

}  // namespace bc
