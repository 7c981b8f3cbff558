// The lit meshes and terrain: programs per feature set, materials, and
// instanced runs of the opaque list.
#include <algorithm>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/render/internal/RendererImpl.h"

namespace bc {

// Code that calls glUseProgram or glBindVertexArray directly has to call this, or UseLit and Bind
// would skip a bind that is needed. SetModel's note may stay: a program object keeps its uniform
// values while others are in use.
void GlRenderer::Impl::ForgetBindings() {
    boundMesh = nullptr;
    boundLit = nullptr;
    boundMaterial = nullptr;
}

// p has to be the current program, as glUniform writes to that one. A uniform the variant does not
// use has location -1, which GL ignores, so no feature test is needed.
void GlRenderer::Impl::UseMaterial(const LitProgram& p, const Material& m, bool blended) {
    const Color c = m.SurfaceColor();
    glUniform4f(p.color, c.r, c.g, c.b, c.a);
    const Color e = m.HasProperty("_Emission") ? m.GetColor("_Emission") : Color::black();
    glUniform3f(p.emission, e.r, e.g, e.b);
    glUniform1f(p.gloss, m.GetFloat("_Glossiness", 0));
    if (const std::shared_ptr<Texture> tex = m.GetTexture("_MainTex")) {
        glActiveTexture(GL_TEXTURE0);
        TextureId(tex.get());
    }
    // Both modes scale the source by its alpha: 0.8 at alpha 0.5 over 0.3 gives 0.7 when added and
    // 0.55 when blended.
    if (blended) glBlendFunc(GL_SRC_ALPHA, m.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

bool GlRenderer::Impl::SameBatch(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.material == b.material && a.features == b.features && a.start == b.start &&
        a.count == b.count;
}

// Only neighbours are merged, so the order of items decides how much is instanced. Were
// kMinInstances 4, A A A A B A A would give one run, first 0 and count 4, and the rest would stay
// single draws. DrawLit has to get the same list, since runs refer to it by index.
void GlRenderer::Impl::PrepareInstances(const std::vector<DrawItem>& items) {
    runs.clear();
    instances.clear();
    for (std::size_t i = 0; i < items.size();) {
        std::size_t n = 1;
        while (i + n < items.size() && SameBatch(items[i + n], items[i])) ++n;
        if (n >= kMinInstances) {
            runs.push_back({i, n, instances.size()});
            for (std::size_t k = i; k < i + n; ++k) {
                // 16 + 9 floats per item; kInstanceFloats has to equal this 25 for the stride in
                // BindInstances.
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

// Call after Bind, as the pointers are stored in the mesh's vertex array. A matrix attribute takes
// one location per column: 4 to 7 for the model, 8 to 10 for the normals. For a run at float 125,
// model column 2 starts at byte (125 + 8) * 4 = 532.
void GlRenderer::Impl::BindInstances(std::size_t offsetFloats) {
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

bool GlRenderer::Impl::UseLit(unsigned features, const Material& m, bool blended) {
    if (features & LitFeature::kNeedsPixelLight) features &= ~LitFeature::kVertexLight;
    const LitProgram* p = lit.Get(features);
    if (!p) return false;
    if (p != boundLit) {
        boundLit = p;
        // Material uniforms belong to a program, so a newly bound one needs them sent even for the
        // same material.
        boundMaterial = nullptr;
        glUseProgram(p->id);
    }
    if (&m != boundMaterial) {
        boundMaterial = &m;
        UseMaterial(*p, m, blended);
    }
    return true;
}

// Needs a successful UseLit first, for boundLit.
void GlRenderer::Impl::SetModel(const DrawItem& d) {
    if (modelOf == boundLit && std::equal(d.model.m, d.model.m + 16, lastModel) &&
        std::equal(d.normalMatrix, d.normalMatrix + 9, lastNormal))
        return;
    modelOf = boundLit;
    std::copy(d.model.m, d.model.m + 16, lastModel);
    std::copy(d.normalMatrix, d.normalMatrix + 9, lastNormal);
    glUniformMatrix4fv(boundLit->model, 1, GL_FALSE, d.model.m);
    glUniformMatrix3fv(boundLit->normal, 1, GL_FALSE, d.normalMatrix);
}

void GlRenderer::Impl::DrawLit(const std::vector<DrawItem>& items, unsigned frameFeatures, bool blended) {
    std::size_t nextRun = 0;
    for (std::size_t i = 0; i < items.size();) {
        const DrawItem& d = items[i];
        // GL takes a byte offset into the index buffer: start 300 is byte 1200.
        const void* indices = reinterpret_cast<void*>(std::uintptr_t(d.start) * 4);
        if (!blended && nextRun < runs.size() && runs[nextRun].first == i) {
            const Run& r = runs[nextRun++];
            // Advanced before UseLit, so a variant that fails to build skips the run instead of
            // looping on it.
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

}  // namespace bc
