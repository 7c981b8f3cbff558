#pragma once
// What every lit draw of one camera shares, uploaded once per camera as the
// std140 "Frame" uniform block (GlShaders::kFrameBlock) instead of a dozen
// glUniform calls per program.
namespace bc {

struct FrameUniforms {
    float viewProj[16];
    float shadowMatrix[16];
    float eye[4];
    float sunDir[4];  // towards the sun
    float sunColor[4];  // colour * intensity
    float ambient[4];
    float fog[4];  // rgb, density per world unit (0 = none)
    float pointPos[4][4];  // xyz, range in world units
    float pointColor[4][4];
    float params[4];  // shadow texel size (uv), point light count
};
static_assert(sizeof(FrameUniforms) == 4 * (16 + 16 + 4 * 5 + 16 + 16 + 4), "std140 layout is tightly packed vec4s");

// Uniform buffer binding point of the Frame block.
inline constexpr unsigned kFrameBlockBinding = 0;

}  // namespace bc
