#pragma once
// The automation read-out and control of the advertising layer:
//   {"op":"ads"} -> {"LastTime":S,"initialized":B,"mainBanner":B,"fallbackBanner":B,
//     "interstitials":["VideoNetwork",...],"showing":NAME|null,"links":[URL,...],
//     "icons":[{"index":N,"url":URL},...],"ready":[NAME,...]}
//   {"op":"ad","action":"close"} -> {"closed":B}  closes the full-screen ad on show
namespace bc {

class AutomationDriver;

void RegisterAdsCommands(AutomationDriver& driver);

}  // namespace bc
