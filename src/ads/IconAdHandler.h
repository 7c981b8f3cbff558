#pragma once
// The cross-promotion icon: it cycles through the online settings' icons,
// showing each picture for `DelayPerAd` seconds of game time (at least
// kMinDelayPerAd), fitted into the icon's place; a tap opens the store page
// of the picture on screen, even after a new icon list arrived. Hidden until
// the first picture arrives; a picture that fails to download or decode is
// skipped (the previous one stays). Pictures come from IconPictures, once
// per settings document.
#include <string>

#include "ads/IconAd.h"
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace bc {

class IconAdHandler : public Component {
public:
    // Each picture stays at least this long: a tiny delay would turn the
    // cycle into a redraw (and once a fetch) every frame.
    static constexpr float kMinDelayPerAd = 1.0f;

    Ref<Image> icon;
    int currentindex = 0;
    float DelayPerAd = 5.0f;
    int currentshowingiconindex = -1;

    void Start() override;
    Coroutine ChangeIcon();
    void IconAdDidPressed();
    // The address of the picture on screen, or empty.
    const std::string& ShownIconURL() const { return shown_.IconURL; }

private:
    // Sizes the icon to `picture`, as large as its place allows.
    void Fit(const Texture& picture);

    IconAd shown_;  // the icon whose picture is on screen: picture and link together
    Vector2 place_{0, 0};
};

// Places the icon at the scene's "IconAdPosition" marker, if it has one.
class IconAdPosition : public Component {
public:
    void Start() override;
};

}  // namespace bc
