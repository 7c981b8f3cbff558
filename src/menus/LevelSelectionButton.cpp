/*
 * Keeps no lock flag of its own, so a card without an overlay counts as unlocked.
 */
#include "menus/LevelSelectionButton.h"

namespace bc {

void LevelSelectionButton::UnlockButton() {
    if (GameObject* lock = Lock.get()) lock->SetActive(false);
}

void LevelSelectionButton::LockButton() {
    if (GameObject* lock = Lock.get()) lock->SetActive(true);
}

bool LevelSelectionButton::locked() const {
    const GameObject* lock = Lock.get();
    // Reads the overlay's own switch, so a hidden panel does not make its cards look unlocked.
    return lock && lock->activeSelf();
}

}  // namespace bc
