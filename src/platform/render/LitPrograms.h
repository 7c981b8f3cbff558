#pragma once
// The lit shader, one program per set of features a draw needs, compiled on
// first use and kept. Uniform locations are looked up once per program.
#include <GL/gl.h>
#include <GL/glext.h>

#include <array>

namespace bc {

// Feature bits. The material and mesh decide the first four, the frame (sun
// shadows, point lights, fog) the next three, then batching, then the
// quality level.
namespace LitFeature {
inline constexpr unsigned kTextured = 1u << 0;
inline constexpr unsigned kVertexColor = 1u << 1;
inline constexpr unsigned kGloss = 1u << 2;
inline constexpr unsigned kUnlit = 1u << 3;
inline constexpr unsigned kShadows = 1u << 4;
inline constexpr unsigned kPointLights = 1u << 5;
inline constexpr unsigned kFog = 1u << 6;
inline constexpr unsigned kInstanced = 1u << 7;  // matrices per instance, not uniforms
// Sun and ambient light worked out per vertex, not per pixel: the cheapest
// quality level's way of lighting plain diffuse surfaces.
inline constexpr unsigned kVertexLight = 1u << 8;
inline constexpr unsigned kCount = 1u << 9;
// What per-vertex lighting cannot do (highlights, shadows, point lights,
// unlit surfaces need no light): those draws keep the per-pixel path.
inline constexpr unsigned kNeedsPixelLight = kGloss | kUnlit | kShadows | kPointLights;
}  // namespace LitFeature

struct LitProgram {
    GLuint id = 0;
    GLint model = -1, normal = -1, color = -1, emission = -1, gloss = -1;
};

class LitPrograms {
public:
    LitPrograms() = default;
    LitPrograms(const LitPrograms&) = delete;
    LitPrograms& operator=(const LitPrograms&) = delete;
    ~LitPrograms();
    // Null when that variant does not compile (logged once).
    const LitProgram* Get(unsigned features);

private:
    std::array<LitProgram, LitFeature::kCount> programs_{};
    std::array<bool, LitFeature::kCount> tried_{};
};

}  // namespace bc
