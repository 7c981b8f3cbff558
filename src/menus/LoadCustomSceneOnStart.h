#pragma once
// The loading scene's start-up: loads the scene the last scene change asked
// for ("QORNSceneToLoadName") through the animated loader.
#include "menus/ASyncSceneLoader.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bc {

class LoadCustomSceneOnStart : public Component {
public:
    Ref<ASyncSceneLoader> Loader;

    void Start() override;
};

}  // namespace bc
