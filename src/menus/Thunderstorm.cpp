/*
 * Plays the referenced source when called; without one, nothing happens.
 */
#include "menus/Thunderstorm.h"

namespace bc {

void Thunderstorm::ThunderStorm() {
    if (AudioSource* s = thunder.get()) s->Play();
}

}  // namespace bc
