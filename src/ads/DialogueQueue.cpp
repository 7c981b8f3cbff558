/*
 * Keeps one shared queue in `current` through which dialogues and held-back ads take turns on
 * screen. Request and AdMayShow put entries in `waiting_`, and Step takes them out by kind once
 * nothing is showing and no hold stands. What Step brought up stays in `shown_` with its kind and
 * close, which Shown, Asked and CloseShown read. ReportLevel feeds the level's state to the rating
 * requests, which are refused, delayed or dropped by it.
 */
#include "ads/DialogueQueue.h"

#include <algorithm>
#include <utility>

#include "platform/adsdk/AdNetworks.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace bc {
namespace {

Ref<DialogueQueue> current;

constexpr const char* kNoRating = "No rating request now: the level did not end well";

bool OnScreen(const GameObject* o) { return o && o->activeInHierarchy(); }

}  // namespace

// Makes the queue on demand, also when an earlier one has gone. The questions (Shown, Busy, Asked,
// CloseShown) read `current` directly, so asking never creates it.
DialogueQueue* DialogueQueue::Current() {
    if (DialogueQueue* q = current.get()) return q;
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    GameObject& object = engine->activeScene().CreateObject("Dialogues");
    engine->DontDestroyOnLoad(object);
    current = &object.AddComponent<DialogueQueue>();
    return current.get();
}

void DialogueQueue::Awake() {
    engine_ = Engine::TryCurrent();
    if (engine_) engine_->AddModule(*this);
}

void DialogueQueue::OnDestroy() {
    if (engine_) engine_->RemoveModule(*this);
}

DialogueQueue::Close DialogueQueue::CloseWith(const char* operation) {
    return [operation](GameObject& shown) { shown.SendMessage(operation); };
}

void DialogueQueue::Request(DialogueKind kind, GameObject& owner, Show show, Close close) {
    DialogueQueue* q = Current();
    if (!q) {
        show();
        return;
    }
    // A repeat is dropped together with its callbacks; the first request keeps its place.
    if (Asked(kind)) return;
    if (IsRating(kind) && (q->level_ == LevelState::Failed || q->level_ == LevelState::Abandoned)) {
        Log::Info(kNoRating);
        return;
    }
    q->waiting_.push_back({kind, &owner, std::move(show), std::move(close)});
}

bool DialogueQueue::AdMayShow(std::function<void()> run) {
    DialogueQueue* q = Current();
    // Waiting dialogues do not hold an ad back here; only a busy screen or a hold does.
    if (!q || (!q->ScreenBusy() && !q->Held())) return true;
    auto ad = std::find_if(q->waiting_.begin(), q->waiting_.end(),
                           [](const Entry& e) { return e.kind == DialogueKind::Ad; });
    Show show = [run = std::move(run)]() -> GameObject* {
        run();
        return nullptr;  // the ad's own overlay is on screen, if any
    };
    // One ad entry at most: if two ads ask while a dialogue is up, only the second one's `run` is
    // called later.
    if (ad != q->waiting_.end()) ad->show = std::move(show);
    else q->waiting_.push_back({DialogueKind::Ad, nullptr, std::move(show), nullptr});
    return false;
}

GameObject* DialogueQueue::Shown() {
    DialogueQueue* q = current.get();
    GameObject* shown = q ? q->shown_.get() : nullptr;
    return OnScreen(shown) ? shown : nullptr;
}

bool DialogueQueue::Busy() {
    const DialogueQueue* q = current.get();
    return q ? q->ScreenBusy() : AdNetworks::Showing() != nullptr;
}

bool DialogueQueue::Asked(DialogueKind kind) {
    const DialogueQueue* q = current.get();
    if (!q) return false;
    if (Shown() && q->shownKind_ == kind) return true;
    return std::any_of(q->waiting_.begin(), q->waiting_.end(), [kind](const Entry& e) { return e.kind == kind; });
}

bool DialogueQueue::CloseShown() {
    GameObject* shown = Shown();
    // Without a close the dialogue stays up and the caller gets false.
    if (!shown || !current->shownClose_) return false;
    current->shownClose_(*shown);
    return true;
}

void DialogueQueue::Hold(Component& holder) {
    if (DialogueQueue* q = Current()) q->holds_.emplace_back(&holder);
}

void DialogueQueue::Release(const Component& holder) {
    if (DialogueQueue* q = current.get())
        std::erase_if(q->holds_, [&holder](const Ref<Component>& h) { return h.get() == &holder; });
}

void DialogueQueue::ReportLevel(LevelState state) {
    DialogueQueue* q = Current();
    if (!q) return;
    // Leaving a finished or failed level does not change how it ended.
    if (state == LevelState::Abandoned && q->level_ != LevelState::Playing) return;
    // Completed followed by Abandoned stays Completed, so a waiting rating request survives
    // leaving the level.
    q->level_ = state;
    if (state == LevelState::Failed || state == LevelState::Abandoned) q->DropRatingRequests();
}

bool DialogueQueue::ScreenBusy() const { return AdNetworks::Showing() || OnScreen(shown_.get()); }

bool DialogueQueue::Held() {
    // A hold whose holder is gone or hidden is erased for good; showing the holder again does not
    // bring it back.
    std::erase_if(holds_, [](const Ref<Component>& h) { return !h || !OnScreen(&h->gameObject()); });
    return !holds_.empty();
}

void DialogueQueue::DropRatingRequests() {
    if (std::erase_if(waiting_, [](const Entry& e) { return IsRating(e.kind); }))
        Log::Info(kNoRating);
}

void DialogueQueue::Step() {
    // Loops because a show may leave the screen free, by returning null or running an ad without
    // an overlay; the next entry then gets its turn in the same step.
    while (!ScreenBusy()) {
        shown_.reset();
        if (Held()) return;
        // Ads have no owner by design, so the owner test must pass over them.
        std::erase_if(waiting_, [](const Entry& e) { return e.kind != DialogueKind::Ad && !e.owner; });
        // The first waiting one in the fixed order; a rating request waits
        // for the end of the level being played.
        auto next = waiting_.end();
        for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
            if (IsRating(it->kind) && level_ == LevelState::Playing) continue;
            // With Exit, DailyReward and Rating waiting during play, Rating is skipped and
            // DailyReward wins as the lower kind.
            if (next == waiting_.end() || it->kind < next->kind) next = it;
        }
        if (next == waiting_.end()) return;
        // The entry leaves the list before its show runs, since the show may make a request itself
        // and growing `waiting_` would invalidate `next`.
        Entry entry = std::move(*next);
        waiting_.erase(next);
        GameObject* shown = entry.show();
        if (shown) {
            shown_ = shown;
            shownKind_ = entry.kind;
            shownClose_ = std::move(entry.close);
        }
    }
}

}  // namespace bc
