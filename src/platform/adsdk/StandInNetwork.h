#pragma once
// An advertising network that runs inside the game: it answers load
// requests after its load time with an ad or a failure, shows a full-screen
// ad for a while, and keeps a banner. It reaches no server; what it does is
// set by its `NetworkBehaviour`. One object per role (see AdNetworks.h).
//
// The operations follow the order a caller uses them:
//   Initialize(id)   keeps the account identifier (never logged or shown)
//   Load()           asks for an ad; `loaded` or `failedToLoad` fires later
//   IsLoaded()       an ad is ready to show now
//   Show()           shows the ready ad full-screen; false when none is
//   Close()          the player closes it (only once `canClose()`), or it
//                    closes by itself after its show time; `closed` fires
//                    with how it ended (a rewarded video pays on Finished)
// A banner has its own unit: LoadBanner, ShowBanner, HideBanner and the
// `bannerFailed` event.
//
// A named placement (the video network's rewarded "rewardedVideo") is an
// ad unit of its own beside the default one: Load, IsLoaded and Show take
// its name, and Show a completion callback that hears how that show ended.
// As a video SDK does, a named placement keeps itself loaded: it asks
// again after a failed answer and after each show.
//
// While any network's full-screen ad is on screen the game beneath reads no
// input (Input::SetBlocked); only the ad's own close button works.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/adsdk/NetworkBehaviour.h"
#include "platform/adsdk/ShowResult.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"

namespace bc {

class StandInNetwork {
public:
    explicit StandInNetwork(std::string name);

    const std::string& name() const { return name_; }
    void Configure(const NetworkBehaviour& behaviour, std::uint64_t seed);

    void Initialize(std::string_view identifier);
    bool initialized() const { return initialized_; }
    bool hasIdentifier() const { return !identifier_.empty(); }
    // For the secrets check only: the identifier must reach no log line.
    const std::string& identifierForChecks() const { return identifier_; }

    void Load();
    bool isLoading() const { return unit_.loading; }
    bool IsLoaded() const { return unit_.ready; }
    bool Show();

    // A named placement; an empty name is the default unit above.
    void Load(std::string_view placement);
    bool IsLoaded(std::string_view placement) const;
    // Shows the placement's ad; `done` hears how it ended. False (and `done`
    // is not called) when it has nothing ready or another ad is on screen.
    bool Show(std::string_view placement, std::function<void(ShowResult)> done);
    bool isShowing() const { return showing_; }
    float shownSeconds() const { return shownFor_; }
    float secondsLeft() const;
    bool canClose() const { return showing_ && shownFor_ >= behaviour_.closableAfter; }
    // False (and nothing happens) while the close button is not there yet.
    bool Close();
    // The player took the ad's offer: it ends at once, as one closed early.
    // Not for a placement's video (its reward is for watching it out).
    bool Click();
    bool showingPlacement() const { return showing_ && shownPlacement_ >= 0; }

    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    bool bannerLoaded() const { return bannerLoaded_; }
    // Shown and loaded: a strip is on screen.
    bool bannerVisible() const { return bannerShown_ && bannerLoaded_; }
    bool bannerWanted() const { return bannerShown_; }

    // Advances loads and the shown ad by real seconds; events fire here.
    void Tick(float seconds);

    Event<> loaded;
    Event<> failedToLoad;
    Event<> opened;
    Event<ShowResult> closed;
    Event<> bannerFailed;
    Event<> bannerLoadedEvent;

private:
    struct Unit {
        std::string placement;  // empty: the default unit
        bool loading = false;
        float loadLeft = 0;
        bool ready = false;
    };
    void End(ShowResult result);
    bool Draw(float rate);
    Unit* Find(std::string_view placement);
    const Unit* Find(std::string_view placement) const;
    // Steps a load; true when it answered this tick (`ready` tells how).
    bool Answer(Unit& unit, float seconds, float fillRate);
    bool StartShow(Unit& unit);

    std::string name_;
    std::string identifier_;
    NetworkBehaviour behaviour_;
    RandomSource random_;
    bool initialized_ = false;
    Unit unit_;
    std::vector<Unit> placements_;
    std::function<void(ShowResult)> showDone_;  // the shown placement's callback
    int shownPlacement_ = -1;  // index in placements_; -1 the default unit
    bool showing_ = false;
    float shownFor_ = 0;
    bool bannerLoading_ = false;
    float bannerLoadLeft_ = 0;
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;
};

}  // namespace bc
