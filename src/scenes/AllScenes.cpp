#include "scenes/AllScenes.h"

#include "scenes/BalanceTestScene.h"

namespace bc::scenes {

void RegisterAll() { RegisterBalanceTestScene(); }

const char* FirstScene() { return "BalanceTest"; }

}  // namespace bc::scenes
