#pragma once
// What the renderer keeps on the GPU: a mesh's buffers, a texture, an
// offscreen image to draw into. Needs a current GL context.
#include <GL/gl.h>
#include <GL/glext.h>

#include "platform/render/GpuResource.h"

namespace bc {

// Bumped when a context dies, so buffers made in it are not freed in another.
unsigned& ContextGeneration();

struct GpuMesh final : GpuResource {
    GLuint vao = 0, vbo = 0, ebo = 0;
    unsigned generation = ContextGeneration();
    ~GpuMesh() override;
};

struct GpuTexture final : GpuResource {
    GLuint id = 0;
    unsigned generation = ContextGeneration();
    ~GpuTexture() override;
};

// Render targets (post-effect images, the shadow map) are read filtered and
// never tiled; applies to the texture bound now.
void SmoothClampedSampling();

// An image with an optional depth buffer, remade only when its size changes.
struct Target {
    GLuint fbo = 0, color = 0, depth = 0;
    int w = 0, h = 0;
    bool withDepth = false;
    void Ensure(int width, int height, bool depthBuffer);
    void Free();
};

// CPU time of this thread only: waiting for the rasteriser is not
// submission work.
double ThreadMilliseconds();

}  // namespace bc
