#include "platform/render/GlRenderer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlShaders.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostChain.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Registry.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/UiBatch.h"

namespace bc {
namespace {

// Bumped when a context dies, so buffers made in it are not freed in another.
unsigned g_contextGeneration = 1;

struct GpuMesh final : GpuResource {
    GLuint vao = 0, vbo = 0, ebo = 0;
    unsigned generation = g_contextGeneration;
    ~GpuMesh() override {
        if (generation != g_contextGeneration) return;
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
    }
};

struct GpuTexture final : GpuResource {
    GLuint id = 0;
    unsigned generation = g_contextGeneration;
    ~GpuTexture() override {
        if (generation == g_contextGeneration) glDeleteTextures(1, &id);
    }
};

GLuint Compile(GLenum type, const char* src, const char* name) {
    const GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(std::string("Renderer: shader ") + name + " did not compile: " + log);
    }
    return s;
}

GLuint Link(const char* vs, const char* fs, const char* name) {
    const GLuint p = glCreateProgram();
    const GLuint v = Compile(GL_VERTEX_SHADER, vs, name), f = Compile(GL_FRAGMENT_SHADER, fs, name);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error(std::string("Renderer: shader ") + name + " did not link: " + log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

struct Target {
    GLuint fbo = 0, color = 0, depth = 0;
    int w = 0, h = 0;
    bool withDepth = false;
    void Ensure(int width, int height, bool depthBuffer) {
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
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        if (depthBuffer) {
            glGenRenderbuffers(1, &depth);
            glBindRenderbuffer(GL_RENDERBUFFER, depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        }
    }
    void Free() {
        if (fbo) glDeleteFramebuffers(1, &fbo);
        if (color) glDeleteTextures(1, &color);
        if (depth) glDeleteRenderbuffers(1, &depth);
        fbo = color = depth = 0;
    }
};

void NormalMatrix(const Matrix4x4& model, float out[9]) {
    const Matrix4x4 n = model.Inverse().Transpose();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = n(r, c);
}

}  // namespace

struct GlRenderer::Impl {
    GLuint lit = 0, sky = 0, particle = 0, ui = 0, blur = 0, copy = 0, depth = 0;
    GLuint emptyVao = 0, dynVao = 0, dynVbo = 0, dynEbo = 0, white = 0;
    GLuint shadowFbo = 0, shadowTex = 0;
    int shadowSize = 0;
    Target scene, blurA, blurB;
    DrawList list;
    UiBatch uiBatch;
    std::vector<Camera*> cameras;
    std::vector<float> particleVerts;
    std::vector<std::uint32_t> particleIdx;
    std::vector<float> upload;
    double submitMs = 0;

    struct LitUniforms {
        GLint model, normal, viewProj, shadowMatrix, color, emission, gloss, unlit, hasTex, tex, eye, sunDir, sunColor,
            ambient, fog, pointCount, pointPos, pointColor, shadows, shadowMap, shadowTexel;
    } u{};

    bool Init() {
        lit = Link(GlShaders::kLitVertex, GlShaders::kLitFragment, "lit");
        sky = Link(GlShaders::kSkyVertex, GlShaders::kSkyFragment, "sky");
        particle = Link(GlShaders::kParticleVertex, GlShaders::kParticleFragment, "particle");
        ui = Link(GlShaders::kUiVertex, GlShaders::kUiFragment, "ui");
        blur = Link(GlShaders::kFullscreenVertex, GlShaders::kBlurFragment, "blur");
        copy = Link(GlShaders::kFullscreenVertex, GlShaders::kCopyFragment, "copy");
        depth = Link(GlShaders::kDepthVertex, GlShaders::kDepthFragment, "depth");
        if (!lit || !sky || !particle || !ui || !blur || !copy || !depth) return false;
        auto L = [&](const char* n) { return glGetUniformLocation(lit, n); };
        u = {L("uModel"), L("uNormalMatrix"), L("uViewProj"), L("uShadowMatrix"), L("uColor"), L("uEmission"),
             L("uGloss"), L("uUnlit"), L("uHasTex"), L("uTex"), L("uEye"), L("uSunDir"), L("uSunColor"),
             L("uAmbient"), L("uFog"), L("uPointCount"), L("uPointPos"), L("uPointColor"), L("uShadows"),
             L("uShadowMap"), L("uShadowTexel")};
        glGenVertexArrays(1, &emptyVao);
        glGenVertexArrays(1, &dynVao);
        glGenBuffers(1, &dynVbo);
        glGenBuffers(1, &dynEbo);
        glGenTextures(1, &white);
        glBindTexture(GL_TEXTURE_2D, white);
        const unsigned char px[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        particleVerts.reserve(9 * 4 * 2000);
        uiBatch.vertices.reserve(4096);
        return true;
    }

    ~Impl() {
        scene.Free();
        blurA.Free();
        blurB.Free();
        for (GLuint p : {lit, sky, particle, ui, blur, copy, depth})
            if (p) glDeleteProgram(p);
        glDeleteVertexArrays(1, &emptyVao);
        glDeleteVertexArrays(1, &dynVao);
        glDeleteBuffers(1, &dynVbo);
        glDeleteBuffers(1, &dynEbo);
        glDeleteTextures(1, &white);
        if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
        if (shadowTex) glDeleteTextures(1, &shadowTex);
        // Assets outlive the context: their buffers die with it.
        ++g_contextGeneration;
    }

    void Bind(const Mesh& m) {
        auto* g = dynamic_cast<GpuMesh*>(m.gpu.get());
        if (!g || g->generation != g_contextGeneration) {
            m.gpu = std::make_unique<GpuMesh>();
            g = static_cast<GpuMesh*>(m.gpu.get());
            glGenVertexArrays(1, &g->vao);
            glGenBuffers(1, &g->vbo);
            glGenBuffers(1, &g->ebo);
            m.gpuVersion = 0;
        }
        glBindVertexArray(g->vao);
        if (m.gpuVersion == m.version()) return;
        m.gpuVersion = m.version();
        const std::size_t n = m.vertices.size();
        const bool hasColors = m.colors.size() == n;
        const int stride = hasColors ? 12 : 8;
        upload.resize(n * std::size_t(stride));
        for (std::size_t i = 0; i < n; ++i) {
            float* v = &upload[i * std::size_t(stride)];
            const Vector3 p = m.vertices[i];
            const Vector3 nn = i < m.normals.size() ? m.normals[i] : Vector3::up();
            const Vector2 t = i < m.uvs.size() ? m.uvs[i] : Vector2{};
            v[0] = p.x, v[1] = p.y, v[2] = p.z, v[3] = nn.x, v[4] = nn.y, v[5] = nn.z, v[6] = t.x, v[7] = t.y;
            if (hasColors) v[8] = m.colors[i].r, v[9] = m.colors[i].g, v[10] = m.colors[i].b, v[11] = m.colors[i].a;
        }
        glBindBuffer(GL_ARRAY_BUFFER, g->vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(upload.size() * 4), upload.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g->ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.triangles.size() * 4), m.triangles.data(), GL_STATIC_DRAW);
        const GLsizei bytes = stride * 4;
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(12));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(24));
        if (hasColors) {
            glEnableVertexAttribArray(3);
            glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(32));
        } else {
            glDisableVertexAttribArray(3);
        }
    }

    GLuint TextureId(const Texture* t) {
        if (!t || t->pixels.empty()) {
            // Untextured quads (plain UI panels, buttons) must not pick up
            // whatever was bound last, such as the font atlas.
            glBindTexture(GL_TEXTURE_2D, white);
            return white;
        }
        auto* g = dynamic_cast<GpuTexture*>(t->gpu.get());
        if (!g || g->generation != g_contextGeneration) {
            t->gpu = std::make_unique<GpuTexture>();
            g = static_cast<GpuTexture*>(t->gpu.get());
            glGenTextures(1, &g->id);
            t->gpuVersion = 0;
        }
        glBindTexture(GL_TEXTURE_2D, g->id);
        if (t->gpuVersion != t->version) {
            t->gpuVersion = t->version;
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width, t->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t->pixels.data());
            const bool mips = t->mipmaps && t->filterMode == FilterMode::Bilinear;
            if (mips) glGenerateMipmap(GL_TEXTURE_2D);
            const GLint mag = t->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mips ? GL_LINEAR_MIPMAP_LINEAR : mag);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
            const GLint wrap = t->wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        }
        return g->id;
    }

    void EnsureShadowMap(int size) {
        if (shadowTex && shadowSize == size) return;
        if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
        if (shadowTex) glDeleteTextures(1, &shadowTex);
        shadowSize = size;
        glGenTextures(1, &shadowTex);
        glBindTexture(GL_TEXTURE_2D, shadowTex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex, 0);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }

    void DrawItems(const std::vector<DrawItem>& items, bool shadowPass) {
        const Material* lastMat = nullptr;
        for (const DrawItem& d : items) {
            glUniformMatrix4fv(shadowPass ? glGetUniformLocation(depth, "uModel") : u.model, 1, GL_FALSE, d.model.m);
            if (!shadowPass) {
                float nm[9];
                NormalMatrix(d.model, nm);
                glUniformMatrix3fv(u.normal, 1, GL_FALSE, nm);
                if (d.material != lastMat) {
                    lastMat = d.material;
                    const Material& m = *d.material;
                    const Color c = m.SurfaceColor();
                    glUniform4f(u.color, c.r, c.g, c.b, c.a);
                    const Color e = m.HasProperty("_Emission") ? m.GetColor("_Emission") : Color::black();
                    glUniform3f(u.emission, e.r, e.g, e.b);
                    glUniform1f(u.gloss, m.GetFloat("_Glossiness", 0));
                    glUniform1i(u.unlit, m.shader == ShaderKind::Unlit ? 1 : 0);
                    const std::shared_ptr<Texture> tex = m.GetTexture("_MainTex");
                    glActiveTexture(GL_TEXTURE0);
                    glUniform1i(u.hasTex, tex ? 1 : 0);
                    TextureId(tex.get());
                    if (m.blend == BlendMode::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                    else glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                }
            }
            Bind(*d.mesh);
            if (d.mesh->colors.size() != d.mesh->vertices.size()) glVertexAttrib4f(3, 1, 1, 1, 1);
            glDrawElements(GL_TRIANGLES, GLsizei(d.count), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(std::uintptr_t(d.start) * 4));
        }
    }

    void DrawSky(const Camera& cam, const Matrix4x4& viewProj, Vector3 sunDir, Color sunColor) {
        glUseProgram(sky);
        const Matrix4x4 inv = viewProj.Inverse();
        glUniformMatrix4fv(glGetUniformLocation(sky, "uInvViewProj"), 1, GL_FALSE, inv.m);
        const Material* mat = RenderSettings::skybox.get();
        const Color tint = mat ? mat->GetColor("_Tint") : Color{0.55f, 0.72f, 0.95f, 1};
        const Color horizon = RenderSettings::fog ? RenderSettings::fogColor : Color::Lerp(tint, Color::white(), 0.45f);
        glUniform3f(glGetUniformLocation(sky, "uTint"), tint.r, tint.g, tint.b);
        glUniform3f(glGetUniformLocation(sky, "uHorizon"), horizon.r, horizon.g, horizon.b);
        glUniform3f(glGetUniformLocation(sky, "uSunDir"), sunDir.x, sunDir.y, sunDir.z);
        glUniform3f(glGetUniformLocation(sky, "uSunColor"), sunColor.r, sunColor.g, sunColor.b);
        const std::shared_ptr<Texture> tex = mat ? mat->GetTexture("_MainTex") : nullptr;
        glActiveTexture(GL_TEXTURE0);
        TextureId(tex.get());
        glUniform1i(glGetUniformLocation(sky, "uHasTex"), tex ? 1 : 0);
        glUniform1i(glGetUniformLocation(sky, "uTex"), 0);
        glDepthMask(GL_FALSE);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_CULL_FACE);  // the full-screen triangle winds the other way
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glEnable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LESS);
        (void)cam;
    }

    void DrawParticles(const Camera& cam, const Matrix4x4& viewProj) {
        const Vector3 right = cam.transform().right(), up = cam.transform().up(), eye = cam.transform().position();
        for (int pass = 0; pass < 2; ++pass) {
            particleVerts.clear();
            for (const ParticleSystem* ps : Registry<ParticleSystem>::all()) {
                if (!ps->isActiveAndEnabled() || ps->additive != (pass == 1)) continue;
                for (const ParticleSystem::Particle& p : ps->particles()) {
                    const float t = p.life > 0 ? p.age / p.life : 1;
                    const Color c = Color::Lerp(ps->startColor, ps->endColor, t);
                    const float size = p.size * Mathf::Lerp(1.0f, ps->endSizeFactor, t) * 0.5f;
                    Vector3 ax = right * size, ay = up * size;
                    if (ps->stretch > 0) {  // streaks along the fall
                        const Vector3 dir = p.velocity.Normalized();
                        ay = dir * (size + p.velocity.Magnitude() * ps->stretch);
                        ax = Vector3::Cross(dir, (eye - p.position).Normalized()).Normalized() * size;
                    }
                    const Vector3 corners[4] = {p.position - ax - ay, p.position + ax - ay, p.position + ax + ay,
                                                p.position - ax + ay};
                    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                    for (int k = 0; k < 4; ++k) {
                        const float v[9] = {corners[k].x, corners[k].y, corners[k].z, uv[k][0], uv[k][1], c.r, c.g, c.b, c.a};
                        particleVerts.insert(particleVerts.end(), v, v + 9);
                    }
                }
            }
            const std::size_t quads = particleVerts.size() / 36;
            if (quads == 0) continue;
            while (particleIdx.size() < quads * 6) {
                const auto b = std::uint32_t(particleIdx.size() / 6 * 4);
                for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) particleIdx.push_back(b + i);
            }
            glUseProgram(particle);
            glUniformMatrix4fv(glGetUniformLocation(particle, "uViewProj"), 1, GL_FALSE, viewProj.m);
            glBindVertexArray(dynVao);
            glBindBuffer(GL_ARRAY_BUFFER, dynVbo);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(particleVerts.size() * 4), particleVerts.data(), GL_STREAM_DRAW);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynEbo);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(quads * 6 * 4), particleIdx.data(), GL_STREAM_DRAW);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 36, reinterpret_cast<void*>(0));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 36, reinterpret_cast<void*>(12));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 36, reinterpret_cast<void*>(20));
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, pass == 1 ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            glDisable(GL_CULL_FACE);
            glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
            glDepthMask(GL_TRUE);
        }
    }

    void Blur(const PostChain& chain, unsigned fbo, int w, int h) {
        const int bw = std::max(1, w / chain.downsample), bh = std::max(1, h / chain.downsample);
        blurA.Ensure(bw, bh, false);
        blurB.Ensure(bw, bh, false);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, blurA.fbo);
        glBlitFramebuffer(0, 0, w, h, 0, 0, bw, bh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glUseProgram(blur);
        glUniform1i(glGetUniformLocation(blur, "uTex"), 0);
        const GLint step = glGetUniformLocation(blur, "uStep");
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
        glUniform1i(glGetUniformLocation(copy, "uTex"), 0);
        glBindTexture(GL_TEXTURE_2D, blurA.color);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glEnable(GL_DEPTH_TEST);
    }

    void RenderCamera(const Camera& cam, unsigned fbo, int w, int h) {
        const auto t0 = std::chrono::steady_clock::now();
        const PostChain chain = DecidePostChain(cam, h);
        const unsigned target = chain.offscreen ? (scene.Ensure(w, h, true), scene.fbo) : fbo;
        const QualityLevel& q = QualitySettings::current();
        const float aspect = float(w) / float(std::max(h, 1));
        const float farScale = q.drawDistanceScale;
        const Matrix4x4 proj = Matrix4x4::Perspective(Mathf::Clamp(cam.fieldOfView, 1.0f, 179.0f), aspect,
                                                      Mathf::Max(cam.nearClipPlane, 0.001f),
                                                      Mathf::Max(cam.farClipPlane * farScale, cam.nearClipPlane + 1));
        const Matrix4x4 viewM = cam.worldToCameraMatrix();
        const Matrix4x4 viewProj = proj * viewM;
        const Vector3 eye = cam.transform().position();

        const Light* sunLight = Light::sun();
        const Vector3 sunDir = sunLight ? -sunLight->transform().forward() : Vector3{0.3f, 0.8f, 0.2f}.Normalized();
        const Color sunColor = sunLight ? sunLight->color * sunLight->intensity : Color::black();
        const bool shadows = q.shadows && sunLight && sunLight->shadows != LightShadows::None;
        const float shadowDistance = 60;
        BuildDrawList(viewProj, eye, shadows, shadowDistance, list);

        Matrix4x4 shadowMatrix = Matrix4x4::zero();
        if (shadows && !list.shadowCasters.empty()) {
            EnsureShadowMap(q.shadowMapSize);
            const Vector3 centre = eye + cam.transform().forward() * (shadowDistance * 0.4f);
            const Vector3 lightForward = -sunDir;
            const Matrix4x4 lightView =
                Matrix4x4::TRS(centre - lightForward * 150, Quaternion::LookRotation(lightForward), Vector3::one()).Inverse();
            const float r = shadowDistance * 0.7f;
            const Matrix4x4 lightProj = Matrix4x4::Ortho(-r, r, -r, r, 1, 300);
            shadowMatrix = lightProj * lightView;
            glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
            glViewport(0, 0, shadowSize, shadowSize);
            glClear(GL_DEPTH_BUFFER_BIT);
            glEnable(GL_DEPTH_TEST);
            glEnable(GL_CULL_FACE);
            glCullFace(GL_FRONT);
            glUseProgram(depth);
            glUniformMatrix4fv(glGetUniformLocation(depth, "uViewProj"), 1, GL_FALSE, shadowMatrix.m);
            DrawItems(list.shadowCasters, true);
            glCullFace(GL_BACK);
        }

        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(0, 0, w, h);
        glDepthMask(GL_TRUE);
        const Color bg = cam.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1);
        switch (cam.clearFlags) {
            case CameraClearFlags::Skybox:
            case CameraClearFlags::SolidColor: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
            case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
            case CameraClearFlags::Nothing: break;
        }
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);  // left-handed meshes wind clockwise on screen
        if (cam.clearFlags == CameraClearFlags::Skybox) DrawSky(cam, viewProj, sunDir, sunColor);

        glUseProgram(lit);
        glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, viewProj.m);
        glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, shadowMatrix.m);
        glUniform3f(u.eye, eye.x, eye.y, eye.z);
        glUniform3f(u.sunDir, sunDir.x, sunDir.y, sunDir.z);
        glUniform3f(u.sunColor, sunColor.r, sunColor.g, sunColor.b);
        const Color amb = RenderSettings::ambientLight;
        glUniform3f(u.ambient, amb.r, amb.g, amb.b);
        const Color fc = RenderSettings::fogColor;
        glUniform4f(u.fog, fc.r, fc.g, fc.b, RenderSettings::fog ? Mathf::Max(RenderSettings::fogDensity, 0.0f) : 0.0f);
        int points = 0;
        float pointPos[16], pointColor[12];
        for (const Light* l : Registry<Light>::all()) {
            if (points == 4) break;
            if (l->type != LightType::Point || !l->isActiveAndEnabled()) continue;
            const Vector3 p = l->transform().position();
            const Color c = l->color * l->intensity;
            pointPos[points * 4] = p.x, pointPos[points * 4 + 1] = p.y, pointPos[points * 4 + 2] = p.z;
            pointPos[points * 4 + 3] = Mathf::Max(l->range, 0.01f);
            pointColor[points * 3] = c.r, pointColor[points * 3 + 1] = c.g, pointColor[points * 3 + 2] = c.b;
            ++points;
        }
        glUniform1i(u.pointCount, points);
        if (points) {
            glUniform4fv(u.pointPos, points, pointPos);
            glUniform3fv(u.pointColor, points, pointColor);
        }
        glUniform1i(u.tex, 0);
        glUniform1i(u.shadowMap, 1);
        glUniform1i(u.shadows, shadows && shadowTex && !list.shadowCasters.empty() ? 1 : 0);
        glUniform1f(u.shadowTexel, shadowSize ? 1.0f / float(shadowSize) : 0.0f);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowTex);
        glActiveTexture(GL_TEXTURE0);
        glDisable(GL_BLEND);
        DrawItems(list.opaque, false);
        if (!list.transparent.empty()) {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
            DrawItems(list.transparent, false);
            glDepthMask(GL_TRUE);
        }
        submitMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        DrawParticles(cam, viewProj);
        glDisable(GL_BLEND);
        if (chain.blur) Blur(chain, fbo, w, h);
    }

    void DrawUi(unsigned fbo, int w, int h) {
        const auto t0 = std::chrono::steady_clock::now();
        BuildUi(uiBatch);
        submitMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (uiBatch.commands.empty()) return;
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(0, 0, w, h);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(ui);
        glUniform2f(glGetUniformLocation(ui, "uScreen"), float(w), float(h));
        glUniform1i(glGetUniformLocation(ui, "uTex"), 0);
        glBindVertexArray(dynVao);
        glBindBuffer(GL_ARRAY_BUFFER, dynVbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(uiBatch.vertices.size() * sizeof(UiVertex)), uiBatch.vertices.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynEbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(uiBatch.indices.size() * 4), uiBatch.indices.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(8));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(16));
        glActiveTexture(GL_TEXTURE0);
        for (const UiDrawCmd& c : uiBatch.commands) {
            TextureId(c.texture);
            glDrawElements(GL_TRIANGLES, GLsizei(c.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(std::uintptr_t(c.firstIndex) * 4));
        }
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
    }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {
    if (!impl_->Init()) impl_.reset();
}
GlRenderer::~GlRenderer() = default;
bool GlRenderer::ok() const { return impl_ != nullptr; }
double GlRenderer::lastSubmitMilliseconds() const { return impl_ ? impl_->submitMs : 0; }

void GlRenderer::RenderFrame(unsigned fbo, int width, int height) {
    if (!impl_ || width <= 0 || height <= 0) return;
    impl_->submitMs = 0;
    Camera::GetAllCameras(impl_->cameras);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, width, height);
    if (impl_->cameras.empty()) {
        // Menus without a 3D view still need a clean background.
        glClearColor(0.05f, 0.06f, 0.08f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const Camera* c : impl_->cameras) impl_->RenderCamera(*c, fbo, width, height);
    impl_->DrawUi(fbo, width, height);
    glBindVertexArray(0);
}

}  // namespace bc
