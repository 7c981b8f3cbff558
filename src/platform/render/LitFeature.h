#pragma once
// Feature bits of the lit shader. The material and mesh decide the first
// four, the frame (sun shadows, point lights, fog) the next three, then
// batching, then the quality level.
namespace bc::LitFeature {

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
// What per-vertex lighting cannot do (highlights, shadows, unlit surfaces
// need no light): those draws keep the per-pixel path. Point lights it
// takes at the vertices.
inline constexpr unsigned kNeedsPixelLight = kGloss | kUnlit | kShadows;

}  // namespace bc::LitFeature
