#include "scenes/LoadingAnimations.h"

#include "menus/FadeInOut.h"
#include "menus/LoadingAnimationSelector.h"
#include "menus/ScaleUpDown.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "scenes/HudSprites.h"
#include "scenes/MenuSprites.h"
#include "scenes/MenuUi.h"
#include "scenes/UiBuild.h"

namespace bc::scenes {
namespace {
constexpr float kSize = 84;  // reference pixels

GameObject& Candidate(GameObject& holder, const char* name) {
    GameObject& o = holder.CreateChild(name);
    o.SetTag(LoadingAnimationSelector::kTag);
    o.AddComponent<RectTransform>().Stretch();
    o.SetActive(false);  // the selector shows the one it keeps
    return o;
}

// A tyre that beats like a heart while the level loads.
void Tyre(GameObject& holder) {
    GameObject& tyre = Candidate(holder, "Tyre");
    Image& ring = tyre.AddComponent<Image>();
    ring.sprite = RingSprite(96, 96, 48, 18);
    ring.color = Color{0.12f, 0.12f, 0.13f, 0.95f};
    ring.raycastTarget = false;
    GameObject& hub = tyre.CreateChild("Hub");
    Place(hub, kCentre, {0, 0}, {kSize * 0.42f, kSize * 0.42f});
    Image& rim = hub.AddComponent<Image>();
    rim.sprite = RoundedSprite(40, 40, 20);
    rim.color = MenuColours::kAccent;
    rim.raycastTarget = false;
    auto& beat = tyre.AddComponent<ScaleUpDown>();
    beat.length = 0.18f;
    beat.scalingSpeed = 0.36f;  // half a second out, half a second back
}

// The coin a finished level pays, swelling and settling.
void Coin(GameObject& holder) {
    GameObject& coin = Candidate(holder, "Coin");
    Image& face = coin.AddComponent<Image>();
    face.sprite = CoinSprite(96);
    face.raycastTarget = false;
    auto& beat = coin.AddComponent<ScaleUpDown>();
    beat.length = 0.12f;
    beat.scalingSpeed = 0.2f;
}

// Three lamps that light and dim one after another.
void Dots(GameObject& holder) {
    GameObject& dots = Candidate(holder, "Dots");
    for (int i = 0; i < 3; ++i) {
        GameObject& dot = dots.CreateChild(i == 0 ? "Dot1" : i == 1 ? "Dot2" : "Dot3");
        Place(dot, kCentre, {(float(i) - 1) * kSize * 0.38f, 0}, {kSize * 0.26f, kSize * 0.26f});
        Image& lamp = dot.AddComponent<Image>();
        lamp.sprite = RoundedSprite(32, 32, 16);
        lamp.color = MenuColours::kAccent;
        lamp.raycastTarget = false;
        // Each starts a third of the way further on, so the light runs along.
        dot.AddComponent<CanvasGroup>().alpha = 1 - float(i) / 3;
        dot.AddComponent<FadeInOut>().TimeScale = 1.6f;
    }
}
}  // namespace

GameObject& LoadingAnimations(GameObject& screen, int chosen) {
    GameObject& holder = screen.CreateChild("Animation");
    Place(holder, {1, 0}, {-110, 110}, {kSize, kSize});
    Tyre(holder);
    Coin(holder);
    Dots(holder);
    auto& selector = holder.AddComponent<LoadingAnimationSelector>();
    selector.LoadedAnimationIndex = chosen;
    // The screen ships with its one animation: the others go at once, so it
    // never reports an unfinished screen.
    selector.Finalize();
    return holder;
}

}  // namespace bc::scenes
