/*
 * Copies the clock's covered flag onto the sources' mute in LateUpdate, overwriting any earlier
 * mute.
 */
#include "progress/QuietUnderAds.h"

#include "platform/core/Engine.h"

namespace bc {

void QuietUnderAds::LateUpdate() {
    const bool covered = Engine::Current().clock().covered;
    for (Ref<AudioSource>& source : sources)
        if (AudioSource* s = source.get()) s->mute = covered;
}

}  // namespace bc
