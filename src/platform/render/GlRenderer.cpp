#include "platform/render/GlRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/PostChain.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/internal/RendererImpl.h"

namespace bc {

unsigned GlRenderer::Impl::UploadFrame(const Matrix4x4& viewProj, const Matrix4x4& shadowMatrix, Vector3 eye,
                                       Vector3 sunDir, Color sunColor, bool shadowsOn) {
    FrameUniforms& f = frame;
    std::copy(viewProj.m, viewProj.m + 16, f.viewProj);
    std::copy(shadowMatrix.m, shadowMatrix.m + 16, f.shadowMatrix);
    auto put = [](float* out, float x, float y, float z, float w) { out[0] = x, out[1] = y, out[2] = z, out[3] = w; };
    put(f.eye, eye.x, eye.y, eye.z, 1);
    put(f.sunDir, sunDir.x, sunDir.y, sunDir.z, 0);
    put(f.sunColor, sunColor.r, sunColor.g, sunColor.b, 1);
    const Color amb = RenderSettings::ambientLight, fc = RenderSettings::fogColor;
    put(f.ambient, amb.r, amb.g, amb.b, 1);
    const float density = RenderSettings::fog ? Mathf::Max(RenderSettings::fogDensity, 0.0f) : 0.0f;
    put(f.fog, fc.r, fc.g, fc.b, density);
    int points = 0;
    for (const Light* l : Registry<Light>::all()) {
        if (points == 4) break;
        if (l->type != LightType::Point || !l->isActiveAndEnabled()) continue;
        const Vector3 p = l->transform().position();
        const Color c = l->color * l->intensity;
        put(f.pointPos[points], p.x, p.y, p.z, Mathf::Max(l->range, 0.01f));
        put(f.pointColor[points], c.r, c.g, c.b, 1);
        ++points;
    }
    put(f.params, shadowSize ? 1.0f / float(shadowSize) : 0.0f, float(points), 0, 0);
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlockBinding, frameUbo);  // the GUI may have moved it
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameUniforms), &f);
    return (density > 0 ? LitFeature::kFog : 0u) | (points ? LitFeature::kPointLights : 0u) |
        (shadowsOn ? LitFeature::kShadows : 0u) |
        (QualitySettings::current().vertexLighting ? LitFeature::kVertexLight : 0u);
}

void GlRenderer::Impl::RenderCamera(const Camera& cam, unsigned fbo, int w, int h) {
    const double t0 = ThreadMilliseconds();
    const PostChain chain = DecidePostChain(cam, h);
    const QualityLevel& q = QualitySettings::current();
    if (chain.blur) {
        blurThisFrame = true;
        if (BlurStillShows(cam, chain, w, h)) {
            blurred.shownInFrame = frameNumber;
            ++counts.blursReused;
            ShowBlur(fbo, w, h);
            submitMs += ThreadMilliseconds() - t0;
            return;
        }
    }
    ++counts.worldsDrawn;
    // A smaller image of the world, scaled up into the window afterwards.
    const float scale = WorldScale();
    const int sw = std::max(1, int(float(w) * scale)), sh = std::max(1, int(float(h) * scale));
    const bool scaled = sw < w || sh < h;
    const bool offscreen = chain.offscreen || scaled;
    if (offscreen) {
        // Room for the level's largest scale, so the scale moving does not
        // make the driver allocate a new image.
        const float most = RangeOfScale().most;
        scene.Ensure(std::max(sw, int(float(w) * most)), std::max(sh, int(float(h) * most)), true);
    }
    const unsigned target = offscreen ? scene.fbo : fbo;
    const float aspect = float(w) / float(std::max(h, 1));
    const float farScale = q.drawDistanceScale;
    const Matrix4x4 proj = Matrix4x4::Perspective(Mathf::Clamp(cam.fieldOfView, 1.0f, 179.0f), aspect,
                                                  Mathf::Max(cam.nearClipPlane, 0.001f),
                                                  Mathf::Max(cam.farClipPlane * farScale, cam.nearClipPlane + 1));
    const Matrix4x4 viewProj = proj * cam.worldToCameraMatrix();
    const Vector3 eye = cam.transform().position();

    const Light* sunLight = Light::sun();
    const Vector3 sunDir = sunLight ? -sunLight->transform().forward() : Vector3{0.3f, 0.8f, 0.2f}.Normalized();
    const Color sunColor = sunLight ? sunLight->color * sunLight->intensity : Color::black();
    const bool shadows = q.shadows && sunLight && sunLight->shadows != LightShadows::None;
    const float shadowDistance = q.shadowDistance;
    BuildDrawList(viewProj, eye, shadows, shadowDistance, list, cam.cullingMask);

    const bool shadowsOn = shadows && !list.shadowCasters.empty();
    const Matrix4x4 shadowMatrix =
        shadowsOn ? RenderShadowMap(cam, eye, sunDir, shadowDistance, q.shadowMapSize) : Matrix4x4::zero();

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, sw, sh);
    // The whole image is cleared, the part this scale leaves unused too: a
    // software rasteriser clears a whole image by filling memory, but a
    // clear cut down by the scissor it draws as a rectangle, pixel by
    // pixel, which costs several times more.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Color bg = cam.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1);
    switch (cam.clearFlags) {
        // The sky fills every pixel the geometry leaves: clearing colour
        // first would only write the whole screen once more.
        case CameraClearFlags::Skybox:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::SolidColor:
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glScissor(0, 0, sw, sh);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // left-handed meshes wind clockwise on screen

    const unsigned frameFeatures = UploadFrame(viewProj, shadowMatrix, eye, sunDir, sunColor, shadowsOn);
    if (shadowsOn) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowTex);
        glActiveTexture(GL_TEXTURE0);
    }
    glDisable(GL_BLEND);
    PrepareInstances(list.opaque);
    DrawLit(list.opaque, frameFeatures, false);
    if (cam.clearFlags == CameraClearFlags::Skybox) DrawSky(viewProj, sunDir, sunColor);
    if (!list.transparent.empty()) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        boundMaterial = nullptr;  // blended materials set their blend function on first use
        DrawLit(list.transparent, frameFeatures, true);
        glDepthMask(GL_TRUE);
    }
    submitMs += ThreadMilliseconds() - t0;
    DrawParticles(cam, viewProj);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);  // it would clip the copies below
    if (chain.blur) {
        MakeBlur(chain, sw, sh, w, h);
        RememberBlur(cam, chain, w, h);
        ++counts.blursMade;
        ShowBlur(fbo, w, h);
    } else if (target != fbo) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
        glBlitFramebuffer(0, 0, sw, sh, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    }
    glViewport(0, 0, w, h);
}

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {
    if (!impl_->Init()) impl_.reset();
}
GlRenderer::~GlRenderer() = default;
bool GlRenderer::ok() const { return impl_ != nullptr; }
double GlRenderer::lastSubmitMilliseconds() const { return impl_ ? impl_->submitMs : 0; }
void GlRenderer::SetOverlay(OverlayBuilder build) {
    if (impl_) impl_->buildOverlay = build;
}

GlRenderer::Impl::ScaleRange GlRenderer::Impl::RangeOfScale() {
    const QualityLevel& q = QualitySettings::current();
    const float most = Mathf::Clamp(q.renderScale, 0.25f, 1.0f);
    return {Mathf::Clamp(q.minRenderScale, 0.25f, most), most};
}

float GlRenderer::Impl::WorldScale() const {
    if (pinnedScale > 0) return Mathf::Clamp(pinnedScale, 0.25f, 1.0f);
    const ScaleRange range = RangeOfScale();
    return Mathf::Clamp(scaler.scale(), range.least, range.most);
}

void GlRenderer::FrameFinished(double busyMilliseconds, double targetMilliseconds) {
    if (!impl_ || impl_->blurThisFrame || impl_->pinnedScale > 0) return;
    const Impl::ScaleRange range = Impl::RangeOfScale();
    impl_->scaler.Update(busyMilliseconds, targetMilliseconds, range.least, range.most);
}

void GlRenderer::StartWorldScaleAfresh() {
    if (impl_) impl_->scaler.Reset(Impl::RangeOfScale().most);
}

float GlRenderer::worldScale() const { return impl_ ? impl_->WorldScale() : 1.0f; }
void GlRenderer::PinWorldScale(float scale) {
    if (impl_) impl_->pinnedScale = scale > 0 ? scale : 0;
}

const RenderCounts& GlRenderer::counts() const {
    static const RenderCounts none;
    return impl_ ? impl_->counts : none;
}

void GlRenderer::Impl::DrawFrame(unsigned fbo, int width, int height) {
    submitMs = 0;
    ++frameNumber;
    blurThisFrame = false;
    ReadyNewcomers();
    Camera::GetAllCameras(cameras);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, width, height);
    if (cameras.empty()) {
        // Menus without a 3D view still need a clean background.
        glClearColor(0.05f, 0.06f, 0.08f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const Camera* c : cameras) RenderCamera(*c, fbo, width, height);
    DrawLensOverlays(fbo, width, height);
    DrawOverlay(fbo, width, height);
    glBindVertexArray(0);
    // Whoever draws next (the GUI, a screenshot) may rebind anything.
    ForgetBindings();
}

void GlRenderer::RenderFrame(unsigned fbo, int width, int height) {
    if (!impl_ || width <= 0 || height <= 0) return;
    impl_->DrawFrame(fbo, width, height);
}

void GlRenderer::RehearseFrame(unsigned fbo, int width, int height) {
    if (!impl_ || width <= 0 || height <= 0) return;
    Impl& r = *impl_;
    // What the live frames count on stays as they left it; only the draw
    // lists keep the room they grew to, which the live frames may use too.
    const RenderCounts counts = r.counts;
    const unsigned frameNumber = r.frameNumber, readiedRenderers = r.readiedRenderers,
                   readiedTerrains = r.readiedTerrains;
    const Impl::BlurredView blurred = r.blurred;
    // At the scale a new scene starts at: whether the world is drawn
    // straight into the window or into an image scaled up into it decides
    // what the driver compiles for every material.
    const ResolutionScaler scaler = r.scaler;
    r.scaler.Reset(Impl::RangeOfScale().most);
    r.DrawFrame(fbo, width, height);
    r.scaler = scaler;
    r.counts = counts;
    ++r.counts.rehearsals;
    r.frameNumber = frameNumber;
    r.readiedRenderers = readiedRenderers;
    r.readiedTerrains = readiedTerrains;
    r.blurred = blurred;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace bc
