/*
 * Plays a pretend rewarded video by building a full-screen player in the active scene and
 * reporting how it ended. Show refuses when nothing is ready, otherwise it marks a video as
 * showing, builds the widgets and hands the callback to the player component. The player counts
 * time in Update, and finishing, closing and destruction all meet in End, which clears the showing
 * flag, starts the loading wait and reports once. The two globals are shared by all placements.
 */
#include "ads/StandInVideoNetwork.h"

#include <cstdio>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bc::StandInVideoNetwork {
namespace {

float gReadyAt = 0;  // game time from which the next video is loaded
bool gShowing = false;

// The player on screen: counts the video's time and reports how it ended.
class StandInVideoPlayer : public Component {
public:
    std::function<void(ShowResult)> done;
    Image* bar = nullptr;
    Text* remaining = nullptr;

    void Update() override {
        elapsed_ += Time::deltaTime();
        if (bar) bar->fillAmount = elapsed_ / kVideoSeconds;
        if (remaining) {
            // Rounds up to whole seconds: 0.1 seconds in, 4.9 remain, cut to 4 and shown as 5; at
            // 4.5 seconds the label reads 1.
            const int left = static_cast<int>(kVideoSeconds - elapsed_) + 1;
            // The text is rewritten only when the number changes; shown_ starts at -1, so the
            // first frame writes it.
            if (left != shown_) {
                shown_ = left;
                char buf[16];
                const int n = std::snprintf(buf, sizeof buf, "%d", left > 0 ? left : 0);
                remaining->text.assign(buf, static_cast<std::size_t>(n > 0 ? n : 0));
            }
        }
        if (elapsed_ >= kVideoSeconds) End(ShowResult::Finished, true);
    }
    void Close() { End(ShowResult::Skipped, true); }
    // The object is already going, so End is told not to destroy it again.
    void OnDestroy() override { End(ShowResult::Skipped, false); }  // the scene changed under the video

private:
    void End(ShowResult result, bool remove) {
        // The first ending wins. Destroying the object after a finished video leads to OnDestroy,
        // which would otherwise report Skipped as well.
        if (ended_) return;
        ended_ = true;
        gShowing = false;
        // Set before the callback runs, so a callback that asks for readiness gets the new state:
        // a video ending at game time 20 makes the next one ready at 23.
        gReadyAt = Time::time() + kLoadSeconds;
        if (remove) GameObject::Destroy(gameObject());
        if (done) {
            // Moved into a local first, so the function being called stays alive even if the
            // callback causes this player to be freed.
            auto report = std::move(done);
            report(result);
        }
    }
    float elapsed_ = 0;
    int shown_ = -1;
    bool ended_ = false;
};

// Where min and max are equal, size is the whole size; where they differ, it is added to the span
// between them, so {0, 0} to {1, 1} with size zero fills the parent.
RectTransform& Rect(GameObject& o, Vector2 min, Vector2 max, Vector2 pos, Vector2 size) {
    auto& r = o.AddComponent<RectTransform>();
    r.SetAnchors(min, max);
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    return r;
}

}  // namespace

// The placement is not looked at: one load state serves them all.
bool IsReady(std::string_view) { return !gShowing && Time::time() >= gReadyAt; }
bool showing() { return gShowing; }
void Reset() {
    gReadyAt = 0;
    gShowing = false;
}

void Show(std::string_view placement, std::function<void(ShowResult)> done) {
    Engine* engine = Engine::TryCurrent();
    // Refused before gShowing is set, so a failed call leaves a running video and its state
    // untouched. Having no engine also counts as a failure, as there is no scene to build in.
    if (!IsReady(placement) || !engine) {
        if (done) done(ShowResult::Failed);
        return;
    }
    gShowing = true;
    Scene& scene = engine->activeScene();
    Scene::BuildScope build(scene);
    GameObject& root = scene.CreateObject("RewardedVideoPlayer");
    root.AddComponent<Canvas>().sortingOrder = 100;
    Rect(root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    root.AddComponent<Image>().color = Color{0.03f, 0.03f, 0.05f, 1};  // takes every tap: the video has the screen
    auto& player = root.AddComponent<StandInVideoPlayer>();
    player.done = std::move(done);

    GameObject& title = root.CreateChild("Title");
    Rect(title, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {1000, 80});
    Text& titleText = title.AddComponent<Text>();
    titleText.text = "Rewarded video";
    titleText.fontSize = 52;
    titleText.alignment = TextAnchor::MiddleCenter;
    titleText.color = Color{1, 1, 1, 1};
    GameObject& left = root.CreateChild("Remaining");
    Rect(left, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {400, 60});
    Text& leftText = left.AddComponent<Text>();
    leftText.fontSize = 40;
    leftText.alignment = TextAnchor::MiddleCenter;
    leftText.color = Color{0.8f, 0.85f, 0.9f, 1};
    // The player keeps plain pointers to the label and the bar; both sit below the player's own
    // object in the tree.
    player.remaining = &leftText;
    GameObject& track = root.CreateChild("Track");
    // Anchored from 0.1 to 0.9 with no extra width, the track spans the middle four fifths of the
    // screen, and the fill inside it follows that size.
    Rect(track, {0.1f, 0}, {0.9f, 0}, {0, 60}, {0, 14});
    track.AddComponent<Image>().color = Color{0.25f, 0.25f, 0.3f, 1};
    GameObject& fill = track.CreateChild("Progress");
    Rect(fill, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Image& bar = fill.AddComponent<Image>();
    bar.color = Color{1.0f, 0.78f, 0.2f, 1};
    bar.type = ImageFill::Filled;
    bar.fillAmount = 0;
    player.bar = &bar;
    GameObject& close = root.CreateChild("CloseButton");
    Rect(close, {1, 1}, {1, 1}, {-60, -60}, {80, 80});
    close.AddComponent<Image>().color = Color{0.3f, 0.3f, 0.35f, 1};
    StandInVideoPlayer* p = &player;
    // The reference tells whether the player still exists, and the plain pointer gives access to
    // Close. The listener must test the first before using the second.
    Ref<Component> alive(p);
    close.AddComponent<Button>().onClick.AddListener([alive, p] {
        if (alive.get()) p->Close();
    });
    GameObject& x = close.CreateChild("Text");
    Rect(x, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Text& xText = x.AddComponent<Text>();
    xText.text = "X";
    xText.fontSize = 40;
    xText.alignment = TextAnchor::MiddleCenter;
    xText.color = Color{1, 1, 1, 1};
    Log::Info("Showing the rewarded video of placement \"" + std::string(placement) + "\"");
}

}  // namespace bc::StandInVideoNetwork
