#pragma once

namespace bc::scenes {

// "AdsTestScene": the advertising layer's test screen: one button per
// moment and per network, a read-out of the layer, and a way back.
void RegisterAdsTestScene();

}  // namespace bc::scenes
