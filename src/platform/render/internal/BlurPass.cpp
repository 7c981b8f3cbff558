// The blurred world behind the full-screen menus: a smaller copy of the
// scene image, blurred across and down, stretched back over the window.
// It is kept and shown again while the camera holds still: behind the
// menus the world crawls, and a blurred image shows no crawl.
#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/PostChain.h"
#include "platform/render/internal/RendererImpl.h"

namespace bc {

void GlRenderer::Impl::MakeBlur(const PostChain& chain, int sw, int sh, int w, int h) {
    const int bw = std::max(1, w / chain.downsample), bh = std::max(1, h / chain.downsample);
    blurA.Ensure(bw, bh, false);
    blurB.Ensure(bw, bh, false);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, blurA.fbo);
    glBlitFramebuffer(0, 0, sw, sh, 0, 0, bw, bh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(blur);
    ForgetBindings();
    glUniform1i(blurTex, 0);
    const GLint step = blurStep;
    glBindVertexArray(emptyVao);
    glActiveTexture(GL_TEXTURE0);
    glViewport(0, 0, bw, bh);
    const float spread = std::max(chain.blurRadiusPixels / 4.0f, 0.5f);  // five taps cover the radius
    for (int i = 0; i < chain.blurPasses; ++i) {
        glBindFramebuffer(GL_FRAMEBUFFER, blurB.fbo);
        glBindTexture(GL_TEXTURE_2D, blurA.color);
        glUniform2f(step, spread / float(bw), 0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindFramebuffer(GL_FRAMEBUFFER, blurA.fbo);
        glBindTexture(GL_TEXTURE_2D, blurB.color);
        glUniform2f(step, 0, spread / float(bh));
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
}

void GlRenderer::Impl::ShowBlur(unsigned fbo, int w, int h) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, w, h);
    glUseProgram(copy);
    ForgetBindings();
    glBindVertexArray(emptyVao);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(copyTex, 0);
    glBindTexture(GL_TEXTURE_2D, blurA.color);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_DEPTH_TEST);
}

namespace {

// A view is made anew at least this often (frames), so what moves slowly
// or changes behind the blur (the crawling car, falling snow, something
// switched on) is not frozen.
constexpr unsigned kRefreshFrames = 30;
// How far the camera may drift before the blurred view shows it: a few
// centimetres, a fraction of a degree of turn or of zoom (the chase camera
// widens with speed), a blur radius of a pixel or less.
constexpr float kDriftMetres = 0.05f, kTurnCosine = 0.99996f, kZoomDegrees = 0.25f;

bool SameChain(const PostChain& a, const PostChain& b) {
    return a.blurPasses == b.blurPasses && a.downsample == b.downsample && a.blurRadiusPixels == b.blurRadiusPixels;
}

}  // namespace

bool GlRenderer::Impl::BlurStillShows(const Camera& cam, const PostChain& chain, int w, int h) const {
    const BlurredView& v = blurred;
    return v.camera == &cam && v.shownInFrame + 1 == frameNumber && frameNumber - v.madeInFrame < kRefreshFrames &&
        v.width == w && v.height == h && SameChain(v.chain, chain) &&
        std::fabs(v.fieldOfView - cam.fieldOfView) < kZoomDegrees &&
        Vector3::Distance(v.eye, cam.transform().position()) < kDriftMetres &&
        Vector3::Dot(v.forward, cam.transform().forward()) > kTurnCosine;
}

void GlRenderer::Impl::RememberBlur(const Camera& cam, const PostChain& chain, int w, int h) {
    BlurredView& v = blurred;
    v.camera = &cam;
    v.shownInFrame = v.madeInFrame = frameNumber;
    v.width = w;
    v.height = h;
    v.chain = chain;
    v.eye = cam.transform().position();
    v.forward = cam.transform().forward();
    v.fieldOfView = cam.fieldOfView;
}

}  // namespace bc
