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
    // Never chosen: the list starts on the quality the game runs at, so
    // opening the settings does not drop a fresh install to the lowest.
    d->value = PlayerPrefs::HasKey(StoredSettings::kQuality)
        ? StoredSettings::Quality(Levels(*d))
        : std::min(QualitySettings::GetQualityLevel(), Levels(*d) - 1);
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
