// Meshes and textures going up to the GPU: on first use, or as they join
// the scene, before they are in view.
#include <algorithm>
#include <memory>

#include "platform/core/Registry.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/internal/RendererImpl.h"

namespace bc {

// Makes m's vertex array current, creating its buffers if they are absent or from a dead context
// and filling them if they hold another version. boundMesh lets repeated draws of one mesh skip
// the GL calls, so code that binds another vertex array directly has to call ForgetBindings.
void GlRenderer::Impl::Bind(const Mesh& m) {
    if (boundMesh == &m && m.gpuVersion == m.version()) return;
    boundMesh = &m;
    auto* g = dynamic_cast<GpuMesh*>(m.gpu.get());
    if (!g || g->generation != ContextGeneration()) {
        // Replacing the old object runs its destructor, which leaves a dead context's names alone.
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
    // Colours count only when there is one per vertex: 100 vertices with 99 colours are packed
    // without any, at 8 floats each instead of 12.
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
    // The index buffer binding is stored in the vertex array, so g->vao has to be bound by now.
    // The attribute pointers below likewise record the buffer bound to GL_ARRAY_BUFFER.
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
        // This vertex array may have held colours in an earlier version; left on, attribute 3
        // would still read with the old 48-byte stride.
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

bool GlRenderer::Impl::Uploaded(const Mesh& m) {
    const auto* g = dynamic_cast<const GpuMesh*>(m.gpu.get());
    return g && g->generation == ContextGeneration() && m.gpuVersion == m.version();
}

void GlRenderer::Impl::UploadTexturesOf(const Material* m) {
    if (!m) return;
    if (const std::shared_ptr<Texture> tex = m->GetTexture("_MainTex")) TextureId(tex.get());
}

// Leaves the texture bound on the active unit, so the caller picks the unit first. Sampling
// settings are sent along with the pixels, so a changed filter or wrap mode needs a new version to
// take effect.
GLuint GlRenderer::Impl::TextureId(const Texture* t) {
    if (!t || t->pixels.empty()) {
        // Untextured quads (plain UI panels, buttons) must not pick up
        // whatever was bound last, such as the font atlas.
        glBindTexture(GL_TEXTURE_2D, white);
        return white;
    }
    auto* g = dynamic_cast<GpuTexture*>(t->gpu.get());
    if (!g || g->generation != ContextGeneration()) {
        t->gpu = std::make_unique<GpuTexture>();
        g = static_cast<GpuTexture*>(t->gpu.get());
        glGenTextures(1, &g->id);
        t->gpuVersion = 0;
    }
    glBindTexture(GL_TEXTURE_2D, g->id);
    if (t->gpuVersion != t->version) {
        t->gpuVersion = t->version;
        // RGBA8 rows are a multiple of 4 bytes at any width (3 pixels make 12), so this alignment
        // adds no padding.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width, t->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t->pixels.data());
        const bool mips = t->mipmaps && t->filterMode == FilterMode::Bilinear;
        if (mips) glGenerateMipmap(GL_TEXTURE_2D);
        const GLint mag = t->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        // Without mipmaps the filter has to be a plain one: GL's default minifying filter expects
        // a full chain, and the texture would count as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mips ? GL_LINEAR_MIPMAP_LINEAR : mag);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        const GLint wrap = t->wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    return g->id;
}

// Works from running arrival counts: the difference since the last call says how many entries at
// the end of each registry are new, which relies on arrivals being appended. With 10 arrivals
// readied, 13 now and 8 objects live, entries 5 to 7 are handled.
void GlRenderer::Impl::ReadyNewcomers() {
    const unsigned renderers = Registry<MeshRenderer>::arrivals(), terrains = Registry<TerrainRenderer>::arrivals();
    if (renderers == readiedRenderers && terrains == readiedTerrains) return;
    const auto& meshes = Registry<MeshRenderer>::all();
    const auto& grounds = Registry<TerrainRenderer>::all();
    // More may have arrived than are still live; without the cap the start index below would wrap
    // under zero.
    const std::size_t newMeshes = std::min<std::size_t>(renderers - readiedRenderers, meshes.size());
    const std::size_t newGrounds = std::min<std::size_t>(terrains - readiedTerrains, grounds.size());
    readiedRenderers = renderers;
    readiedTerrains = terrains;
    // TextureId binds on the active unit, and unit 1 is the shadow map's.
    glActiveTexture(GL_TEXTURE0);
    for (std::size_t i = meshes.size() - newMeshes; i < meshes.size(); ++i) {
        const MeshRenderer* r = meshes[i];
        for (const std::shared_ptr<Material>& m : r->materials) UploadTexturesOf(m.get());
        const MeshFilter* f = r->filter();
        if (!f || !f->mesh) continue;
        if (!Uploaded(*f->mesh)) Bind(*f->mesh);
    }
    for (std::size_t i = grounds.size() - newGrounds; i < grounds.size(); ++i) {
        const TerrainRenderer* t = grounds[i];
        UploadTexturesOf(t->material.get());
        for (const TerrainRenderer::Chunk& c : t->chunks())
            for (const std::shared_ptr<Mesh>& m : c.lods)
                if (m && !Uploaded(*m)) Bind(*m);
    }
    // With no vertex array bound, a later index buffer bind cannot alter the last mesh's. The
    // notes of what is bound must then be dropped too.
    glBindVertexArray(0);
    ForgetBindings();
    // Room for everything live now, counted afresh: an object switched off
    // and on again arrives again, and a running count would grow the lists
    // (and reallocate them) each time it does, every frame for one that
    // blinks.
    std::size_t room = 0;
    for (const MeshRenderer* r : meshes)
        if (const MeshFilter* f = r->filter(); f && f->mesh)
            room += std::max<std::size_t>(f->mesh->subMeshes.size(), 1);
    for (const TerrainRenderer* t : grounds) {
        room += t->chunks().size();
        roomForChunks = std::max(roomForChunks, t->chunks().size());
    }
    roomForItems = std::max(roomForItems, room);
    list.opaque.reserve(roomForItems);
    list.transparent.reserve(roomForItems);
    list.shadowCasters.reserve(roomForItems);
    list.terrainLods.reserve(roomForChunks);
    // A run holds at least kMinInstances items, so this division bounds the number of runs.
    runs.reserve(roomForItems / kMinInstances + 1);
    instances.reserve(roomForItems * kInstanceFloats);
}

}  // namespace bc
