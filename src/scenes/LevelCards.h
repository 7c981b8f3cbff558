#pragma once
// The level cards both level screens show: a rounded card with the level's
// number, the stars of its last completion and a lock overlay, plus a
// painted picture of each environment for the preview.
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture.h"
#include "scenes/LevelPages.h"

namespace bc::scenes {

// Card "Level<n+1>" for 0-based `level` under `parent`, with a
// LevelSelectionButton (its Lock shown: the screens unlock at start), a
// Button and LevelCardStars. Children: "Number", "Stars/Star1..3" (earned,
// over "Stars/Slot1..3"), "Lock".
GameObject& LevelCard(GameObject& parent, int level, Vector2 anchor, Vector2 position, Vector2 size);
// Where card `level` sits on its page of `columns` x `rows` cards, `gap`
// apart, centred on the cards' parent.
Vector2 LevelSlot(int level, int columns, int rows, Vector2 gap);
// Both level screens' page row under `parent`: "PrevPageButton" ("<"),
// "PageText" ("Page 1 / 2") and "NextPageButton" (">") in "PageRow", paging
// `pick`'s cards `perPage` at a time (a LevelPages on the row).
LevelPages& LevelPageRow(GameObject& parent, Vector2 anchor, Vector2 position, const LevelPick& pick, int perPage);
// Both level screens' frame around the picked card: a ring under `parent`,
// which must share the cards' frame of reference, following `pick`. With
// `themed`, it takes the interface theme's second colour (the menu, which
// publishes the theme); else the menus' accent.
void LevelPickRing(GameObject& parent, const LevelPick& pick, Vector2 cardSize, bool themed);
// A landscape in the colours of the level's environment (forest, snow,
// dirt, canyon).
std::shared_ptr<Texture> LevelPicture(int level);

}  // namespace bc::scenes
