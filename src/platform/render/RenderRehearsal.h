#pragma once
// A scene built but not yet live, drawn once where nobody sees it. The
// first frame of a scene otherwise pays for everything drawing it takes the
// first time (the driver compiling its shaders for each way they are drawn,
// pictures and meshes going up), and on a software renderer that is a long
// frame. Asked for while a screen that waits anyway is up, the next scene's
// first frame then costs what its later ones do. The window draws it in the
// frame it was asked for in, before that frame's own picture.
#include "platform/core/Scene.h"
#include "platform/render/RenderSettings.h"

namespace bc::RenderRehearsal {

struct Request {
    const Scene* scene = nullptr;
    RenderSettings::Values look{};  // the scene's own fog, light and sky
};

// The scene must outlive the request: withdraw it before it goes.
void Ask(const Scene& scene, const RenderSettings::Values& look);
void Withdraw(const Scene& scene);
// What waits to be drawn (null: nothing).
const Request* Pending();
// The window drew it.
void Done();

}  // namespace bc::RenderRehearsal
