#include "scenes/GameplayGhost.h"

#include "ghosts/GhostRacer.h"
#include "ghosts/GhostRecorder.h"
#include "levelplay/GameplayController.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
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
        // eye already goes for time; on dark glass like the other read-outs,
        // so it reads over a gate's banner.
        GameObject& panel = hud->CreateChild("GhostSplit");
        Place(panel, {0.5f, 1}, {0, -236}, {200, 60});
        panel.AddComponent<Image>().color = Color{0, 0, 0, 0.45f};
        Text& split = Caption(panel, "", 40);
        split.fontStyle = FontStyle::Bold;
        racer.splitPanel = &panel;
        racer.splitText = &split;
    }
}

}  // namespace bc::scenes
