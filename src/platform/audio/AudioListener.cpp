/*
 * Enabled listeners keep themselves in a registry, and the lookup returns the first whose object
 * is also active, or null.
 */
#include "platform/audio/AudioListener.h"

#include "platform/core/Registry.h"

namespace bc {

AudioListener* AudioListener::active() {
    for (AudioListener* l : Registry<AudioListener>::all())
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}
void AudioListener::OnEnable() { Registry<AudioListener>::Add(this); }
void AudioListener::OnDisable() { Registry<AudioListener>::Remove(this); }

}  // namespace bc
