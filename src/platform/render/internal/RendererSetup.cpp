// Compiling the built-in programs and making the buffers every frame reuses.
#include "platform/render/internal/GlProgram.h"
#include "platform/render/internal/GlShaders.h"
#include "platform/render/internal/RendererImpl.h"

namespace bc {

using GlProgram::Link;

// Compiles the programs first and makes the buffers after, returning false at the first check that
// finds a program missing. It needs a current GL context. A failure part way leaves the remaining
// ids at 0, which the destructor copes with.
bool GlRenderer::Impl::Init() {
    for (int textured = 0; textured < 2; ++textured) {
        const char* header =
            textured ? "#version 330 core\n#define TEXTURED 1\n" : "#version 330 core\n#define TEXTURED 0\n";
        // The header is a separate string ahead of the shared source because #version must come
        // before any other shader code. One source thus yields both variants, and skies[1] is the
        // textured one that DrawSky picks by index.
        const char* vs[] = {header, GlShaders::kSkyVertex};
        const char* fs[] = {header, GlShaders::kSkyFragment};
        SkyProgram& k = skies[textured];
        k.id = GlProgram::Link(vs, 2, fs, 2, "sky");
        if (!k.id) return false;
        // A uniform the linker dropped gives -1. GL ignores writes to location -1, and DrawSky
        // tests for it before binding a texture.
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
    // Reserves storage without filling it. The indexed binding on the next line is what lets the
    // programs' uniform blocks read this buffer.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameUniforms), nullptr, GL_DYNAMIC_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlockBinding, frameUbo);
    glGenBuffers(1, &instanceVbo);
    runs.reserve(64);
    // 25 floats each for 1024 instances, so 25600 floats; a larger frame still works but makes the
    // vector grow.
    instances.reserve(kInstanceFloats * 1024);
    // A core profile refuses to draw with no vertex array bound, so passes that read no
    // attributes, such as DrawSky, bind this empty one.
    glGenVertexArrays(1, &emptyVao);
    glGenVertexArrays(1, &dynVao);
    glGenBuffers(1, &dynVbo);
    glGenBuffers(1, &dynEbo);
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    const unsigned char px[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // The default minifying filter expects mipmaps. With only level 0 present the texture would
    // count as incomplete and would not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    particleVerts.reserve(9 * 4 * 2000);
    overlay.vertices.reserve(4096);
    return true;
}

GlRenderer::Impl::~Impl() {
    scene.Free();
    blurA.Free();
    blurB.Free();
    for (GLuint p : {skies[0].id, skies[1].id, sunDisc.id, particle, ui, uiPlain, blur, copy, depth})
        if (p) glDeleteProgram(p);
    // GL ignores the name 0 in these delete calls, so they need no test even when Init stopped
    // early. The context must still be current here.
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
    ++ContextGeneration();
}

}  // namespace bc
