#pragma once
// The device's back key in the gameplay scene: closes the dialogue on
// screen (where it can be closed), or opens the exit dialogue when none is
// up. Also reports the scene's start to the
// advertising layer.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace bc {

class GamePlaySceneBackHandler : public Component {
public:
    Template ExitDialogue;
    Ref<GameObject> ExitDialogueInstance;  // the dialogue on screen, if any

    void Start() override;
    void Update() override;
};

}  // namespace bc
