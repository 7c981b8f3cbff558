// Camera-facing particle quads, blended then additive, built on the CPU
// into buffers sized for every live system.
#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/internal/RendererImpl.h"

namespace bc {

// The two passes share one vertex list in turn, so it needs room for the larger, not the sum:
// blended systems of 100 and 200 beside an additive one of 250 reserve 300 quads. A negative
// maxParticles counts as zero.
void GlRenderer::Impl::ReserveParticles() {
    std::size_t most[2] = {0, 0};
    for (const ParticleSystem* ps : Registry<ParticleSystem>::all())
        most[ps->additive ? 1 : 0] += std::size_t(std::max(ps->maxParticles, 0));
    const std::size_t quads = std::max(most[0], most[1]);
    // A quad is 4 corners of 9 floats, so 36 floats, and 6 indices.
    if (particleVerts.capacity() < quads * 36) particleVerts.reserve(quads * 36);
    if (particleIdx.capacity() < quads * 6) particleIdx.reserve(quads * 6);
}

// Each pass gathers the quads of all its active systems into one list and draws them with a single
// call.
void GlRenderer::Impl::DrawParticles(const Camera& cam, const Matrix4x4& viewProj) {
    const Vector3 right = cam.transform().right(), up = cam.transform().up(), eye = cam.transform().position();
    ReserveParticles();
    for (int pass = 0; pass < 2; ++pass) {
        particleVerts.clear();
        for (const ParticleSystem* ps : Registry<ParticleSystem>::all()) {
            if (!ps->isActiveAndEnabled() || ps->additive != (pass == 1)) continue;
            for (const ParticleSystem::Particle& p : ps->particles()) {
                // A particle without a lifetime takes its end colour and size.
                const float t = p.life > 0 ? p.age / p.life : 1;
                const Color c = Color::Lerp(ps->startColor, ps->endColor, t);
                // Half the width, as the corners go both ways from the centre: size 2 with an end
                // factor of 0.5 at t = 0.5 gives 0.75, a quad 1.5 wide.
                const float size = p.size * Mathf::Lerp(1.0f, ps->endSizeFactor, t) * 0.5f;
                Vector3 ax = right * size, ay = up * size;
                if (ps->stretch > 0) {  // streaks along the fall
                    const Vector3 dir = p.velocity.Normalized();
                    // The long axis follows the velocity and grows with speed: half size 0.1,
                    // speed 10 and stretch 0.05 give a half length of 0.6. The short axis is
                    // square to both the motion and the line to the eye, which turns the streak's
                    // flat side to the camera.
                    ay = dir * (size + p.velocity.Magnitude() * ps->stretch);
                    ax = Vector3::Cross(dir, (eye - p.position).Normalized()).Normalized() * size;
                }
                const Vector3 corners[4] = {p.position - ax - ay, p.position + ax - ay, p.position + ax + ay,
                                            p.position - ax + ay};
                const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                for (int k = 0; k < 4; ++k) {
                    const float v[9] = {corners[k].x, corners[k].y, corners[k].z, uv[k][0], uv[k][1],
                                        c.r,          c.g,          c.b,          c.a};
                    particleVerts.insert(particleVerts.end(), v, v + 9);
                }
            }
        }
        const std::size_t quads = particleVerts.size() / 36;
        if (quads == 0) continue;
        // The index pattern does not depend on the particles, so the list is only extended and
        // kept between passes and frames. At 12 indices two quads are done, and the next starts at
        // vertex 8.
        while (particleIdx.size() < quads * 6) {
            const auto b = std::uint32_t(particleIdx.size() / 6 * 4);
            for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) particleIdx.push_back(b + i);
        }
        glUseProgram(particle);
        ForgetBindings();
        glUniformMatrix4fv(particleViewProj, 1, GL_FALSE, viewProj.m);
        glBindVertexArray(dynVao);
        glBindBuffer(GL_ARRAY_BUFFER, dynVbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(particleVerts.size() * 4), particleVerts.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynEbo);
        // The list may be longer than this pass needs, so the size comes from quads.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(quads * 6 * 4), particleIdx.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        // The 36 here is bytes per vertex, 9 floats of 4, not the floats per quad used above.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 36, reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 36, reinterpret_cast<void*>(12));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 36, reinterpret_cast<void*>(20));
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, pass == 1 ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        // Particles leave the depth buffer as it is, so one does not hide another behind it.
        // Writing is turned back on after the draw, since a depth clear also obeys this mask.
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
        glDepthMask(GL_TRUE);
    }
}

}  // namespace bc
