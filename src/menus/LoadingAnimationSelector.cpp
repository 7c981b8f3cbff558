/*
 * Keeps one of the tagged child objects active, the one at LoadedAnimationIndex, and checks this
 * every frame. Update and Finalize both call Collect first, because candidates_ holds plain
 * pointers that are good only while those children exist. Finalize makes the choice permanent by
 * destroying the others.
 */
#include "menus/LoadingAnimationSelector.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace bc {

void LoadingAnimationSelector::Collect() {
    candidates_.clear();  // keeps its capacity: no allocation in a steady frame
    for (const auto& child : gameObject().children())
        if (child->CompareTag(kTag) && !child->isDestroying()) candidates_.push_back(child.get());
    // Names are copied again only when the count or a name differs, which spares the string copies
    // in a steady frame.
    bool same = names.size() == candidates_.size();
    for (std::size_t i = 0; same && i < names.size(); ++i) same = names[i] == candidates_[i]->name;
    if (same) return;
    names.clear();
    for (const GameObject* c : candidates_) names.push_back(c->name);
}

void LoadingAnimationSelector::Update() {
    Collect();
    if (candidates_.empty()) return;
    int chosen = LoadedAnimationIndex;
    if (chosen < 0 || chosen >= GetLength()) {
        // An index of -1 becomes 0; with 3 animations, 7 becomes 2.
        chosen = chosen < 0 ? 0 : GetLength() - 1;
        if (warnedIndex_ != LoadedAnimationIndex)
            Log::Warning("Loading animation " + std::to_string(LoadedAnimationIndex) + " does not exist; showing " +
                         names[static_cast<std::size_t>(chosen)]);
        // Remembered so that the same bad index is not logged again every frame.
        warnedIndex_ = LoadedAnimationIndex;
    }
    for (int i = 0; i < GetLength(); ++i) candidates_[static_cast<std::size_t>(i)]->SetActive(i == chosen);
    if (GetLength() >= 2) Log::Error("Havent Finalized Loading Screen Animation Yet !!");
}

void LoadingAnimationSelector::Finalize() {
    Collect();
    if (candidates_.empty()) return;
    int chosen = LoadedAnimationIndex;
    if (chosen < 0 || chosen >= GetLength()) chosen = chosen < 0 ? 0 : GetLength() - 1;
    for (int i = 0; i < GetLength(); ++i)
        if (i != chosen) GameObject::Destroy(*candidates_[static_cast<std::size_t>(i)]);
    // The kept object is now the sole candidate, so an old index such as 2 would be out of range.
    LoadedAnimationIndex = 0;
    warnedIndex_ = -1;
}

}  // namespace bc
