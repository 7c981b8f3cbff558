#pragma once
// The ears of the scene (usually on the camera). `volume` is the master
// level 0..1; `pause` holds every source where it is.
#include "platform/core/Component.h"

namespace bc {

class AudioListener : public Component {
public:
    static inline float volume = 1;
    static inline bool pause = false;

    // The enabled listener, if any (3D sounds play flat without one).
    static AudioListener* active();
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bc
