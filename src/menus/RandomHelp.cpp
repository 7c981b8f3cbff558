#include "menus/RandomHelp.h"

#include "menus/TipRound.h"
#include "platform/core/GameObject.h"

namespace bc {

void RandomHelp::Start() {
    Checked.assign(texts.size(), false);
    // A single tip only pulses out and in again (the draw never waits for
    // another), unless told to stand still; no tips, nothing to animate.
    if (!texts.empty() && !(DontAnimateIfSingleObject && texts.size() == 1))
        InvokeRepeating("ChangeText", DelayPerText, DelayPerText);
    Display = gameObject().GetComponent<Text>();
    Fade = gameObject().GetComponent<HDK_UIFade>();
    if (Text* t = Display.get()) {
        // Room for the longest tip up front, so changing tips later allocates nothing.
        std::size_t longest = 0;
        for (const std::string& s : texts) longest = s.size() > longest ? s.size() : longest;
        t->text.reserve(longest);
    }
    HelpIndex = -1;
    SetText();
}

bool RandomHelp::AllDone() const { return TipRound::AllDone(Checked, FreeBit); }

int RandomHelp::GetRandomIndex() { return TipRound::GetRandomIndex(Checked, FreeBit, HelpIndex); }

void RandomHelp::ChangeText() {
    if (HDK_UIFade* f = Fade.get()) f->FadeOut();
    Invoke("FadeTextIn", kFadeInAfter);
}

void RandomHelp::FadeTextIn() {
    if (HDK_UIFade* f = Fade.get()) f->FadeIn();
    SetText();
}

void RandomHelp::SetText() {
    const int r = GetRandomIndex();
    HelpIndex = r;
    Text* t = Display.get();
    if (r < 0) {
        if (t) t->text.clear();  // no tips: show nothing
        return;
    }
    if (t) t->text = texts[static_cast<std::size_t>(r)];
    TipRound::MarkUsed(Checked, FreeBit, r);
}

}  // namespace bc
