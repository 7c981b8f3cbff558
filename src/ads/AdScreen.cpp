#include "ads/AdScreen.h"

#include <cstdio>

#include "platform/adsdk/AdNetworks.h"
#include "platform/adsdk/Analytics.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/net/HttpDownload.h"
#include "platform/ui/Gui.h"

namespace bc {

void AdScreen::EnsureExists() {
    Engine* engine = Engine::TryCurrent();
    if (!engine || engine->FindObjectOfType<AdScreen>(true)) return;
    GameObject& object = engine->activeScene().CreateObject("AdScreen");
    object.AddComponent<AdScreen>();
    engine->DontDestroyOnLoad(object);
}

bool AdScreen::CloseShownAd() {
    StandInNetwork* shown = AdNetworks::Showing();
    return shown && shown->Close();
}

void AdScreen::Update() {
    Http::Poll();
    AdNetworks::Tick(Time::unscaledDeltaTime());
}

void AdScreen::LateUpdate() { Analytics::Flush(); }

void AdScreen::OnGUI() {
    const float w = float(Screen::width());
    const float h = float(Screen::height());
    // The banner network's banner is a standard 468 x 60 unit at the top
    // left, scaled with the screen's height as the UI is, so the menus'
    // centred titles stay clear of it; the display network's fallback is a
    // smart banner across the whole top.
    const float scale = h / 720.0f;
    if (AdNetworks::Banner().bannerVisible()) GUI::Box({0, 0, 468 * scale, 60 * scale}, AdNetworks::Banner().name());
    else if (AdNetworks::Display().bannerVisible()) GUI::Box({0, 0, w, 50 * scale}, AdNetworks::Display().name());
    StandInNetwork* shown = AdNetworks::Showing();
    if (!shown) return;
    std::snprintf(countdown_.data(), countdown_.size(), "Advertisement - ends in %d s",
                  int(shown->secondsLeft() + 0.999f));
    if (GUI::Curtain({0, 0, w, h}, shown->name(), countdown_.data(), shown->canClose() ? "Close X" : ""))
        shown->Close();
}

}  // namespace bc
