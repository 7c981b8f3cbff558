// The blurred world behind the full-screen menus: a smaller copy of the
// scene image, blurred across and down, stretched back over the window.
#include <algorithm>

#include "platform/render/PostChain.h"
#include "platform/render/internal/RendererImpl.h"

namespace bc {

void GlRenderer::Impl::Blur(const PostChain& chain, unsigned fbo, int sw, int sh, int w, int h) {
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
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, w, h);
    glUseProgram(copy);
    glUniform1i(copyTex, 0);
    glBindTexture(GL_TEXTURE_2D, blurA.color);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace bc
