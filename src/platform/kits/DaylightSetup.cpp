/*
 * Enabled set-ups sit in a shared registry, from which current() takes the front one, or null when
 * it is empty.
 */
#include "platform/kits/DaylightSetup.h"

#include "platform/core/Registry.h"

namespace bc {

const DaylightSetup* DaylightSetup::current() {
    const auto& all = Registry<DaylightSetup>::all();
    return all.empty() ? nullptr : all.front();
}

void DaylightSetup::OnEnable() { Registry<DaylightSetup>::Add(this); }
void DaylightSetup::OnDisable() { Registry<DaylightSetup>::Remove(this); }

}  // namespace bc
