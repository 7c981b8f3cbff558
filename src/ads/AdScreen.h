#pragma once
// What the advertising networks put on the screen, and their heartbeat.
// One per run, in the persistent scene: each frame it moves the downloads
// and the networks on (real time: a network's clock does not slow with the
// game), appends the frame's analytics at the end of the frame, and shows
// the full-screen ad on show and the banner strip.
//
// What is shown is the game's own house ads (HouseAds), never a network's
// name. The full-screen ad is the object "AdOverlay": a canvas above every
// other one whose panel takes every tap, with the ad's picture and headline,
// "OfferButton" (the ad's offer, not on a rewarded video), a countdown and,
// once the network allows it, "CloseButton". While it is up the game beneath
// reads no input (Input::blocked). The banner is "AdBanner": a strip at the
// bottom centre, where no menu screen puts a title or a button, tagged "Ad",
// its house ad turning every kBannerSeconds of game time.
//
// A rewarded video plays as a flyover: its course's picture fills the
// overlay and is slowly panned and zoomed across it over the video's length.
// Game time stands still under a full-screen ad, so the flyover follows the
// video's own clock, the one its countdown reads.
#include <array>
#include <cstddef>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bc {

class GameObject;
struct HouseAd;
class Image;
class StandInNetwork;
class Text;

class AdScreen : public Component {
public:
    // Above every canvas of the game's scenes and dialogues.
    static constexpr int kOverlayOrder = 1000;
    static constexpr float kBannerSeconds = 8.0f;

    // Makes the one AdScreen of the running engine if there is none.
    static void EnsureExists();
    // Closes the full-screen ad on show, as its close button does; false
    // when none is shown or it cannot be closed yet.
    static bool CloseShownAd();

    void Update() override;
    void LateUpdate() override;

private:
    void BuildOverlay();
    void BuildBanner();
    // Shows, fills or hides the overlay for the ad on show now.
    void ShowOverlay();
    // Shows or hides the banner strip, turning its house ad.
    void ShowBanner();
    static void TakeOffer();
    // Lays the picture out as a still card or as a video's flyover frame.
    void LayOutPicture(bool flyover);
    // Moves the flyover to where the video has got to.
    void MoveFlyover(const StandInNetwork& shown);

    Ref<GameObject> overlay_;
    Ref<GameObject> closeButton_;
    Ref<GameObject> offerButton_;
    Text* title_ = nullptr;
    Text* countdown_ = nullptr;
    Text* offer_ = nullptr;
    Image* picture_ = nullptr;
    int shownSeconds_ = -1;
    bool flyover_ = false;
    std::array<char, 64> line_{};

    Ref<GameObject> banner_;
    Text* bannerLine_ = nullptr;
    Image* bannerPicture_ = nullptr;
    std::size_t bannerAd_ = 0;
    float bannerShownFor_ = -1;  // game seconds of the banner's house ad; -1 while hidden

    static inline std::size_t nextAd_ = 0;  // the house ad the next full-screen ad shows
    static inline const HouseAd* shownAd_ = nullptr;
};

}  // namespace bc
