// What sits on the lens (LensOverlay), blended over the cameras' picture
// before the UI is drawn on top.
#include <cstdint>

#include "platform/core/Registry.h"
#include "platform/render/LensOverlay.h"
#include "platform/render/internal/RendererImpl.h"

namespace bc {

// Sets up GL state at the first batch that has indices, so a frame with nothing on the lens
// changes no state. Later batches share that setup and only refill the two dynamic buffers and
// their pointers.
void GlRenderer::Impl::DrawLensOverlays(unsigned fbo, int w, int h) {
    bool begun = false;
    for (const LensOverlay* lens : Registry<LensOverlay>::all()) {
        const OverlayBatch& b = lens->batch;
        if (b.indices.empty()) continue;
        if (!begun) {
            begun = true;
            BeginOverlayState(fbo, w, h);
            glUseProgram(uiPlain);
            // The program and vertex array are switched here without UseLit or Bind, so their
            // notes of what is bound no longer hold.
            ForgetBindings();
            glUniform2f(uiPlainScreen, float(w), float(h));
            glBindVertexArray(dynVao);
            glEnableVertexAttribArray(0);
            glEnableVertexAttribArray(1);
            glEnableVertexAttribArray(2);
        }
        // Plain colour: the drops are shaded by their vertices' colours.
        glBindBuffer(GL_ARRAY_BUFFER, dynVbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(b.vertices.size() * sizeof(OverlayVertex)), b.vertices.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynEbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(b.indices.size() * 4), b.indices.data(), GL_STREAM_DRAW);
        // Each vertex is two pairs of floats, then four more, which puts them at bytes 0, 8 and
        // 16.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), reinterpret_cast<void*>(0));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), reinterpret_cast<void*>(8));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), reinterpret_cast<void*>(16));
        glDrawElements(GL_TRIANGLES, GLsizei(b.indices.size()), GL_UNSIGNED_INT, nullptr);
    }
    if (!begun) return;
    // Undoes the blend and depth settings of BeginOverlayState.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace bc
