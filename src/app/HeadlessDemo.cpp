#include "app/HeadlessDemo.h"

#include <ostream>

#include "app/GameRuntime.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/AllScenes.h"

namespace bc {

int RunHeadlessDemo(GameRuntime& runtime, std::ostream& out) {
    Engine& engine = runtime.engine();
    if (!engine.LoadScene(scenes::FirstScene())) return 1;
    const float dt = runtime.options().frameDt;
    for (int i = 0; i < 120; ++i) runtime.Frame(dt);
    out << "backcountry headless demo: scene " << engine.activeScene().name() << ", coins "
        << PlayerPrefs::GetInt("TotalCoins") << ", diamonds " << PlayerPrefs::GetInt("TotalDiamonds") << '\n';
    return 0;
}

}  // namespace bc
