// The sky gradient (or panorama) and the sun disc behind the geometry.
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "platform/render/internal/GlShaders.h"
#include "platform/render/internal/RendererImpl.h"

namespace bc {

// Expects the opaque geometry's depth to be in the target already. It changes depth, culling and
// blend state and sets them back to fixed values at the end, not to whatever the caller had.
void GlRenderer::Impl::DrawSky(const Matrix4x4& viewProj, Vector3 sunDir, Color sunColor) {
    const Material* mat = RenderSettings::skybox.get();
    const std::shared_ptr<Texture> tex = mat ? mat->GetTexture("_MainTex") : nullptr;
    // A texture without pixels counts as none, so the plain gradient is drawn instead.
    const SkyProgram& k = skies[tex && !tex->pixels.empty() ? 1 : 0];
    glUseProgram(k.id);
    ForgetBindings();
    const Matrix4x4 inv = viewProj.Inverse();
    float corners[12];
    // Bit 0 of i picks right over left and bit 1 top over bottom, so i = 1 is the bottom right
    // corner. Far point minus near point gives the view ray through that corner, with its length
    // left unnormalised.
    for (int i = 0; i < 4; ++i) {
        const float x = (i & 1) ? 1.0f : -1.0f, y = (i & 2) ? 1.0f : -1.0f;
        const Vector3 d = inv.MultiplyPoint({x, y, 1}) - inv.MultiplyPoint({x, y, -1});
        corners[i * 3] = d.x, corners[i * 3 + 1] = d.y, corners[i * 3 + 2] = d.z;
    }
    glUniform3fv(k.corners, 4, corners);
    // "_Exposure" scales the tint: skies painted for a mid-grey tint (the
    // sky kit's) use 2, so a lighter or darker "_Tint" brightens or dims them.
    const Color tint = mat ? mat->GetColor("_Tint") * mat->GetFloat("_Exposure", 1) : Color{0.55f, 0.72f, 0.95f, 1};
    // With fog on, the horizon matches the colour distant geometry fades to. Otherwise it goes 45%
    // of the way to white: a red of 0.55 becomes about 0.75.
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
    // The cleared depth equals the far plane's, where the sky lies, so GL_LESS would reject every
    // sky pixel.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);  // the grid's cells wind the other way
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, GlShaders::kSkyVertexCount);
    // A black sun adds nothing, so its draw is skipped.
    if (sunColor.r + sunColor.g + sunColor.b > 0) {
        glUseProgram(sunDisc.id);
        glUniformMatrix4fv(sunDisc.viewProj, 1, GL_FALSE, viewProj.m);
        glUniform3f(sunDisc.dir, sunDir.x, sunDir.y, sunDir.z);
        glUniform3f(sunDisc.color, sunColor.r, sunColor.g, sunColor.b);
        glEnable(GL_BLEND);
        // Adds the disc's light to the sky already drawn, so it can brighten but not darken it.
        glBlendFunc(GL_ONE, GL_ONE);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        glDisable(GL_BLEND);
    }
    glEnable(GL_CULL_FACE);
    // Left off, the depth mask would also block the next depth clear.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace bc
