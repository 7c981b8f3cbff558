#pragma once
// The renderer's state and passes, shared by one source file per pass: what
// lives on the GPU for the whole run (programs, buffers, render targets) and
// what each frame reuses (draw lists, vertex scratch), so no pass allocates.
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/OverlayBatch.h"
#include "platform/render/PostChain.h"
#include "platform/render/ResolutionScaler.h"
#include "platform/render/internal/FrameUniforms.h"
#include "platform/render/internal/GpuObjects.h"
#include "platform/render/internal/LitPrograms.h"

namespace bc {

class Camera;
class Material;
class Mesh;
class Texture;

struct GlRenderer::Impl {
    LitPrograms lit;
    GLuint particle = 0, ui = 0, uiPlain = 0, blur = 0, copy = 0, depth = 0;
    GLuint emptyVao = 0, dynVao = 0, dynVbo = 0, dynEbo = 0, white = 0, frameUbo = 0, instanceVbo = 0;
    GLuint shadowFbo = 0, shadowTex = 0;
    int shadowSize = 0;
    Target scene, blurA, blurB;
    DrawList list;
    OverlayBatch overlay;
    OverlayBuilder buildOverlay = nullptr;
    std::vector<Camera*> cameras;
    std::vector<float> particleVerts;
    std::vector<std::uint32_t> particleIdx;
    std::vector<float> upload;
    FrameUniforms frame{};
    double submitMs = 0;
    RenderCounts counts;
    unsigned frameNumber = 0;

    // The world's scale: from the frame times, unless pinned. Frames that
    // showed a blurred view do not count: the world behind a menu costs
    // nothing once blurred, and the scale driving settled on is the one to
    // come back to.
    ResolutionScaler scaler;
    float pinnedScale = 0;
    bool blurThisFrame = false;

    // The last blurred view, shown again while what it shows has not
    // changed enough to see through the blur: the world behind the menus
    // crawls at a hundredth of its speed.
    struct BlurredView {
        const Camera* camera = nullptr;
        unsigned shownInFrame = 0, madeInFrame = 0;
        int width = 0, height = 0;
        PostChain chain;
        Vector3 eye, forward;
        float fieldOfView = 0;
    };
    BlurredView blurred;

    // Instanced runs of the opaque list: where each starts, how long it is,
    // where its matrices sit in `instances` (floats).
    struct Run {
        std::size_t first, count, offset;
    };
    std::vector<Run> runs;
    std::vector<float> instances;

    // Uniform locations, looked up once: a name lookup per draw costs more
    // than the draw's own state on a software driver.
    struct SkyProgram {
        GLuint id = 0;
        GLint corners = -1, tint = -1, horizon = -1, sunDir = -1, sunColor = -1, tex = -1;
    };
    SkyProgram skies[2];  // plain gradient, with a panorama texture
    struct SunProgram {
        GLuint id = 0;
        GLint viewProj = -1, dir = -1, color = -1;
    };
    SunProgram sunDisc;
    GLint particleViewProj = -1, uiScreen = -1, uiPlainScreen = -1, uiTex = -1, blurTex = -1, blurStep = -1,
          copyTex = -1;
    GLint depthModel = -1, depthViewProj = -1;

    // How many renderers had arrived when the scene was last readied, and
    // the draws and chunks the lists have room for.
    unsigned readiedRenderers = 0, readiedTerrains = 0;
    std::size_t roomForItems = 0, roomForChunks = 0;

    // What is bound, so runs of draws sharing it skip the GL calls.
    const Mesh* boundMesh = nullptr;
    const LitProgram* boundLit = nullptr;
    const Material* boundMaterial = nullptr;
    // The model and normal matrices last given to a lit program (a program
    // keeps its uniforms while others are in use, so only its own count).
    const LitProgram* modelOf = nullptr;
    float lastModel[16] = {}, lastNormal[9] = {};

    // Model matrix then normal matrix, per instance.
    static constexpr std::size_t kInstanceFloats = 16 + 9;
    // Shorter runs draw one by one: setting up the instance arrays costs
    // about as much as a few plain draws.
    static constexpr std::size_t kMinInstances = 4;

    bool Init();
    ~Impl();
    void Bind(const Mesh& m);
    static bool Uploaded(const Mesh& m);
    void UploadTexturesOf(const Material* m);
    // Whatever joined the scene goes up before it is first in view: a mesh,
    // its stand-ins, every detail of the ground's chunks, their textures.
    // Uploading them as the car comes near would be a hitch and heap work
    // mid-drive. The draw lists grow with them at once, so a view that takes
    // in more than any before does not grow them either.
    // The registries append arrivals and keep their order when one leaves,
    // so whatever arrived since the last call is among the last that many.
    void ReadyNewcomers();
    // Room for every particle the live systems may hold in one pass, so a
    // thick snowfall does not grow the buffers frame after frame.
    void ReserveParticles();
    GLuint TextureId(const Texture* t);
    void EnsureShadowMap(int size);
    // Invalidates what Bind and DrawLit remember; after anything else has
    // touched the vertex array, program or blend state.
    void ForgetBindings();
    void UseMaterial(const LitProgram& p, const Material& m, bool blended);
    static bool SameBatch(const DrawItem& a, const DrawItem& b);
    // Finds the runs worth instancing and uploads all their matrices at once.
    void PrepareInstances(const std::vector<DrawItem>& items);
    // Points the bound mesh's vertex array at a run's matrices.
    void BindInstances(std::size_t offsetFloats);
    bool UseLit(unsigned features, const Material& m, bool blended);
    // The terrain's chunks all share one transform: a uniform set again to
    // the value it holds still makes the driver re-check its state, once
    // per draw.
    void SetModel(const DrawItem& d);
    // Opaque lists go through PrepareInstances first; blended ones keep
    // their back-to-front order and draw one by one.
    void DrawLit(const std::vector<DrawItem>& items, unsigned frameFeatures, bool blended);
    void DrawShadowCasters(const std::vector<DrawItem>& items);
    // Drawn after the opaque geometry at the far plane, so only the pixels
    // left uncovered pay for the gradient and the sun.
    void DrawSky(const Matrix4x4& viewProj, Vector3 sunDir, Color sunColor);
    void DrawParticles(const Camera& cam, const Matrix4x4& viewProj);
    // The scene image (sw by sh) blurred into blurA, for a window w by h.
    void MakeBlur(const PostChain& chain, int sw, int sh, int w, int h);
    // The blurred image stretched over fbo (w by h).
    void ShowBlur(unsigned fbo, int w, int h);
    // Whether the blurred view from the last frame still shows this camera
    // closely enough.
    bool BlurStillShows(const Camera& cam, const PostChain& chain, int w, int h) const;
    void RememberBlur(const Camera& cam, const PostChain& chain, int w, int h);
    // The world's scale this frame, within the quality level's range.
    float WorldScale() const;
    struct ScaleRange {
        float least, most;
    };
    static ScaleRange RangeOfScale();
    // Camera, sun, fog and point lights for every lit program at once.
    // Returns the frame's lit feature bits.
    unsigned UploadFrame(const Matrix4x4& viewProj, const Matrix4x4& shadowMatrix, Vector3 eye, Vector3 sunDir,
                         Color sunColor, bool shadowsOn);
    // The sun's depth map around the part of the view nearest the camera.
    Matrix4x4 RenderShadowMap(const Camera& cam, Vector3 eye, Vector3 sunDir, float shadowDistance, int size);
    void RenderCamera(const Camera& cam, unsigned fbo, int w, int h);
    // Every camera, the lens overlays, then the 2D overlay.
    void DrawFrame(unsigned fbo, int width, int height);
    // Whether every vertex of a command is fully opaque.
    bool Opaque(const OverlayDrawCmd& c) const;
    void DrawOverlay(unsigned fbo, int w, int h);
    // The GL state both overlay passes draw in.
    void BeginOverlayState(unsigned fbo, int w, int h);
    // What sits on the lens (LensOverlay), over every camera, under the UI.
    void DrawLensOverlays(unsigned fbo, int w, int h);
};

}  // namespace bc
