#include "ads/AdScreen.h"

#include <cstdio>

#include "ads/HouseAds.h"
#include "platform/adsdk/AdNetworks.h"
#include "platform/adsdk/Analytics.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Easing.h"
#include "platform/net/HttpDownload.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bc {
namespace {

// Before the scenes gave their house ads (and in tests without them).
constexpr const char* kNoHouseAd = "Backcountry: offroad trials";

// The still card: the picture above the headline.
constexpr Vector2 kCardAt{0, 90};
constexpr Vector2 kCardSize{720, 360};
// The flyover: the picture larger than the screen (in the course pictures'
// own 8:5 shape), drifting across it while it closes in.
constexpr Vector2 kFlyoverSize{1500, 938};
constexpr Vector2 kFlyoverFrom{90, -40};
constexpr Vector2 kFlyoverTo{-90, 40};
constexpr float kFlyoverZoom = 0.2f;  // how much larger it ends than it starts

// A house ad's headline and picture, or the game's own line without one.
void ShowHouseAd(const HouseAd* ad, Text& headline, Image& picture) {
    headline.text.assign(ad ? ad->headline : std::string_view(kNoHouseAd));
    picture.sprite = ad ? ad->picture : nullptr;
    picture.color = picture.sprite ? Color::white() : Color{1, 1, 1, 0};
}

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

    GameObject& picture = root.CreateChild("Picture");
    Place(picture, {0.5f, 0.5f}, {0.5f, 0.5f}, kCardAt, kCardSize);
    picture_ = &picture.AddComponent<Image>();
    picture_->preserveAspect = true;
    picture_->raycastTarget = false;
    GameObject& title = root.CreateChild("Title");
    Place(title, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -135}, {1000, 70});
    title_ = &Label(title, 44, Color{1, 1, 1, 1});
    title_->fontStyle = FontStyle::Bold;
    GameObject& line = root.CreateChild("Countdown");
    Place(line, {0.5f, 0}, {0.5f, 0}, {0, 40}, {1000, 40});
    countdown_ = &Label(line, 24, Color{0.7f, 0.75f, 0.8f, 1});

    GameObject& offer = root.CreateChild("OfferButton");
    Place(offer, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -225}, {380, 76});
    offer.AddComponent<Image>().color = Color{0.16f, 0.55f, 0.24f, 1};
    offer.AddComponent<Button>().onClick.AddListener([] { TakeOffer(); }, "AdScreen.TakeOffer");
    GameObject& offerText = offer.CreateChild("Text");
    Place(offerText, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    offer_ = &Label(offerText, 30, Color{1, 1, 1, 1});
    offer_->fontStyle = FontStyle::Bold;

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
    offerButton_ = &offer;
    BuildBanner();
}

// A strip at the bottom centre: the menus keep their titles and logos at
// the top and their buttons in the corners, so it lies over none of them.
void AdScreen::BuildBanner() {
    GameObject& root = gameObject().CreateChild("AdBanner");
    root.AddComponent<Canvas>().sortingOrder = kOverlayOrder - 1;
    Place(root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    GameObject& strip = root.CreateChild("Strip");
    Place(strip, {0.5f, 0}, {0.5f, 0}, {0, 32}, {380, 56});
    strip.AddComponent<Image>().color = Color{0.1f, 0.13f, 0.12f, 0.94f};
    GameObject& picture = strip.CreateChild("Picture");
    Place(picture, {0, 0.5f}, {0, 0.5f}, {46, 0}, {84, 48});
    bannerPicture_ = &picture.AddComponent<Image>();
    bannerPicture_->preserveAspect = true;
    GameObject& line = strip.CreateChild("Headline");
    // Between the picture and the tag.
    Place(line, {0, 0}, {1, 1}, {28, 0}, {-136, -6});
    bannerLine_ = &Label(line, 18, Color{0.95f, 0.95f, 0.9f, 1});
    bannerLine_->alignment = TextAnchor::MiddleLeft;
    bannerLine_->text.reserve(96);
    GameObject& tag = strip.CreateChild("AdTag");
    Place(tag, {1, 1}, {1, 1}, {-20, -14}, {30, 20});
    tag.AddComponent<Image>().color = Color{0.95f, 0.78f, 0.2f, 1};
    GameObject& tagText = tag.CreateChild("Text");
    Place(tagText, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Label(tagText, 14, Color{0.1f, 0.1f, 0.1f, 1}).text = "Ad";
    root.SetActive(false);
    banner_ = &root;
}

void AdScreen::TakeOffer() {
    StandInNetwork* shown = AdNetworks::Showing();
    const HouseAd* ad = shownAd_;
    if (!shown || !shown->Click()) return;
    if (ad && ad->take) ad->take();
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
    ShowBanner();
    Analytics::Flush();
}

void AdScreen::ShowOverlay() {
    GameObject* overlay = overlay_.get();
    if (!overlay) return;
    StandInNetwork* shown = AdNetworks::Showing();
    if (overlay->activeSelf() != (shown != nullptr)) overlay->SetActive(shown != nullptr);
    if (!shown) {
        shownSeconds_ = -1;
        shownAd_ = nullptr;
        return;
    }
    if (shownSeconds_ < 0) {
        // A new ad: the next house ad in turn; a video flies over a course,
        // so it passes over the ads without one.
        const bool video = shown->showingPlacement();
        shownAd_ = HouseAds::At(nextAd_++);
        for (std::size_t tries = 1; video && shownAd_ && !shownAd_->course && tries < HouseAds::Count(); ++tries)
            shownAd_ = HouseAds::At(nextAd_++);
        ShowHouseAd(shownAd_, *title_, *picture_);
        // A placement's ad is the rewarded video: a flyover, with no offer.
        LayOutPicture(video);
        const bool offers = shownAd_ && shownAd_->take && !video;
        if (offers) offer_->text.assign(shownAd_->offer);
        if (GameObject* button = offerButton_.get()) button->SetActive(offers);
    }
    if (flyover_) MoveFlyover(*shown);
    const int seconds = int(shown->secondsLeft() + 0.999f);
    if (seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        const int n = std::snprintf(line_.data(), line_.size(), "Advertisement - ends in %d s", seconds);
        countdown_->text.assign(line_.data(), std::size_t(n > 0 ? n : 0));
    }
    if (GameObject* close = closeButton_.get(); close && close->activeSelf() != shown->canClose())
        close->SetActive(shown->canClose());
}

void AdScreen::LayOutPicture(bool flyover) {
    flyover_ = flyover;
    auto* rect = picture_->gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    rect->anchoredPosition = flyover ? kFlyoverFrom : kCardAt;
    rect->sizeDelta = flyover ? kFlyoverSize : kCardSize;
    picture_->transform().SetLocalScale({1, 1, 1});
}

void AdScreen::MoveFlyover(const StandInNetwork& shown) {
    const float length = shown.shownSeconds() + shown.secondsLeft();
    const float t = Evaluate(Ease::InOutSine, length > 0 ? shown.shownSeconds() / length : 1);
    if (auto* rect = picture_->gameObject().GetComponent<RectTransform>())
        rect->anchoredPosition = kFlyoverFrom + (kFlyoverTo - kFlyoverFrom) * t;
    const float zoom = 1 + kFlyoverZoom * t;
    picture_->transform().SetLocalScale({zoom, zoom, 1});
}

void AdScreen::ShowBanner() {
    GameObject* banner = banner_.get();
    if (!banner) return;
    // The banner network's banner, or the display network's in its place.
    const bool up = AdNetworks::Banner().bannerVisible() || AdNetworks::Display().bannerVisible();
    if (banner->activeSelf() != up) banner->SetActive(up);
    if (!up) {
        bannerShownFor_ = -1;
        return;
    }
    if (bannerShownFor_ >= 0) bannerShownFor_ += Time::deltaTime();
    if (bannerShownFor_ >= 0 && bannerShownFor_ < kBannerSeconds) return;
    if (bannerShownFor_ >= 0) ++bannerAd_;
    bannerShownFor_ = 0;
    ShowHouseAd(HouseAds::At(bannerAd_), *bannerLine_, *bannerPicture_);
}

}  // namespace bc
