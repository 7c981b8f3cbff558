/*
 * Hooks one shared handler to the controls found on the object at start, then adds an audio source
 * of its own, which the handler plays through ProduceSound.
 */
#include "progress/ButtonClickSound.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace bc {

void ButtonClickSound::Start() {
    // The handler holds a Ref rather than a bare pointer, so a click that finds the component gone
    // does nothing.
    const Ref<ButtonClickSound> self(this);
    Action = [self] {
        if (ButtonClickSound* s = self.get()) s->ProduceSound();
    };
    if (Button* b = gameObject().GetComponent<Button>())
        b->onClick.AddListener(Action, "ButtonClickSound.ProduceSound");
    if (Dropdown* d = gameObject().GetComponent<Dropdown>())
        d->onValueChanged.AddListener([action = Action](int) { action(); }, "ButtonClickSound.ProduceSound");
    if (Slider* s = gameObject().GetComponent<Slider>())
        s->onValueChanged.AddListener([action = Action](float) { action(); }, "ButtonClickSound.ProduceSound");
    if (Toggle* t = gameObject().GetComponent<Toggle>())
        t->onValueChanged.AddListener([action = Action](bool) { action(); }, "ButtonClickSound.ProduceSound");
    AudioSource& audio = gameObject().AddComponent<AudioSource>();
    audio.clip = Clip;
    audio.spatialBlend = 0;
    audio.mixerGroup = Mixer;
    audio.volume = volume;
    audio.playOnAwake = false;
    Audio = &audio;
}

void ButtonClickSound::ProduceSound() {
    // Audio is empty until Start has run, and a call before then is silent. Stopping first makes
    // quick clicks restart the clip.
    if (AudioSource* a = Audio.get()) {
        a->Stop();
        a->Play();
    }
}

}  // namespace bc
