// The 2D overlay (the UI) over the 3D view, at full window size.
#include <cstdint>

#include "platform/render/internal/RendererImpl.h"

namespace bc {

// 2D over the frame: no depth, no culling, alpha blended onto what is there.
void GlRenderer::Impl::BeginOverlayState(unsigned fbo, int w, int h) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

bool GlRenderer::Impl::Opaque(const OverlayDrawCmd& c) const {
    for (std::uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i)
        if (overlay.vertices[overlay.indices[i]].a < 1.0f) return false;
    return true;
}

void GlRenderer::Impl::DrawOverlay(unsigned fbo, int w, int h) {
    const double t0 = ThreadMilliseconds();
    overlay.Clear();
    if (buildOverlay) buildOverlay(overlay);
    submitMs += ThreadMilliseconds() - t0;
    if (overlay.commands.empty()) return;
    BeginOverlayState(fbo, w, h);
    glUseProgram(ui);
    ForgetBindings();
    glUniform2f(uiScreen, float(w), float(h));
    glUniform1i(uiTex, 0);
    glBindVertexArray(dynVao);
    glBindBuffer(GL_ARRAY_BUFFER, dynVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(overlay.vertices.size() * sizeof(OverlayVertex)), overlay.vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynEbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(overlay.indices.size() * 4), overlay.indices.data(),
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), reinterpret_cast<void*>(16));
    glActiveTexture(GL_TEXTURE0);
    // Plain panels skip the texture read, and opaque ones the blend: on
    // a software rasteriser both are paid per pixel, and the driving
    // HUD covers a fifth of the screen.
    GLuint program = ui;
    bool blending = true;
    for (const OverlayDrawCmd& c : overlay.commands) {
        const bool plain = !c.texture || c.texture->pixels.empty();
        const GLuint want = plain ? uiPlain : ui;
        if (want != program) {
            program = want;
            glUseProgram(program);
            glUniform2f(program == ui ? uiScreen : uiPlainScreen, float(w), float(h));
        }
        const bool blend = !plain || !Opaque(c);
        if (blend != blending) {
            blending = blend;
            if (blend) glEnable(GL_BLEND);
            else glDisable(GL_BLEND);
        }
        if (!plain) TextureId(c.texture);
        glDrawElements(GL_TRIANGLES, GLsizei(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(std::uintptr_t(c.firstIndex) * 4));
    }
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace bc
