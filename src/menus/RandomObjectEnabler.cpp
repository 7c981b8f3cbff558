/*
 * Shows one object at a time, drawn through TipRound. A repeating ChangeObject fades out and
 * schedules FadeObjectIn, which fades in and calls SetObject to swap the objects. Checked, FreeBit
 * and LastObjectIndex carry the round from one draw to the next.
 */
#include "menus/RandomObjectEnabler.h"

#include "menus/TipRound.h"

namespace bc {

namespace {
void Show(const std::vector<Ref<GameObject>>& objects, int index, bool shown) {
    // Lets SetObject pass the initial -1, when there is no earlier object to hide.
    if (index < 0 || index >= static_cast<int>(objects.size())) return;
    if (GameObject* o = objects[static_cast<std::size_t>(index)].get()) o->SetActive(shown);
}
}  // namespace

void RandomObjectEnabler::Start() {
    Checked.assign(Objects.size(), false);
    for (const Ref<GameObject>& o : Objects)
        if (GameObject* object = o.get()) object->SetActive(false);
    // With the default 5 seconds, fade-outs start at 5 and 10, and swaps follow at 6.5 and 11.5.
    if (!Objects.empty() && !(DontAnimateIfSingleObject && Objects.size() == 1))
        InvokeRepeating("ChangeObject", DelayPerObject, DelayPerObject);
    Fade = gameObject().GetComponent<HDK_UIFade>();
    LastObjectIndex = -1;
    SetObject();
}

bool RandomObjectEnabler::AllDone() const { return TipRound::AllDone(Checked, FreeBit); }

int RandomObjectEnabler::GetRandomIndex() { return TipRound::GetRandomIndex(Checked, FreeBit, LastObjectIndex); }

void RandomObjectEnabler::ChangeObject() {
    if (HDK_UIFade* f = Fade.get()) f->FadeOut();
    Invoke("FadeObjectIn", kFadeInAfter);
}

void RandomObjectEnabler::FadeObjectIn() {
    if (HDK_UIFade* f = Fade.get()) f->FadeIn();
    SetObject();
}

void RandomObjectEnabler::SetObject() {
    Show(Objects, LastObjectIndex, false);
    // Drawn before LastObjectIndex changes, so the draw still knows the previous object.
    const int r = GetRandomIndex();
    LastObjectIndex = r;
    if (r < 0) return;
    Show(Objects, r, true);
    TipRound::MarkUsed(Checked, FreeBit, r);
}

}  // namespace bc
