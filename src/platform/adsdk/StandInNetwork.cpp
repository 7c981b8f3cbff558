/*
 * Plays out ad loads and shows on the time handed to Tick. Load only starts a countdown; Tick runs
 * it down and draws whether an ad came. Show uses up a ready ad and covers the game, and End,
 * reached from Tick, Close or Click, uncovers it and reports the result. The default unit and the
 * named placements share one screen, so one ad shows at a time.
 */
#include "platform/adsdk/StandInNetwork.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace bc {

StandInNetwork::StandInNetwork(std::string name) : name_(std::move(name)) {}

// Reseeding restarts the draws. A countdown already running keeps its old load time, while a shown
// ad follows the new show time at once.
void StandInNetwork::Configure(const NetworkBehaviour& behaviour, std::uint64_t seed) {
    behaviour_ = behaviour;
    random_.Seed(seed);
}

void StandInNetwork::Initialize(std::string_view identifier) {
    identifier_ = identifier;
    initialized_ = true;
}

StandInNetwork::Unit* StandInNetwork::Find(std::string_view placement) {
    if (placement.empty()) return &unit_;
    for (Unit& u : placements_)
        if (u.placement == placement) return &u;
    return nullptr;
}

const StandInNetwork::Unit* StandInNetwork::Find(std::string_view placement) const {
    return const_cast<StandInNetwork*>(this)->Find(placement);
}

void StandInNetwork::Load() { Load(std::string_view{}); }

void StandInNetwork::Load(std::string_view placement) {
    Unit* unit = Find(placement);
    if (!unit) {
        // Growing the vector may move its units, so a Unit pointer must not be kept past a Load.
        placements_.push_back(Unit{std::string(placement)});
        unit = &placements_.back();
    }
    // A repeated request neither restarts the countdown nor replaces a ready ad.
    if (unit->loading || unit->ready) return;
    unit->loading = true;
    unit->loadLeft = behaviour_.loadSeconds;
}

bool StandInNetwork::IsLoaded(std::string_view placement) const {
    const Unit* unit = Find(placement);
    return unit && unit->ready;
}

float StandInNetwork::secondsLeft() const {
    if (!showing_) return 0;
    const float left = behaviour_.showSeconds - shownFor_;
    return left > 0 ? left : 0;
}

namespace {
// A full-screen ad covers the game: nothing beneath takes input and game
// time stands still until it closes.
void CoverGame(bool on) {
    Input::SetBlocked(on);
    if (Engine* engine = Engine::TryCurrent()) engine->clock().covered = on;
}
}  // namespace

bool StandInNetwork::StartShow(Unit& unit) {
    if (!unit.ready || showing_) return false;
    unit.ready = false;
    showing_ = true;
    shownFor_ = 0;
    CoverGame(true);
    opened.Invoke();
    return true;
}

bool StandInNetwork::Show() { return StartShow(unit_); }

bool StandInNetwork::Show(std::string_view placement, std::function<void(ShowResult)> done) {
    Unit* unit = Find(placement);
    if (!unit || !StartShow(*unit)) return false;
    // Kept as an index, which stays right when a Load during the show grows the vector.
    shownPlacement_ = unit == &unit_ ? -1 : int(unit - placements_.data());
    showDone_ = std::move(done);
    return true;
}

bool StandInNetwork::Close() {
    if (!canClose()) return false;
    // With the default times, closing at 1 second is refused and at 3 seconds counts as Skipped.
    End(shownFor_ >= behaviour_.showSeconds ? ShowResult::Finished : ShowResult::Skipped);
    return true;
}

bool StandInNetwork::Click() {
    if (!showing_ || shownPlacement_ >= 0) return false;
    End(ShowResult::Skipped);
    return true;
}

void StandInNetwork::End(ShowResult result) {
    // The state is reset and the callback taken out before anyone is told, so a handler may start
    // another show at once without its callback being lost or overwritten.
    showing_ = false;
    shownFor_ = 0;
    CoverGame(false);
    const int placement = std::exchange(shownPlacement_, -1);
    auto done = std::move(showDone_);
    showDone_ = nullptr;
    if (placement >= 0) Load(placements_[std::size_t(placement)].placement);
    closed.Invoke(result);
    if (done) done(result);
}

bool StandInNetwork::Draw(float rate) {
    // Drawn even when the rate alone decides, so changing a rate does not shift later draws.
    const float r = random_.Value();
    return rate >= 1 || (rate > 0 && r < rate);
}

void StandInNetwork::LoadBanner() {
    if (bannerLoading_ || bannerLoaded_) return;
    bannerLoading_ = true;
    bannerLoadLeft_ = behaviour_.loadSeconds;
}

void StandInNetwork::ShowBanner() {
    // Remembered even before a banner is loaded: it then becomes visible when the load succeeds,
    // with no second call.
    bannerShown_ = true;
    if (!bannerLoaded_) LoadBanner();
}

void StandInNetwork::HideBanner() { bannerShown_ = false; }

bool StandInNetwork::Answer(Unit& unit, float seconds, float fillRate) {
    if (!unit.loading) return false;
    // A load of 1 second under ticks of 0.4 answers on the third. A load time of 0 still waits for
    // the next Tick, never answering inside Load.
    unit.loadLeft -= seconds;
    if (unit.loadLeft > 0) return false;
    unit.loading = false;
    // Every answer draws once, so a seed replays the same fills.
    const bool fill = Draw(fillRate);
    unit.ready = fill && !behaviour_.failing;
    return true;
}

void StandInNetwork::Tick(float seconds) {
    if (Answer(unit_, seconds, behaviour_.fillRate)) {
        if (unit_.ready) loaded.Invoke();
        else failedToLoad.Invoke();
    }
    // No event fires inside this loop, so no handler can add a placement and move the vector under
    // it.
    for (Unit& unit : placements_)
        if (Answer(unit, seconds, behaviour_.fillRate) && !unit.ready) {
            // Asked again at once; the answer comes a load time later.
            unit.loading = true;
            unit.loadLeft = behaviour_.loadSeconds;
        }
    if (bannerLoading_) {
        bannerLoadLeft_ -= seconds;
        if (bannerLoadLeft_ <= 0) {
            // Cleared before the events, so a bannerFailed handler can ask again straight away.
            bannerLoading_ = false;
            const bool fill = Draw(behaviour_.bannerFillRate);
            if (fill && !behaviour_.failing) {
                bannerLoaded_ = true;
                bannerLoadedEvent.Invoke();
            } else {
                bannerFailed.Invoke();
            }
        }
    }
    // Comes after the loads, so a placement that End reloads starts counting down on the next
    // tick.
    if (showing_) {
        shownFor_ += seconds;
        if (shownFor_ >= behaviour_.showSeconds) End(ShowResult::Finished);
    }
}

}  // namespace bc
