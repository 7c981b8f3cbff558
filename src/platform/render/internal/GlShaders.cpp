#include "platform/render/internal/GlShaders.h"

namespace bc::GlShaders {

// The lit shader is compiled once per combination of the features a draw
// needs (see LitPrograms): a software rasteriser pays for every branch and
// varying whether it is taken or not, so unused ones are compiled out. The
// per-frame camera, sun, fog and point lights come from the Frame block.
const char* const kFrameBlock = R"(
layout(std140) uniform Frame {
    mat4 uViewProj;
    mat4 uShadowMatrix;
    vec4 uEye;         // xyz
    vec4 uSunDir;      // towards the sun
    vec4 uSunColor;    // colour * intensity
    vec4 uAmbient;
    vec4 uFog;         // rgb, density
    vec4 uPointPos[4]; // xyz, range
    vec4 uPointColor[4];
    vec4 uParams;      // shadow texel size, point light count
};
)";

const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#if INSTANCED
// Runs of one mesh in one material (crates, car parts) go in one draw, each
// copy's matrices in the instance buffer.
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
#define MODEL aModel
#define NORMAL_MATRIX aNormalMatrix
#else
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
#define MODEL uModel
#define NORMAL_MATRIX uNormalMatrix
#endif
// Only point lights and highlights need the world position per pixel
// (per-vertex lighting takes the point lights at the vertices).
#define NEEDS_WORLD ((POINT_LIGHTS && !VERTEX_LIGHT) || GLOSS)
#if NEEDS_WORLD
out vec3 vWorld;
#endif
#if FOG
out float vFog;  // visibility: exp(-density * distance), smooth enough per vertex
#endif
#if VERTEX_LIGHT
out vec3 vLight;  // ambient + sun, interpolated across the triangle
#else
out vec3 vNormal;
#endif
#if TEXTURED
out vec2 vUv;
#endif
#if VERTEX_COLOR
out vec4 vColor;
#endif
#if SHADOWS
out vec4 vShadow;
#endif
void main() {
    vec4 w = MODEL * vec4(aPos, 1.0);
#if NEEDS_WORLD
    vWorld = w.xyz;
#endif
#if FOG
    vFog = exp(-uFog.a * length(w.xyz - uEye.xyz));
#endif
#if VERTEX_LIGHT
    vec3 n = normalize(NORMAL_MATRIX * aNormal);
    vLight = uAmbient.rgb + uSunColor.rgb * max(dot(n, uSunDir.xyz), 0.0);
#if POINT_LIGHTS
    // Headlight pools are broad and soft: at the vertices they cost a few
    // lights per vertex instead of per pixel.
    for (int i = 0; i < int(uParams.y); ++i) {
        vec3 d = uPointPos[i].xyz - w.xyz;
        float dist = length(d);
        float fade = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
        vLight += uPointColor[i].rgb * max(dot(n, d / max(dist, 1e-4)), 0.0) * fade;
    }
#endif
#else
    vNormal = NORMAL_MATRIX * aNormal;
#endif
#if TEXTURED
    vUv = aUv;
#endif
#if VERTEX_COLOR
    vColor = aColor;
#endif
#if SHADOWS
    vShadow = uShadowMatrix * w;
#endif
    gl_Position = uViewProj * w;
}
)";

const char* const kLitFragment = R"(
#define NEEDS_WORLD ((POINT_LIGHTS && !VERTEX_LIGHT) || GLOSS)
#if NEEDS_WORLD
in vec3 vWorld;
#endif
#if FOG
in float vFog;
#endif
#if VERTEX_LIGHT
in vec3 vLight;
#else
in vec3 vNormal;
#endif
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTex;
#endif
#if VERTEX_COLOR
in vec4 vColor;
#endif
#if SHADOWS
in vec4 vShadow;
uniform sampler2DShadow uShadowMap;
#endif
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uGloss;
out vec4 fragColor;

#if SHADOWS
float SunVisibility() {
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // One tap: the map's linear compare filter already blends 2x2 texels.
    // Four offset taps looked a touch softer but cost a third of the frame
    // on a software rasteriser.
    return texture(uShadowMap, vec3(p.xy, p.z - 0.0015));
}
#endif

void main() {
    vec4 base = uColor;
#if VERTEX_COLOR
    base *= vColor;
#endif
#if TEXTURED
    base *= texture(uTex, vUv);
#endif
#if UNLIT
    vec3 c = base.rgb;
#elif VERTEX_LIGHT
    vec3 c = base.rgb * vLight + uEmission;
#else
    // inversesqrt rather than normalize: on a software rasteriser the
    // latter is a square root and a division per pixel.
    vec3 n = vNormal * inversesqrt(dot(vNormal, vNormal));
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, uSunDir.xyz), 0.0);
#if SHADOWS
    if (diffuse > 0.0) diffuse *= SunVisibility();
#endif
    vec3 light = uAmbient.rgb + uSunColor.rgb * diffuse;
#if POINT_LIGHTS
    int points = int(uParams.y);
    for (int i = 0; i < points; ++i) {
        vec3 d = uPointPos[i].xyz - vWorld;
        float dist = length(d);
        float fade = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
        light += uPointColor[i].rgb * max(dot(n, d / max(dist, 1e-4)), 0.0) * fade;
    }
#endif
    vec3 c = base.rgb * light + uEmission;
#if GLOSS
    vec3 toEye = normalize(uEye.xyz - vWorld);
    c += uSunColor.rgb * (pow(max(dot(n, normalize(uSunDir.xyz + toEye)), 0.0), 8.0 + 120.0 * uGloss) * uGloss * 0.5);
#endif
#endif
#if FOG
    c = mix(uFog.rgb, c, vFog);
#endif
    fragColor = vec4(c, base.a);
}
)";

// Sky bodies take "#version" and "#define TEXTURED 0/1" in front: the
// panorama lookup is compiled out when the sky has no texture.
//
// The sky is a grid of cells over the screen, two triangles each, made from
// gl_VertexID alone. Its gradient, panorama and the broad glow round the sun
// are smooth, so they are worked out at the grid's corners and the colour
// is interpolated: a software rasteriser shades the sky's pixels one by
// one, they are a third of the screen, and a direction, an atan and a
// texture read per pixel made each cost about four plain fills. (Colours, not
// texture coordinates, are interpolated, so the panorama has no seam where
// atan wraps.) The sun's small bright disc, which does need each pixel's
// direction, is a quad of its own (kSunVertex).
const char* const kSkyVertex = R"(
uniform vec3 uCorners[4];  // view directions at the screen's corners: (-1,-1), (1,-1), (-1,1), (1,1)
uniform vec3 uTint;
uniform vec3 uHorizon;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
#if TEXTURED
uniform sampler2D uTex;
#endif
const int kColumns = 10, kRows = 16;
out vec3 vColor;
const ivec2 kCells[6] = ivec2[6](ivec2(0, 0), ivec2(1, 0), ivec2(1, 1), ivec2(0, 0), ivec2(1, 1), ivec2(0, 1));
void main() {
    int cell = gl_VertexID / 6;
    vec2 t = vec2(ivec2(cell % kColumns, cell / kColumns) + kCells[gl_VertexID % 6]) / vec2(kColumns, kRows);
    // A pinhole camera's view direction is linear across the screen.
    vec3 d = normalize(mix(mix(uCorners[0], uCorners[1], t.x), mix(uCorners[2], uCorners[3], t.x), t.y));
    float up = d.y;
    vec3 zenith = uTint * 0.75;
    vec3 c = up > 0.0 ? mix(uHorizon, zenith, pow(up, 0.6)) : mix(uHorizon, uHorizon * 0.6, clamp(-up * 3.0, 0.0, 1.0));
#if TEXTURED
    vec2 uv = vec2(atan(d.x, d.z) / 6.2831853 + 0.5, clamp(up * 0.5 + 0.5, 0.0, 1.0));
    c *= textureLod(uTex, uv, 0.0).rgb * 1.6;
#endif
    vColor = c + uSunColor * (pow(max(dot(d, uSunDir), 0.0), 12.0) * 0.2);
    gl_Position = vec4(t * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// The sun's disc: a quad round the sun's direction at the far plane, added
// onto the sky where nothing stands in front. Beyond kSunQuadSpread
// (about 7.4 degrees) s^900 * 4 is below 1/255, so the quad holds all of it.
const char* const kSunVertex = R"(#version 330 core
uniform mat4 uViewProj;  // used with w = 0, so without the camera's position: the sun is infinitely far
uniform vec3 uSunDir;
out vec3 vDir;
const float kSunQuadSpread = 0.13;  // tan of the quad's half width
const vec2 kCorners[6] = vec2[6](vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, -1), vec2(1, 1), vec2(-1, 1));
void main() {
    vec3 side = normalize(cross(uSunDir, abs(uSunDir.y) < 0.99 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0)));
    vec3 up = cross(side, uSunDir);
    vec2 c = kCorners[gl_VertexID];
    vDir = uSunDir + (side * c.x + up * c.y) * kSunQuadSpread;
    vec4 p = uViewProj * vec4(vDir, 0.0);
    gl_Position = p.xyww;
}
)";

const char* const kSunFragment = R"(#version 330 core
in vec3 vDir;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    // s^900 by squaring s^2 (no square root): a software rasteriser's pow
    // is a log and an exp per pixel.
    float along = max(dot(vDir, uSunDir), 0.0);
    float s2 = along * along / dot(vDir, vDir);
    float s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8, s32 = s16 * s16;
    float s64 = s32 * s32, s128 = s64 * s64, s256 = s128 * s128, s512 = s256 * s256;
    fragColor = vec4(uSunColor * (s512 * s256 * s128 * s4 * 4.0), 1.0);
}
)";

const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vUv * 2.0 - 1.0);
    float a = 1.0 - smoothstep(0.4, 1.0, r);
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";

// Untextured panels: the colour alone.
const char* const kUiPlainFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

const char* const kFullscreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* const kBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
uniform vec2 uStep;  // uv offset per tap
out vec4 fragColor;
void main() {
    const float w[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
    vec4 c = texture(uTex, vUv) * w[0];
    for (int i = 1; i < 5; ++i) {
        c += texture(uTex, vUv + uStep * float(i)) * w[i];
        c += texture(uTex, vUv - uStep * float(i)) * w[i];
    }
    fragColor = c;
}
)";

const char* const kCopyFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv); }
)";

const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * uModel * vec4(aPos, 1.0); }
)";

const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

}  // namespace bc::GlShaders
