#include "scenes/GameplayGhost.h"

#include "ghosts/GhostRacer.h"
#include "ghosts/GhostRecorder.h"
#include "levelplay/GameplayController.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"

namespace bc::scenes {

void BuildGameplayGhost(Scene& scene, GameplayController& gp) {
    GameObject& ghost = scene.CreateObject("Ghost");
    ghost.AddComponent<GhostRecorder>().gameplay = &gp;
    auto& racer = ghost.AddComponent<GhostRacer>();
    racer.gameplay = &gp;
    if (GameObject* hud = gp.GameplayUI.get()) {
        // Under the clock, the hurry warning and the reset hint, where the
        // eye already goes for time.
        Text& split = Label(*hud, "GhostSplit", "", {0.5f, 1}, {0, -236}, 40);
        split.fontStyle = FontStyle::Bold;
        racer.splitText = &split;
    }
}

}  // namespace bc::scenes
