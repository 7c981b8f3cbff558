#pragma once
// GLSL 330 sources of the built-in shaders.
namespace bc::GlShaders {

// Bodies without a #version line: LitPrograms adds it, the feature
// defines and kFrameBlock in front.
extern const char* const kFrameBlock;
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Vertices of the sky's grid: kSkyVertex's kColumns x kRows cells, 6 each.
inline constexpr int kSkyVertexCount = 10 * 16 * 6;
extern const char* const kSunVertex;  // 6 vertices
extern const char* const kSunFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kUiPlainFragment;
extern const char* const kFullscreenVertex;
extern const char* const kBlurFragment;
extern const char* const kCopyFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;

}  // namespace bc::GlShaders
