// The sun's depth map: the casters near the camera, seen from the sun.
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/internal/RendererImpl.h"

namespace bc {

// Returns at once while the size is unchanged; a new size replaces both texture and framebuffer.
void GlRenderer::Impl::EnsureShadowMap(int size) {
    if (shadowTex && shadowSize == size) return;
    if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
    if (shadowTex) glDeleteTextures(1, &shadowTex);
    shadowSize = size;
    glGenTextures(1, &shadowTex);
    glBindTexture(GL_TEXTURE_2D, shadowTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    SmoothClampedSampling();
    // Shadow samplers then return the outcome of "reference <= stored depth" instead of the depth
    // itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex, 0);
    // There is no colour attachment, so colour drawing and reading are turned off. The framebuffer
    // object remembers this, so once is enough.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

// Returns the matrix from world space to the sun's clip space. The shadow framebuffer and viewport
// stay set, so the caller must set its own target before drawing on.
Matrix4x4 GlRenderer::Impl::RenderShadowMap(const Camera& cam, Vector3 eye, Vector3 sunDir, float shadowDistance,
                                            int size) {
    EnsureShadowMap(size);
    // For a shadowDistance of 100 the centre lies 40 ahead and r is 70, so across the light the
    // map reaches from 30 behind the eye to 110 ahead.
    const Vector3 centre = eye + cam.transform().forward() * (shadowDistance * 0.4f);
    const Vector3 lightForward = -sunDir;
    const Matrix4x4 lightView =
        Matrix4x4::TRS(centre - lightForward * 150, Quaternion::LookRotation(lightForward), Vector3::one()).Inverse();
    const float r = shadowDistance * 0.7f;
    const Matrix4x4 shadowMatrix = Matrix4x4::Ortho(-r, r, -r, r, 1, 300) * lightView;
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glViewport(0, 0, shadowSize, shadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Storing the faces turned away from the sun keeps lit surfaces from shadowing themselves.
    // GL_BACK is restored below because DrawSky enables culling without choosing a side.
    glCullFace(GL_FRONT);
    glUseProgram(depth);
    ForgetBindings();
    glUniformMatrix4fv(depthViewProj, 1, GL_FALSE, shadowMatrix.m);
    DrawShadowCasters(list.shadowCasters);
    glCullFace(GL_BACK);
    return shadowMatrix;
}

void GlRenderer::Impl::DrawShadowCasters(const std::vector<DrawItem>& items) {
    for (const DrawItem& d : items) {
        glUniformMatrix4fv(depthModel, 1, GL_FALSE, d.model.m);
        Bind(*d.mesh);
        // The offset is in bytes, four per index: a start of 300 becomes 1200.
        glDrawElements(GL_TRIANGLES, GLsizei(d.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(std::uintptr_t(d.start) * 4));
    }
}

}  // namespace bc
