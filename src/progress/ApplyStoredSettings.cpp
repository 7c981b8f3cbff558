/*
 * Applies every stored setting as soon as its component awakes.
 */
#include "progress/ApplyStoredSettings.h"

#include "progress/StoredSettings.h"

namespace bc {

void ApplyStoredSettings::Awake() { StoredSettings::ApplyAll(); }

}  // namespace bc
