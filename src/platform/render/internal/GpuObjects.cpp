/*
 * Ties GL objects to the context that made them and keeps offscreen images at the size asked for.
 * Meshes and textures note ContextGeneration when constructed, and their destructors free GL names
 * only while that number still holds, since another context may use the same names for its own
 * objects. A Target goes through Ensure before use, which frees and rebuilds its parts together
 * when the size or the depth choice differs.
 */
#include "platform/render/internal/GpuObjects.h"

#include <ctime>

namespace bc {

unsigned& ContextGeneration() {
    static unsigned generation = 1;
    return generation;
}

GpuMesh::~GpuMesh() {
    if (generation != ContextGeneration()) return;
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ebo);
}

GpuTexture::~GpuTexture() {
    if (generation == ContextGeneration()) glDeleteTextures(1, &id);
}

void SmoothClampedSampling() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Target::Ensure(int width, int height, bool depthBuffer) {
    // An unchanged call returns without binding anything, so the caller cannot count on fbo being
    // bound afterwards.
    if (fbo && w == width && h == height && withDepth == depthBuffer) return;
    Free();
    w = width;
    h = height;
    withDepth = depthBuffer;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SmoothClampedSampling();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (depthBuffer) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        // Depth alone: nothing draws with a stencil, and a clear of the
        // depth in a buffer shared with a stencil has to keep the stencil's
        // bits, which a software rasteriser does pixel by pixel.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
}

void Target::Free() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (color) glDeleteTextures(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    // Zeroed names make a second Free harmless and the next Ensure rebuild, even at the same size.
    fbo = color = depth = 0;
}

double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // 2 s and 500,000,000 ns give 2500 ms.
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

}  // namespace bc
