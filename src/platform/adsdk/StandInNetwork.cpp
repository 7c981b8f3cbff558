#include "platform/adsdk/StandInNetwork.h"

#include <utility>

namespace bc {

StandInNetwork::StandInNetwork(std::string name) : name_(std::move(name)) {}

void StandInNetwork::Configure(const NetworkBehaviour& behaviour, std::uint64_t seed) {
    behaviour_ = behaviour;
    random_.Seed(seed);
}

void StandInNetwork::Initialize(std::string_view identifier) {
    identifier_ = identifier;
    initialized_ = true;
}

void StandInNetwork::Load() {
    if (loading_ || ready_) return;
    loading_ = true;
    loadLeft_ = behaviour_.loadSeconds;
}

float StandInNetwork::secondsLeft() const {
    if (!showing_) return 0;
    const float left = behaviour_.showSeconds - shownFor_;
    return left > 0 ? left : 0;
}

bool StandInNetwork::Show() {
    if (!ready_ || showing_) return false;
    ready_ = false;
    showing_ = true;
    shownFor_ = 0;
    opened.Invoke();
    return true;
}

bool StandInNetwork::Close() {
    if (!canClose()) return false;
    End(shownFor_ >= behaviour_.showSeconds ? ShowResult::Finished : ShowResult::Skipped);
    return true;
}

void StandInNetwork::End(ShowResult result) {
    showing_ = false;
    shownFor_ = 0;
    closed.Invoke(result);
}

bool StandInNetwork::Draw(float rate) {
    const float r = random_.Value();
    return rate >= 1 || (rate > 0 && r < rate);
}

void StandInNetwork::LoadBanner() {
    if (bannerLoading_ || bannerLoaded_) return;
    bannerLoading_ = true;
    bannerLoadLeft_ = behaviour_.loadSeconds;
}

void StandInNetwork::ShowBanner() {
    bannerShown_ = true;
    if (!bannerLoaded_) LoadBanner();
}

void StandInNetwork::HideBanner() { bannerShown_ = false; }

void StandInNetwork::Tick(float seconds) {
    if (loading_) {
        loadLeft_ -= seconds;
        if (loadLeft_ <= 0) {
            loading_ = false;
            // Every answer draws once, so a seed replays the same fills.
            const bool fill = Draw(behaviour_.fillRate);
            if (fill && !behaviour_.failing) {
                ready_ = true;
                loaded.Invoke();
            } else {
                failedToLoad.Invoke();
            }
        }
    }
    if (bannerLoading_) {
        bannerLoadLeft_ -= seconds;
        if (bannerLoadLeft_ <= 0) {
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
    if (showing_) {
        shownFor_ += seconds;
        if (shownFor_ >= behaviour_.showSeconds) End(ShowResult::Finished);
    }
}

}  // namespace bc
