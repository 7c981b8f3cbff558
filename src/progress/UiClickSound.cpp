/*
 * Routes the shared Button::anyPressed hook to one click source kept across scene changes.
 * MarkPlayed copies the Button::presses counter and Click stays silent while the two match, so a
 * mark made at count 5 no longer silences at count 6.
 */
#include "progress/UiClickSound.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "progress/ButtonClickSound.h"

namespace bc {

void UiClickSound::EnsureExists(std::shared_ptr<AudioClip> clip, float volume) {
    Engine* engine = Engine::TryCurrent();
    if (!engine || engine->FindObjectOfType<UiClickSound>(true)) return;
    GameObject& object = engine->activeScene().CreateObject("UiClickSound");
    object.SetActive(false);  // wakes with its clip set
    auto& click = object.AddComponent<UiClickSound>();
    click.clip = std::move(clip);
    click.volume = volume;
    engine->DontDestroyOnLoad(object);
    object.SetActive(true);
}

void UiClickSound::MarkPlayed() { markedPress_ = Button::presses; }

// Copies clip and volume once, so both must be set before the object wakes.
void UiClickSound::Awake() {
    AudioSource& source = gameObject().AddComponent<AudioSource>();
    source.clip = clip;
    source.volume = volume;
    source.mixerGroup = "UI";
    source.spatialBlend = 0;
    audio = &source;
}

void UiClickSound::OnEnable() {
    // The hook holds a Ref, checked at the press, because a bare pointer could outlive this
    // component.
    const Ref<UiClickSound> self(this);
    Button::anyPressed = [self](Button& pressed) {
        if (UiClickSound* s = self.get()) s->Click(pressed);
    };
}

void UiClickSound::OnDisable() { Button::anyPressed = nullptr; }

void UiClickSound::Click(Button& pressed) {
    if (markedPress_ == Button::presses || pressed.gameObject().GetComponent<ButtonClickSound>()) return;
    if (AudioSource* s = audio.get()) s->Play();
}

}  // namespace bc
