#pragma once
// One level card: its lock overlay is its lock state; picking it puts the
// level's picture into the preview.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace bc {

class LevelSelectionButton : public Component {
public:
    Ref<Image> LevelImage;  // the preview that shows the picked level
    std::shared_ptr<Texture> LevelSprite;  // this level's picture
    Ref<GameObject> Lock;  // shown = locked
    Ref<Text> t;  // the card's caption; no code reads it

    void UnlockButton();
    void LockButton();
    bool locked() const;
};

}  // namespace bc
