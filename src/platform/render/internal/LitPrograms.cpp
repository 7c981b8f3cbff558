/*
 * Builds variants of one shader pair by putting 0 or 1 defines in front of shared source, and
 * caches each by its feature bits. The bits index two parallel arrays, one for the program with
 * its locations and one for whether a build was tried, so a failed variant costs one attempt and
 * gives null from then on. Building and destroying both need the GL context current.
 */
#include "platform/render/internal/LitPrograms.h"

#include <cstdio>

#include "platform/render/internal/FrameUniforms.h"
#include "platform/render/internal/GlProgram.h"
#include "platform/render/internal/GlShaders.h"

namespace bc {

LitPrograms::~LitPrograms() {
    for (const LitProgram& p : programs_)
        if (p.id) glDeleteProgram(p.id);
}

const LitProgram* LitPrograms::Get(unsigned features) {
    // Keeps the index inside the arrays whatever bits come in.
    features &= LitFeature::kCount - 1;
    LitProgram& p = programs_[features];
    if (p.id || tried_[features]) return p.id ? &p : nullptr;
    tried_[features] = true;
    using namespace LitFeature;
    // The nine lines below come to 172 characters; a longer set has to fit here too, as snprintf
    // cuts off the rest.
    char defines[256];
    std::snprintf(defines, sizeof defines,
                  "#define TEXTURED %d\n#define VERTEX_COLOR %d\n#define GLOSS %d\n#define UNLIT %d\n"
                  "#define SHADOWS %d\n#define POINT_LIGHTS %d\n#define FOG %d\n#define INSTANCED %d\n"
                  "#define VERTEX_LIGHT %d\n",
                  (features & kTextured) ? 1 : 0, (features & kVertexColor) ? 1 : 0, (features & kGloss) ? 1 : 0,
                  (features & kUnlit) ? 1 : 0, (features & kShadows) ? 1 : 0, (features & kPointLights) ? 1 : 0,
                  (features & kFog) ? 1 : 0, (features & kInstanced) ? 1 : 0, (features & kVertexLight) ? 1 : 0);
    const char* version = "#version 330 core\n";
    // GLSL wants #version first, and the defines have to precede the code that tests them.
    const char* vs[] = {version, defines, GlShaders::kFrameBlock, GlShaders::kLitVertex};
    const char* fs[] = {version, defines, GlShaders::kFrameBlock, GlShaders::kLitFragment};
    p.id = GlProgram::Link(vs, 4, fs, 4, "lit");
    if (!p.id) return nullptr;
    const GLuint block = glGetUniformBlockIndex(p.id, "Frame");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(p.id, block, kFrameBlockBinding);
    p.model = glGetUniformLocation(p.id, "uModel");
    p.normal = glGetUniformLocation(p.id, "uNormalMatrix");
    p.color = glGetUniformLocation(p.id, "uColor");
    p.emission = glGetUniformLocation(p.id, "uEmission");
    p.gloss = glGetUniformLocation(p.id, "uGloss");
    // Samplers never change unit: colour on 0, the sun's shadow map on 1.
    glUseProgram(p.id);
    // A sampler the variant does not use has no location. The new program stays current on return;
    // UseLit then binds it for itself.
    if (const GLint tex = glGetUniformLocation(p.id, "uTex"); tex >= 0) glUniform1i(tex, 0);
    if (const GLint shadow = glGetUniformLocation(p.id, "uShadowMap"); shadow >= 0) glUniform1i(shadow, 1);
    return &p;
}

}  // namespace bc
