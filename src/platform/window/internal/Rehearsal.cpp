// The window's part of a rehearsal (platform/render/RenderRehearsal.h): for
// the length of one unseen frame, the lists the renderer draws from hold the
// asked scene's cameras, lights, meshes, ground, particles and canvases in
// place of the live scene's, and the look is the asked scene's.
#include <vector>

#include "platform/core/Registry.h"
#include "platform/render/Camera.h"
#include "platform/render/LensOverlay.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRehearsal.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/window/internal/WindowImpl.h"

namespace bc {
namespace {

// The scene that is not live woke nothing, so nothing of it is registered:
// its active objects' components stand in for the live ones, which come
// back untouched, with the count of arrivals the renderer keeps up with.
template <class T>
class StandIn {
public:
    explicit StandIn(const Scene& scene) : arrivals_(Registry<T>::arrivals()) {
        live_.swap(Registry<T>::all());
        scene.FindObjectsOfType<T>(Registry<T>::all());
        Registry<T>::arrivals() += unsigned(Registry<T>::all().size());
    }
    ~StandIn() {
        Registry<T>::all().swap(live_);
        Registry<T>::arrivals() = arrivals_;
    }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

private:
    std::vector<T*> live_;
    unsigned arrivals_;
};

class LookStandIn {
public:
    explicit LookStandIn(const RenderSettings::Values& look) : live_(RenderSettings::Save()) {
        RenderSettings::Restore(look);
    }
    ~LookStandIn() { RenderSettings::Restore(live_); }
    LookStandIn(const LookStandIn&) = delete;
    LookStandIn& operator=(const LookStandIn&) = delete;

private:
    RenderSettings::Values live_;
};

}  // namespace

void GameWindow::Impl::RehearseAsked() {
    const RenderRehearsal::Request* asked = RenderRehearsal::Pending();
    if (!asked) return;
    {
        const Scene& scene = *asked->scene;
        const LookStandIn look(asked->look);
        const StandIn<Camera> cameras(scene);
        const StandIn<Light> lights(scene);
        const StandIn<MeshRenderer> meshes(scene);
        const StandIn<TerrainRenderer> grounds(scene);
        const StandIn<ParticleSystem> particles(scene);
        const StandIn<LensOverlay> lens(scene);
        const StandIn<Canvas> canvases(scene);
        renderer->RehearseFrame(0, width, height);
    }
    RenderRehearsal::Done();
}

}  // namespace bc
