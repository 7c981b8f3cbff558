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
#include <cstdint>
#include <string>
#include <string_view>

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
    bool isLoading() const { return loading_; }
    bool IsLoaded() const { return ready_; }
    bool Show();
    bool isShowing() const { return showing_; }
    float shownSeconds() const { return shownFor_; }
    float secondsLeft() const;
    bool canClose() const { return showing_ && shownFor_ >= behaviour_.closableAfter; }
    // False (and nothing happens) while the close button is not there yet.
    bool Close();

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
    void End(ShowResult result);
    bool Draw(float rate);

    std::string name_;
    std::string identifier_;
    NetworkBehaviour behaviour_;
    RandomSource random_;
    bool initialized_ = false;
    bool loading_ = false;
    float loadLeft_ = 0;
    bool ready_ = false;
    bool showing_ = false;
    float shownFor_ = 0;
    bool bannerLoading_ = false;
    float bannerLoadLeft_ = 0;
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;
};

}  // namespace bc
