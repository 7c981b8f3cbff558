#pragma once
// The cross-promotion icon: it cycles through the online settings' icons,
// downloading each picture and showing it for `DelayPerAd` seconds of game
// time; a tap opens the store page of the icon on screen. Hidden until the
// first picture arrives; a picture that fails to download or decode is
// skipped (the previous one stays).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace bc {

class IconAdHandler : public Component {
public:
    // Pictures larger than these are refused.
    static constexpr std::size_t kMaxPictureBytes = 512 * 1024;
    static constexpr int kMaxPicturePixels = 512 * 512;

    Ref<Image> icon;
    int currentindex = 0;
    float DelayPerAd = 5.0f;
    int currentshowingiconindex = -1;

    void Start() override;
    Coroutine ChangeIcon();
    void IconAdDidPressed();
    // The address of the icon on screen, or empty.
    std::string ShownIconURL() const;
};

// Places the icon at the scene's "IconAdPosition" marker, if it has one.
class IconAdPosition : public Component {
public:
    void Start() override;
};

}  // namespace bc
