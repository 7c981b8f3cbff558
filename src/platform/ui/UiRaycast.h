#pragma once
// Which UI element is under a screen point: the topmost canvas first, and in
// a canvas later siblings over earlier ones, children over parents. Inactive
// objects, graphics without raycastTarget, alpha-thresholded transparent
// pixels and subtrees under a non-blocking CanvasGroup are passed through.
#include <span>

#include "platform/math/Vector2.h"

namespace bc {

class Canvas;
class GameObject;
class Graphic;
class PointerHandler;

struct UiHit {
    Graphic* graphic = nullptr;
    GameObject* object = nullptr;  // the graphic's object
    PointerHandler* handler = nullptr;  // nearest handler at or above it
    GameObject* handlerObject = nullptr;
    explicit operator bool() const { return graphic != nullptr; }
};

// Over the given canvases, listed in draw order (bottom first).
UiHit RaycastUi(std::span<Canvas* const> canvasesInDrawOrder, Vector2 screenPoint);
// Over every enabled canvas.
UiHit RaycastUi(Vector2 screenPoint);

}  // namespace bc
