#pragma once
// One dialogue at a time. Every dialogue of the framework and the menus (the
// notices, the daily reward, the rating requests, the exit dialogues, the
// card gift) asks the queue for its turn instead of copying itself over the
// scene, and full-screen ads wait for theirs here too. A dialogue comes up
// once the one on screen has gone, the waiting ones in the order of
// `DialogueKind`, and none while a hold is on (the result card revealing its
// stars). The dialogue on screen is the head: the back key acts on it alone.
//
// The queue is a component on an object of the persistent scene, made on
// first use, so what it remembers (how the last level ended) outlives the
// scenes; it steps at the end of each frame, so a dialogue asked for in a
// frame is drawn from the next one. Without a running engine a request
// shows at once.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

// In the order in which waiting dialogues come up.
enum class DialogueKind { Ad, Information, Privacy, Update, DailyReward, CardGift, Exit, Rating, RateUs };

// How the level last played stands, for the rating requests.
enum class LevelState { None, Playing, Completed, Failed, Abandoned };

class DialogueQueue : public Component, public EngineModule {
public:
    // Puts the dialogue on screen and hands back its object (empty when it
    // could not); the dialogue is done once that object is gone or hidden.
    using Show = std::function<GameObject*()>;
    // Closes the dialogue on screen as its close or no button does.
    using Close = std::function<void(GameObject& shown)>;
    // The close that runs the dialogue's own operation of that name.
    static Close CloseWith(const char* operation);

    // Asks for a turn. `owner` is the object that asks: a request whose
    // owner has gone before its turn is dropped. Without a `close` the back
    // key leaves the dialogue up. One request of a kind at a time.
    static void Request(DialogueKind kind, GameObject& owner, Show show, Close close);
    // A full-screen ad may go on screen now; else `run` is kept (the latest
    // one only) and runs when the ads' turn comes.
    static bool AdMayShow(std::function<void()> run);

    // The dialogue on screen, if any (not a full-screen ad).
    static GameObject* Shown();
    // A dialogue or a full-screen ad is on screen.
    static bool Busy();
    // A dialogue of this kind waits or is on screen.
    static bool Asked(DialogueKind kind);
    // The back key: closes the dialogue on screen where it has a close;
    // true when it did.
    static bool CloseShown();

    // Nothing new comes up while `holder` holds (until it releases, goes or
    // is hidden).
    static void Hold(Component& holder);
    static void Release(const Component& holder);

    // The gameplay screens report how a level goes (Playing at its start).
    // while a level is played and is dropped when it fails or is left.
    static void ReportLevel(LevelState state);

    void Awake() override;
    void OnDestroy() override;
    // At the end of each frame, once the dialogues closed in it are gone.
    void EndFrame() override { Step(); }
    // Brings the next waiting dialogue up when the screen is free.
    void Step();

private:
    struct Entry {
        DialogueKind kind;
        Ref<GameObject> owner;  // empty for ads
        Show show;
        Close close;
    };
    static DialogueQueue* Current();
    static bool IsRating(DialogueKind kind) { return kind == DialogueKind::Rating || kind == DialogueKind::RateUs; }
    bool ScreenBusy() const;
    bool Held();
    void DropRatingRequests();

    std::vector<Entry> waiting_;
    Ref<GameObject> shown_;
    DialogueKind shownKind_ = DialogueKind::Ad;
    Close shownClose_;
    std::vector<Ref<Component>> holds_;
    LevelState level_ = LevelState::None;
    Engine* engine_ = nullptr;
};

}  // namespace bc
