#include "ads/AdScreen.h"

#include <cstdio>

#include "platform/adsdk/AdNetworks.h"
#include "platform/adsdk/Analytics.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/net/HttpDownload.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bc {
namespace {

RectTransform& Place(GameObject& o, Vector2 min, Vector2 max, Vector2 pos, Vector2 size) {
    auto& r = o.AddComponent<RectTransform>();
    r.SetAnchors(min, max);
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    return r;
}

Text& Label(GameObject& o, int size, Color color) {
    Text& t = o.AddComponent<Text>();
    t.fontSize = size;
    t.alignment = TextAnchor::MiddleCenter;
    t.color = color;
    t.text.reserve(64);  // refilled each second without allocating
    return t;
}

}  // namespace

void AdScreen::EnsureExists() {
    Engine* engine = Engine::TryCurrent();
    if (!engine || engine->FindObjectOfType<AdScreen>(true)) return;
    GameObject& object = engine->activeScene().CreateObject("AdScreen");
    object.AddComponent<AdScreen>().BuildOverlay();
    engine->DontDestroyOnLoad(object);
}

void AdScreen::BuildOverlay() {
    GameObject& root = gameObject().CreateChild("AdOverlay");
    root.AddComponent<Canvas>().sortingOrder = kOverlayOrder;
    Place(root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // An even panel over the whole screen: it hides the scene and takes
    // every tap, so nothing beneath is pressed.
    root.AddComponent<Image>().color = Color{0.06f, 0.07f, 0.09f, 1};

    GameObject& title = root.CreateChild("Title");
    Place(title, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {1000, 90});
    title_ = &Label(title, 64, Color{1, 1, 1, 1});
    GameObject& line = root.CreateChild("Countdown");
    Place(line, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {1000, 60});
    countdown_ = &Label(line, 34, Color{0.8f, 0.85f, 0.9f, 1});

    GameObject& close = root.CreateChild("CloseButton");
    Place(close, {1, 1}, {1, 1}, {-105, -48}, {170, 64});
    close.AddComponent<Image>().color = Color{0.3f, 0.3f, 0.35f, 1};
    close.AddComponent<Button>().onClick.AddListener([] { CloseShownAd(); }, "AdScreen.CloseShownAd");
    GameObject& x = close.CreateChild("Text");
    Place(x, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Label(x, 30, Color{1, 1, 1, 1}).text = "Close X";

    close.SetActive(false);
    root.SetActive(false);
    overlay_ = &root;
    closeButton_ = &close;
}

bool AdScreen::CloseShownAd() {
    StandInNetwork* shown = AdNetworks::Showing();
    return shown && shown->Close();
}

void AdScreen::Update() {
    Http::Poll();
    AdNetworks::Tick(Time::unscaledDeltaTime());
    ShowOverlay();
}

// Again after the frame's updates: an ad shown by a moment this frame is
// covered before the frame is drawn.
void AdScreen::LateUpdate() {
    ShowOverlay();
    Analytics::Flush();
}

void AdScreen::ShowOverlay() {
    GameObject* overlay = overlay_.get();
    if (!overlay) return;
    StandInNetwork* shown = AdNetworks::Showing();
    if (overlay->activeSelf() != (shown != nullptr)) overlay->SetActive(shown != nullptr);
    if (!shown) {
        shownSeconds_ = -1;
        return;
    }
    if (title_->text != shown->name()) title_->text.assign(shown->name());
    const int seconds = int(shown->secondsLeft() + 0.999f);
    if (seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        const int n = std::snprintf(line_.data(), line_.size(), "Advertisement - ends in %d s", seconds);
        countdown_->text.assign(line_.data(), std::size_t(n > 0 ? n : 0));
    }
    if (GameObject* close = closeButton_.get(); close && close->activeSelf() != shown->canClose())
        close->SetActive(shown->canClose());
}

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
}

}  // namespace bc
