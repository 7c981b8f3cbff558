#include "progress/QualitySettingsDropDown.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/QualitySettings.h"
#include "progress/StoredSettings.h"

namespace bc {
namespace {
// Levels the drop-down can offer: its entries, as far as the renderer has levels.
int Levels(const Dropdown& d) {
    const int renderer = static_cast<int>(QualitySettings::names().size());
    return d.options.empty() ? renderer : std::min(renderer, static_cast<int>(d.options.size()));
}
}  // namespace

void QualitySettingsDropDown::Start() {
    Quality = gameObject().GetComponent<Dropdown>();
    SetInitialValue();
}

void QualitySettingsDropDown::SetInitialValue() {
    Dropdown* d = Quality.get();
    if (!d) return;
    d->value = StoredSettings::Quality(Levels(*d));
    SetValue();
}

void QualitySettingsDropDown::SetValue() {
    const Dropdown* d = Quality.get();
    if (!d) return;
    PlayerPrefs::SetInt(StoredSettings::kQuality, d->value);
    QualitySettings::SetQualityLevel(d->value);
}

void QualitySettingsDropDown::ResetToDefault() {
    Dropdown* d = Quality.get();
    if (!d) return;
    d->value = kDefaultLevel;
    SetValue();
}

}  // namespace bc
