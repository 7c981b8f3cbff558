// A screenshot: the scenes drawn again into an offscreen image of any size
// the GPU allows, read back and written as a PNG.
#include <GL/gl.h>
#include <GL/glext.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <string>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/render/PngFile.h"
#include "platform/render/ScreenCapture.h"
#include "platform/window/internal/WindowImpl.h"

namespace bc {

bool GameWindow::Impl::Capture(const std::string& path, int factor, std::string* error) {
    factor = Mathf::Clamp(factor, 1, ScreenCapture::kMaxSuperSize);
    const int w = width * factor, h = height * factor;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    if (w > maxSize || h > maxSize) {
        if (error) *error = "screenshot of " + std::to_string(w) + "x" + std::to_string(h) + " exceeds the GPU limit";
        return false;
    }
    GLuint fbo = 0, color = 0, depth = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    std::vector<Color32> px;
    if (complete) {
        // The UI lays out for the enlarged size, so text stays sharp.
        Screen::SetSize(w, h);
        renderer->RenderFrame(fbo, w, h);
        if (guiFrameReady) {
            ImDrawData* d = ImGui::GetDrawData();
            if (d) {
                const ImVec2 scale = d->FramebufferScale;
                d->FramebufferScale = {scale.x * float(factor), scale.y * float(factor)};
                ImGui_ImplOpenGL3_RenderDrawData(d);
                d->FramebufferScale = scale;
            }
        }
        Screen::SetSize(width, height);
        px.resize(std::size_t(w) * std::size_t(h));
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
    glDeleteFramebuffers(1, &fbo);
    if (!complete) {
        if (error) *error = "offscreen framebuffer for the screenshot is incomplete";
        return false;
    }
    // GL reads bottom row first; PNG wants the top first. Screenshots are
    // opaque whatever the alpha of the last blend.
    std::vector<Color32> rows(px.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color32 c = px[std::size_t((h - 1 - y) * w + x)];
            c.a = 255;
            rows[std::size_t(y * w + x)] = c;
        }
    return PngFile::Write(path, w, h, rows, error);
}

}  // namespace bc
