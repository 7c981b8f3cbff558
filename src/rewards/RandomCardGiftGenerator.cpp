/*
 * Pays a random gift from one tier and moves the card screen from picking to done. A pick names
 * its tier or goes through the selected level, which TierForLevel maps to one; both paths end in
 * GiveRandomGiftFromTier. There the tier draws and pays, the gift is kept in lastGift_ for others
 * to read, and the text and done button are shown. GiftMessage is a separate step that passes
 * Message on to the chosen object.
 */
#include "rewards/RandomCardGiftGenerator.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc {

void RandomCardGiftGenerator::Awake() {
    if (GameObject* done = DoneButton.get()) done->SetActive(false);
    if (GameObject* result = gameObject().scene().Find("RandomCardResult")) {
        // Replaces the reference only when the found object has a Text; otherwise one set
        // beforehand stays in use.
        if (auto* text = result->GetComponent<Text>()) CardResultShowText = text;
    }
}

int RandomCardGiftGenerator::TierForLevel(int level, int totalLevels, int tiers) {
    if (tiers <= 0) return 0;
    if (totalLevels <= 0) return 0;
    // Level 7 of 20 with 4 tiers gives 0.35 * 4 = 1.4, cut to tier 1; level 20 gives 4.0, held to
    // tier 3.
    const float share = static_cast<float>(level) / static_cast<float>(totalLevels) * static_cast<float>(tiers);
    // Held in the tier range before it is cut to a whole number, so a far
    // level cannot overflow the conversion.
    return static_cast<int>(std::clamp(share, 0.0f, static_cast<float>(tiers - 1)));
}

void RandomCardGiftGenerator::GiveRandomGiftFromTier(int t) {
    Log::Info("Tier " + std::to_string(t));
    std::string text = "No Gift";
    // Cleared first because GiveRandomGift fills it only when something is paid; otherwise an
    // earlier gift would still be reported.
    lastGift_ = {};
    if (Tiers.empty()) {
        Log::Warning("The card screen has no tiers; no gift is given");
    } else {
        if (t < 0 || t >= GetTotalTiersCount()) {
            Log::Warning("Card tier " + std::to_string(t) + " is not one of the " + std::to_string(Tiers.size()) +
                         " tiers; using the nearest");
            t = std::clamp(t, 0, GetTotalTiersCount() - 1);
        }
        text = Tiers[static_cast<std::size_t>(t)].GiveRandomGift(&lastGift_);
    }
    // Set even for "No Gift", so gave() tells that a pick was handled, not that it paid;
    // lastGift() then has amount 0.
    gave_ = true;
    if (Text* shown = CardResultShowText.get()) shown->text = text;
    if (HideButtonsOnGiftGive) {
        for (Ref<GameObject>& b : Buttons)
            if (GameObject* o = b.get()) o->SetActive(false);
    }
    Log::Info("Gift Message 1");
    if (GameObject* done = DoneButton.get()) done->SetActive(true);
}

void RandomCardGiftGenerator::GiveRandomGiftWithSelectedLevel() {
    const int level = PlayerPrefs::GetInt("SelectedLevel");
    const int total = PlayerPrefs::GetInt("TotalLevels");
    const int t = TierForLevel(level, total, GetTotalTiersCount());
    Log::Info("Selected Tier is " + std::to_string(level) + "  Tier " + std::to_string(total));
    GiveRandomGiftFromTier(t);
}

void RandomCardGiftGenerator::GiftMessage() {
    Log::Info("Gift Message 2");
    if (GameObject* target = ObjectToRecieveMessageAfterGiftRecieve.get()) target->SendMessage(Message);
}

}  // namespace bc
