#include "platform/render/GlRenderer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameUniforms.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlShaders.h"
#include "platform/render/Light.h"
#include "platform/render/LitPrograms.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostChain.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Registry.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/ui/UiBatch.h"

namespace bc {
namespace {

// Render targets (post-effect images, the shadow map) are read filtered and
// never tiled; applies to the texture bound now.
void SmoothClampedSampling() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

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

// CPU time of this thread only: waiting for the rasteriser is not
// submission work.
double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

using GlProgram::Link;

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
        SmoothClampedSampling();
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

}  // namespace

struct GlRenderer::Impl {
    LitPrograms lit;
    GLuint particle = 0, ui = 0, uiPlain = 0, blur = 0, copy = 0, depth = 0;
    GLuint emptyVao = 0, dynVao = 0, dynVbo = 0, dynEbo = 0, white = 0, frameUbo = 0, instanceVbo = 0;
    GLuint shadowFbo = 0, shadowTex = 0;
    int shadowSize = 0;
    Target scene, blurA, blurB;
    DrawList list;
    UiBatch uiBatch;
    std::vector<Camera*> cameras;
    std::vector<float> particleVerts;
    std::vector<std::uint32_t> particleIdx;
    std::vector<float> upload;
    FrameUniforms frame{};
    double submitMs = 0;

    // Instanced runs of the opaque list: where each starts, how long it is,
    // where its matrices sit in `instances` (floats).
    struct Run {
        std::size_t first, count, offset;
    };
    std::vector<Run> runs;
    std::vector<float> instances;

    // Uniform locations, looked up once: a name lookup per draw costs more
    // than the draw's own state on a software driver.
    struct SkyProgram {
        GLuint id = 0;
        GLint corners = -1, tint = -1, horizon = -1, sunDir = -1, sunColor = -1, tex = -1;
    };
    SkyProgram skies[2];  // plain gradient, with a panorama texture
    struct SunProgram {
        GLuint id = 0;
        GLint viewProj = -1, dir = -1, color = -1;
    };
    SunProgram sunDisc;
    GLint particleViewProj = -1, uiScreen = -1, uiPlainScreen = -1, uiTex = -1, blurTex = -1, blurStep = -1,
          copyTex = -1;
    GLint depthModel = -1, depthViewProj = -1;

    // How many renderers had arrived when the scene was last readied, and
    // the draws and chunks the lists have room for.
    unsigned readiedRenderers = 0, readiedTerrains = 0;
    std::size_t roomForItems = 0, roomForChunks = 0;

    // What is bound, so runs of draws sharing it skip the GL calls.
    const Mesh* boundMesh = nullptr;
    const LitProgram* boundLit = nullptr;
    const Material* boundMaterial = nullptr;
    // The model and normal matrices last given to a lit program (a program
    // keeps its uniforms while others are in use, so only its own count).
    const LitProgram* modelOf = nullptr;
    float lastModel[16] = {}, lastNormal[9] = {};

    bool Init() {
        for (int textured = 0; textured < 2; ++textured) {
            const char* header =
                textured ? "#version 330 core\n#define TEXTURED 1\n" : "#version 330 core\n#define TEXTURED 0\n";
            const char* vs[] = {header, GlShaders::kSkyVertex};
            const char* fs[] = {header, GlShaders::kSkyFragment};
            SkyProgram& k = skies[textured];
            k.id = GlProgram::Link(vs, 2, fs, 2, "sky");
            if (!k.id) return false;
            auto S = [&](const char* n) { return glGetUniformLocation(k.id, n); };
            k.corners = S("uCorners"), k.tint = S("uTint"), k.horizon = S("uHorizon");
            k.sunDir = S("uSunDir"), k.sunColor = S("uSunColor"), k.tex = S("uTex");
        }
        sunDisc.id = Link(GlShaders::kSunVertex, GlShaders::kSunFragment, "sun");
        if (!sunDisc.id) return false;
        sunDisc.viewProj = glGetUniformLocation(sunDisc.id, "uViewProj");
        sunDisc.dir = glGetUniformLocation(sunDisc.id, "uSunDir");
        sunDisc.color = glGetUniformLocation(sunDisc.id, "uSunColor");
        particle = Link(GlShaders::kParticleVertex, GlShaders::kParticleFragment, "particle");
        ui = Link(GlShaders::kUiVertex, GlShaders::kUiFragment, "ui");
        uiPlain = Link(GlShaders::kUiVertex, GlShaders::kUiPlainFragment, "ui plain");
        blur = Link(GlShaders::kFullscreenVertex, GlShaders::kBlurFragment, "blur");
        copy = Link(GlShaders::kFullscreenVertex, GlShaders::kCopyFragment, "copy");
        depth = Link(GlShaders::kDepthVertex, GlShaders::kDepthFragment, "depth");
        // The plain variants every level needs compile now, so a broken
        // driver shows at start-up rather than mid-race.
        if (!lit.Get(0) || !lit.Get(LitFeature::kFog)) return false;
        if (!particle || !ui || !uiPlain || !blur || !copy || !depth) return false;
        particleViewProj = glGetUniformLocation(particle, "uViewProj");
        uiScreen = glGetUniformLocation(ui, "uScreen");
        uiPlainScreen = glGetUniformLocation(uiPlain, "uScreen");
        uiTex = glGetUniformLocation(ui, "uTex");
        blurTex = glGetUniformLocation(blur, "uTex");
        blurStep = glGetUniformLocation(blur, "uStep");
        copyTex = glGetUniformLocation(copy, "uTex");
        depthModel = glGetUniformLocation(depth, "uModel");
        depthViewProj = glGetUniformLocation(depth, "uViewProj");
        glGenBuffers(1, &frameUbo);
        glBindBuffer(GL_UNIFORM_BUFFER, frameUbo);
        glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameUniforms), nullptr, GL_DYNAMIC_DRAW);
        glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlockBinding, frameUbo);
        glGenBuffers(1, &instanceVbo);
        runs.reserve(64);
        instances.reserve(kInstanceFloats * 1024);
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
        for (GLuint p : {skies[0].id, skies[1].id, sunDisc.id, particle, ui, uiPlain, blur, copy, depth})
            if (p) glDeleteProgram(p);
        glDeleteBuffers(1, &frameUbo);
        glDeleteBuffers(1, &instanceVbo);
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
        if (boundMesh == &m && m.gpuVersion == m.version()) return;
        boundMesh = &m;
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
        // Far stand-ins go up with their mesh: uploading one as it first
        // comes into its distance would be a hitch (and heap work) mid-drive.
        // Each binds its own arrays, so this mesh's are bound again after.
        if (!m.lods.empty()) {
            for (const Mesh::Lod& l : m.lods)
                if (l.mesh) Bind(*l.mesh);
            Bind(m);
        }
    }

    static bool Uploaded(const Mesh& m) {
        const auto* g = dynamic_cast<const GpuMesh*>(m.gpu.get());
        return g && g->generation == g_contextGeneration && m.gpuVersion == m.version();
    }

    void UploadTexturesOf(const Material* m) {
        if (!m) return;
        if (const std::shared_ptr<Texture> tex = m->GetTexture("_MainTex")) TextureId(tex.get());
    }

    // Whatever joined the scene goes up before it is first in view: a mesh,
    // its stand-ins, every detail of the ground's chunks, their textures.
    // Uploading them as the car comes near would be a hitch and heap work
    // mid-drive. The draw lists grow with them at once, so a view that takes
    // in more than any before does not grow them either.
    // The registries append arrivals and keep their order when one leaves,
    // so whatever arrived since the last call is among the last that many.
    void ReadyNewcomers() {
        const unsigned renderers = Registry<MeshRenderer>::arrivals(), terrains = Registry<TerrainRenderer>::arrivals();
        if (renderers == readiedRenderers && terrains == readiedTerrains) return;
        const auto& meshes = Registry<MeshRenderer>::all();
        const auto& grounds = Registry<TerrainRenderer>::all();
        const std::size_t newMeshes = std::min<std::size_t>(renderers - readiedRenderers, meshes.size());
        const std::size_t newGrounds = std::min<std::size_t>(terrains - readiedTerrains, grounds.size());
        readiedRenderers = renderers;
        readiedTerrains = terrains;
        glActiveTexture(GL_TEXTURE0);
        for (std::size_t i = meshes.size() - newMeshes; i < meshes.size(); ++i) {
            const MeshRenderer* r = meshes[i];
            for (const std::shared_ptr<Material>& m : r->materials) UploadTexturesOf(m.get());
            const MeshFilter* f = r->filter();
            if (!f || !f->mesh) continue;
            if (!Uploaded(*f->mesh)) Bind(*f->mesh);
            roomForItems += std::max<std::size_t>(f->mesh->subMeshes.size(), 1);
        }
        for (std::size_t i = grounds.size() - newGrounds; i < grounds.size(); ++i) {
            const TerrainRenderer* t = grounds[i];
            UploadTexturesOf(t->material.get());
            for (const TerrainRenderer::Chunk& c : t->chunks())
                for (const std::shared_ptr<Mesh>& m : c.lods)
                    if (m && !Uploaded(*m)) Bind(*m);
            roomForItems += t->chunks().size();
            roomForChunks = std::max(roomForChunks, t->chunks().size());
        }
        glBindVertexArray(0);
        ForgetBindings();
        list.opaque.reserve(roomForItems);
        list.transparent.reserve(roomForItems);
        list.shadowCasters.reserve(roomForItems);
        list.terrainLods.reserve(roomForChunks);
        runs.reserve(roomForItems / kMinInstances + 1);
        instances.reserve(roomForItems * kInstanceFloats);
    }

    // Room for every particle the live systems may hold in one pass, so a
    // thick snowfall does not grow the buffers frame after frame.
    void ReserveParticles() {
        std::size_t most[2] = {0, 0};
        for (const ParticleSystem* ps : Registry<ParticleSystem>::all())
            most[ps->additive ? 1 : 0] += std::size_t(std::max(ps->maxParticles, 0));
        const std::size_t quads = std::max(most[0], most[1]);
        if (particleVerts.capacity() < quads * 36) particleVerts.reserve(quads * 36);
        if (particleIdx.capacity() < quads * 6) particleIdx.reserve(quads * 6);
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
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width, t->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         t->pixels.data());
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
        SmoothClampedSampling();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex, 0);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }

    // Invalidates what Bind and DrawLit remember; after anything else has
    // touched the vertex array, program or blend state.
    void ForgetBindings() {
        boundMesh = nullptr;
        boundLit = nullptr;
        boundMaterial = nullptr;
    }

    void UseMaterial(const LitProgram& p, const Material& m, bool blended) {
        const Color c = m.SurfaceColor();
        glUniform4f(p.color, c.r, c.g, c.b, c.a);
        const Color e = m.HasProperty("_Emission") ? m.GetColor("_Emission") : Color::black();
        glUniform3f(p.emission, e.r, e.g, e.b);
        glUniform1f(p.gloss, m.GetFloat("_Glossiness", 0));
        if (const std::shared_ptr<Texture> tex = m.GetTexture("_MainTex")) {
            glActiveTexture(GL_TEXTURE0);
            TextureId(tex.get());
        }
        if (blended) glBlendFunc(GL_SRC_ALPHA, m.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }

    // Model matrix then normal matrix, per instance.
    static constexpr std::size_t kInstanceFloats = 16 + 9;
    // Shorter runs draw one by one: setting up the instance arrays costs
    // about as much as a few plain draws.
    static constexpr std::size_t kMinInstances = 4;

    static bool SameBatch(const DrawItem& a, const DrawItem& b) {
        return a.mesh == b.mesh && a.material == b.material && a.features == b.features && a.start == b.start &&
            a.count == b.count;
    }

    // Finds the runs worth instancing and uploads all their matrices at once.
    void PrepareInstances(const std::vector<DrawItem>& items) {
        runs.clear();
        instances.clear();
        for (std::size_t i = 0; i < items.size();) {
            std::size_t n = 1;
            while (i + n < items.size() && SameBatch(items[i + n], items[i])) ++n;
            if (n >= kMinInstances) {
                runs.push_back({i, n, instances.size()});
                for (std::size_t k = i; k < i + n; ++k) {
                    instances.insert(instances.end(), items[k].model.m, items[k].model.m + 16);
                    instances.insert(instances.end(), items[k].normalMatrix, items[k].normalMatrix + 9);
                }
            }
            i += n;
        }
        if (instances.empty()) return;
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(float)), instances.data(), GL_STREAM_DRAW);
    }

    // Points the bound mesh's vertex array at a run's matrices.
    void BindInstances(std::size_t offsetFloats) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        const GLsizei stride = GLsizei(kInstanceFloats * sizeof(float));
        for (GLuint c = 0; c < 4; ++c) {
            glEnableVertexAttribArray(4 + c);
            glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>((offsetFloats + c * 4) * sizeof(float)));
            glVertexAttribDivisor(4 + c, 1);
        }
        for (GLuint c = 0; c < 3; ++c) {
            glEnableVertexAttribArray(8 + c);
            glVertexAttribPointer(8 + c, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>((offsetFloats + 16 + c * 3) * sizeof(float)));
            glVertexAttribDivisor(8 + c, 1);
        }
    }

    bool UseLit(unsigned features, const Material& m, bool blended) {
        if (features & LitFeature::kNeedsPixelLight) features &= ~LitFeature::kVertexLight;
        const LitProgram* p = lit.Get(features);
        if (!p) return false;
        if (p != boundLit) {
            boundLit = p;
            boundMaterial = nullptr;
            glUseProgram(p->id);
        }
        if (&m != boundMaterial) {
            boundMaterial = &m;
            UseMaterial(*p, m, blended);
        }
        return true;
    }

    // The terrain's chunks all share one transform: a uniform set again to
    // the value it holds still makes the driver re-check its state, once
    // per draw.
    void SetModel(const DrawItem& d) {
        if (modelOf == boundLit && std::equal(d.model.m, d.model.m + 16, lastModel) &&
            std::equal(d.normalMatrix, d.normalMatrix + 9, lastNormal))
            return;
        modelOf = boundLit;
        std::copy(d.model.m, d.model.m + 16, lastModel);
        std::copy(d.normalMatrix, d.normalMatrix + 9, lastNormal);
        glUniformMatrix4fv(boundLit->model, 1, GL_FALSE, d.model.m);
        glUniformMatrix3fv(boundLit->normal, 1, GL_FALSE, d.normalMatrix);
    }

    // Opaque lists go through PrepareInstances first; blended ones keep
    // their back-to-front order and draw one by one.
    void DrawLit(const std::vector<DrawItem>& items, unsigned frameFeatures, bool blended) {
        std::size_t nextRun = 0;
        for (std::size_t i = 0; i < items.size();) {
            const DrawItem& d = items[i];
            const void* indices = reinterpret_cast<void*>(std::uintptr_t(d.start) * 4);
            if (!blended && nextRun < runs.size() && runs[nextRun].first == i) {
                const Run& r = runs[nextRun++];
                i += r.count;
                if (!UseLit(d.features | frameFeatures | LitFeature::kInstanced, *d.material, false)) continue;
                Bind(*d.mesh);
                BindInstances(r.offset);
                glDrawElementsInstanced(GL_TRIANGLES, GLsizei(d.count), GL_UNSIGNED_INT, indices, GLsizei(r.count));
                // The mesh's arrays go back to its own attributes: left on,
                // the matrices change the vertex layout the driver sees when
                // the mesh is next drawn alone, and llvmpipe then compiles
                // another vertex program mid-drive.
                for (GLuint a = 4; a < 11; ++a) glDisableVertexAttribArray(a);
                continue;
            }
            ++i;
            if (!UseLit(d.features | frameFeatures, *d.material, blended)) continue;
            SetModel(d);
            Bind(*d.mesh);
            glDrawElements(GL_TRIANGLES, GLsizei(d.count), GL_UNSIGNED_INT, indices);
        }
    }

    void DrawShadowCasters(const std::vector<DrawItem>& items) {
        for (const DrawItem& d : items) {
            glUniformMatrix4fv(depthModel, 1, GL_FALSE, d.model.m);
            Bind(*d.mesh);
            glDrawElements(GL_TRIANGLES, GLsizei(d.count), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(std::uintptr_t(d.start) * 4));
        }
    }

    // Drawn after the opaque geometry at the far plane, so only the pixels
    // left uncovered pay for the gradient and the sun.
    void DrawSky(const Matrix4x4& viewProj, Vector3 sunDir, Color sunColor) {
        const Material* mat = RenderSettings::skybox.get();
        const std::shared_ptr<Texture> tex = mat ? mat->GetTexture("_MainTex") : nullptr;
        const SkyProgram& k = skies[tex && !tex->pixels.empty() ? 1 : 0];
        glUseProgram(k.id);
        ForgetBindings();
        const Matrix4x4 inv = viewProj.Inverse();
        float corners[12];
        for (int i = 0; i < 4; ++i) {
            const float x = (i & 1) ? 1.0f : -1.0f, y = (i & 2) ? 1.0f : -1.0f;
            const Vector3 d = inv.MultiplyPoint({x, y, 1}) - inv.MultiplyPoint({x, y, -1});
            corners[i * 3] = d.x, corners[i * 3 + 1] = d.y, corners[i * 3 + 2] = d.z;
        }
        glUniform3fv(k.corners, 4, corners);
        const Color tint = mat ? mat->GetColor("_Tint") : Color{0.55f, 0.72f, 0.95f, 1};
        const Color horizon = RenderSettings::fog ? RenderSettings::fogColor : Color::Lerp(tint, Color::white(), 0.45f);
        glUniform3f(k.tint, tint.r, tint.g, tint.b);
        glUniform3f(k.horizon, horizon.r, horizon.g, horizon.b);
        glUniform3f(k.sunDir, sunDir.x, sunDir.y, sunDir.z);
        glUniform3f(k.sunColor, sunColor.r, sunColor.g, sunColor.b);
        if (k.tex >= 0) {
            glActiveTexture(GL_TEXTURE0);
            TextureId(tex.get());
            glUniform1i(k.tex, 0);
        }
        glDepthMask(GL_FALSE);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_CULL_FACE);  // the grid's cells wind the other way
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, GlShaders::kSkyVertexCount);
        if (sunColor.r + sunColor.g + sunColor.b > 0) {
            glUseProgram(sunDisc.id);
            glUniformMatrix4fv(sunDisc.viewProj, 1, GL_FALSE, viewProj.m);
            glUniform3f(sunDisc.dir, sunDir.x, sunDir.y, sunDir.z);
            glUniform3f(sunDisc.color, sunColor.r, sunColor.g, sunColor.b);
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            glDrawArrays(GL_TRIANGLES, 0, 6);
            glDisable(GL_BLEND);
        }
        glEnable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LESS);
    }

    void DrawParticles(const Camera& cam, const Matrix4x4& viewProj) {
        const Vector3 right = cam.transform().right(), up = cam.transform().up(), eye = cam.transform().position();
        ReserveParticles();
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
                        const float v[9] = {corners[k].x, corners[k].y, corners[k].z, uv[k][0], uv[k][1],
                                            c.r,          c.g,          c.b,          c.a};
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
            ForgetBindings();
            glUniformMatrix4fv(particleViewProj, 1, GL_FALSE, viewProj.m);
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

    // The scene image (sw by sh) blurred into fbo (w by h).
    void Blur(const PostChain& chain, unsigned fbo, int sw, int sh, int w, int h) {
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

    // Camera, sun, fog and point lights for every lit program at once.
    // Returns the frame's lit feature bits.
    unsigned UploadFrame(const Matrix4x4& viewProj, const Matrix4x4& shadowMatrix, Vector3 eye, Vector3 sunDir,
                         Color sunColor, bool shadowsOn) {
        FrameUniforms& f = frame;
        std::copy(viewProj.m, viewProj.m + 16, f.viewProj);
        std::copy(shadowMatrix.m, shadowMatrix.m + 16, f.shadowMatrix);
        auto put = [](float* out, float x, float y, float z, float w) {
            out[0] = x, out[1] = y, out[2] = z, out[3] = w;
        };
        put(f.eye, eye.x, eye.y, eye.z, 1);
        put(f.sunDir, sunDir.x, sunDir.y, sunDir.z, 0);
        put(f.sunColor, sunColor.r, sunColor.g, sunColor.b, 1);
        const Color amb = RenderSettings::ambientLight, fc = RenderSettings::fogColor;
        put(f.ambient, amb.r, amb.g, amb.b, 1);
        const float density = RenderSettings::fog ? Mathf::Max(RenderSettings::fogDensity, 0.0f) : 0.0f;
        put(f.fog, fc.r, fc.g, fc.b, density);
        int points = 0;
        for (const Light* l : Registry<Light>::all()) {
            if (points == 4) break;
            if (l->type != LightType::Point || !l->isActiveAndEnabled()) continue;
            const Vector3 p = l->transform().position();
            const Color c = l->color * l->intensity;
            put(f.pointPos[points], p.x, p.y, p.z, Mathf::Max(l->range, 0.01f));
            put(f.pointColor[points], c.r, c.g, c.b, 1);
            ++points;
        }
        put(f.params, shadowSize ? 1.0f / float(shadowSize) : 0.0f, float(points), 0, 0);
        glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlockBinding, frameUbo);  // the GUI may have moved it
        glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameUniforms), &f);
        return (density > 0 ? LitFeature::kFog : 0u) | (points ? LitFeature::kPointLights : 0u) |
            (shadowsOn ? LitFeature::kShadows : 0u) |
            (QualitySettings::current().vertexLighting ? LitFeature::kVertexLight : 0u);
    }

    // The sun's depth map around the part of the view nearest the camera.
    Matrix4x4 RenderShadowMap(const Camera& cam, Vector3 eye, Vector3 sunDir, float shadowDistance, int size) {
        EnsureShadowMap(size);
        const Vector3 centre = eye + cam.transform().forward() * (shadowDistance * 0.4f);
        const Vector3 lightForward = -sunDir;
        const Matrix4x4 lightView =
            Matrix4x4::TRS(centre - lightForward * 150, Quaternion::LookRotation(lightForward), Vector3::one())
                .Inverse();
        const float r = shadowDistance * 0.7f;
        const Matrix4x4 shadowMatrix = Matrix4x4::Ortho(-r, r, -r, r, 1, 300) * lightView;
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glViewport(0, 0, shadowSize, shadowSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        glUseProgram(depth);
        ForgetBindings();
        glUniformMatrix4fv(depthViewProj, 1, GL_FALSE, shadowMatrix.m);
        DrawShadowCasters(list.shadowCasters);
        glCullFace(GL_BACK);
        return shadowMatrix;
    }

    void RenderCamera(const Camera& cam, unsigned fbo, int w, int h) {
        const double t0 = ThreadMilliseconds();
        const PostChain chain = DecidePostChain(cam, h);
        const QualityLevel& q = QualitySettings::current();
        // A smaller image of the world, scaled up into the window afterwards.
        const float scale = Mathf::Clamp(q.renderScale, 0.25f, 1.0f);
        const int sw = std::max(1, int(float(w) * scale)), sh = std::max(1, int(float(h) * scale));
        const bool scaled = sw < w || sh < h;
        const unsigned target = (chain.offscreen || scaled) ? (scene.Ensure(sw, sh, true), scene.fbo) : fbo;
        const float aspect = float(w) / float(std::max(h, 1));
        const float farScale = q.drawDistanceScale;
        const Matrix4x4 proj = Matrix4x4::Perspective(Mathf::Clamp(cam.fieldOfView, 1.0f, 179.0f), aspect,
                                                      Mathf::Max(cam.nearClipPlane, 0.001f),
                                                      Mathf::Max(cam.farClipPlane * farScale, cam.nearClipPlane + 1));
        const Matrix4x4 viewProj = proj * cam.worldToCameraMatrix();
        const Vector3 eye = cam.transform().position();

        const Light* sunLight = Light::sun();
        const Vector3 sunDir = sunLight ? -sunLight->transform().forward() : Vector3{0.3f, 0.8f, 0.2f}.Normalized();
        const Color sunColor = sunLight ? sunLight->color * sunLight->intensity : Color::black();
        const bool shadows = q.shadows && sunLight && sunLight->shadows != LightShadows::None;
        const float shadowDistance = q.shadowDistance;
        BuildDrawList(viewProj, eye, shadows, shadowDistance, list);

        const bool shadowsOn = shadows && !list.shadowCasters.empty();
        const Matrix4x4 shadowMatrix =
            shadowsOn ? RenderShadowMap(cam, eye, sunDir, shadowDistance, q.shadowMapSize) : Matrix4x4::zero();

        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(0, 0, sw, sh);
        glDepthMask(GL_TRUE);
        const Color bg = cam.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1);
        switch (cam.clearFlags) {
            // The sky fills every pixel the geometry leaves: clearing colour
            // first would only write the whole screen once more.
            case CameraClearFlags::Skybox:
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::SolidColor:
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::Depth:
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::Nothing:
                break;
        }
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);  // left-handed meshes wind clockwise on screen

        const unsigned frameFeatures = UploadFrame(viewProj, shadowMatrix, eye, sunDir, sunColor, shadowsOn);
        if (shadowsOn) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, shadowTex);
            glActiveTexture(GL_TEXTURE0);
        }
        glDisable(GL_BLEND);
        PrepareInstances(list.opaque);
        DrawLit(list.opaque, frameFeatures, false);
        if (cam.clearFlags == CameraClearFlags::Skybox) DrawSky(viewProj, sunDir, sunColor);
        if (!list.transparent.empty()) {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
            boundMaterial = nullptr;  // blended materials set their blend function on first use
            DrawLit(list.transparent, frameFeatures, true);
            glDepthMask(GL_TRUE);
        }
        submitMs += ThreadMilliseconds() - t0;
        DrawParticles(cam, viewProj);
        glDisable(GL_BLEND);
        if (chain.blur) {
            Blur(chain, fbo, sw, sh, w, h);
        } else if (target != fbo) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.fbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
            glBlitFramebuffer(0, 0, sw, sh, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
            glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        }
        glViewport(0, 0, w, h);
    }

    // Whether every vertex of a command is fully opaque.
    bool Opaque(const UiDrawCmd& c) const {
        for (std::uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i)
            if (uiBatch.vertices[uiBatch.indices[i]].a < 1.0f) return false;
        return true;
    }

    void DrawUi(unsigned fbo, int w, int h) {
        const double t0 = ThreadMilliseconds();
        BuildUi(uiBatch);
        submitMs += ThreadMilliseconds() - t0;
        if (uiBatch.commands.empty()) return;
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(0, 0, w, h);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(ui);
        ForgetBindings();
        glUniform2f(uiScreen, float(w), float(h));
        glUniform1i(uiTex, 0);
        glBindVertexArray(dynVao);
        glBindBuffer(GL_ARRAY_BUFFER, dynVbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(uiBatch.vertices.size() * sizeof(UiVertex)), uiBatch.vertices.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynEbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(uiBatch.indices.size() * 4), uiBatch.indices.data(),
                     GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(8));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(16));
        glActiveTexture(GL_TEXTURE0);
        // Plain panels skip the texture read, and opaque ones the blend: on
        // a software rasteriser both are paid per pixel, and the driving
        // HUD covers a fifth of the screen.
        GLuint program = ui;
        bool blending = true;
        for (const UiDrawCmd& c : uiBatch.commands) {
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
    impl_->ReadyNewcomers();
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
    // Whoever draws next (the GUI, a screenshot) may rebind anything.
    impl_->ForgetBindings();
}

}  // namespace bc
