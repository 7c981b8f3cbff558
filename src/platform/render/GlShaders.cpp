/*
 * GLSL 3.30 sources for the lit world, sky, particles, 2D overlay, fullscreen passes and
 * depth-only drawing. Vertex and fragment stages meet through outputs and inputs of the same name,
 * so a varying has to be renamed on both sides. The sky and fullscreen stages build their triangle
 * from gl_VertexID and read no vertex attributes.
 */
#include "platform/render/GlShaders.h"

namespace bc::GlShaders {

// The shadow position is worked out from the world position, so uShadowMatrix must take world
// space to the light's clip space. The normal is left unnormalised because interpolation would
// shorten it again.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadow;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    vShadow = uShadowMatrix * w;
    gl_Position = uViewProj * w;
}
)";

// Shadows average four compared samples, 0.75 texel either side of the centre on each axis; the
// 0.0015 taken off the depth keeps surfaces from shadowing themselves, and points outside the map
// count as lit. Point lights fade linearly: at distance 4 with range 10, 0.6 is left. The range
// must be above zero and uPointCount at most 4, the size of the arrays. Back faces flip their
// normal, and fog covers unlit surfaces too.
const char* const kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadow;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uGloss;
uniform int uUnlit;
uniform int uHasTex;
uniform sampler2D uTex;
uniform vec3 uEye;
uniform vec3 uSunDir;      // towards the sun
uniform vec3 uSunColor;    // colour * intensity
uniform vec3 uAmbient;
uniform vec4 uFog;         // rgb, density (0 = none)
uniform int uPointCount;
uniform vec4 uPointPos[4]; // xyz, range
uniform vec3 uPointColor[4];
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
out vec4 fragColor;

float SunVisibility() {
    if (uShadows == 0) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float s = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 o = vec2((i & 1) == 0 ? -0.5 : 0.5, (i & 2) == 0 ? -0.5 : 0.5) * uShadowTexel * 1.5;
        s += texture(uShadowMap, vec3(p.xy + o, p.z - 0.0015));
    }
    return s * 0.25;
}

void main() {
    vec4 base = uColor * vColor;
    if (uHasTex != 0) base *= texture(uTex, vUv);
    vec3 c;
    if (uUnlit != 0) {
        c = base.rgb;
    } else {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float diffuse = max(dot(n, uSunDir), 0.0);
        vec3 light = uAmbient + uSunColor * diffuse * SunVisibility();
        vec3 toEye = normalize(uEye - vWorld);
        float spec = uGloss > 0.0 ? pow(max(dot(n, normalize(uSunDir + toEye)), 0.0), 8.0 + 120.0 * uGloss) * uGloss : 0.0;
        for (int i = 0; i < uPointCount; ++i) {
            vec3 d = uPointPos[i].xyz - vWorld;
            float dist = length(d);
            float fade = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
            light += uPointColor[i] * max(dot(n, d / max(dist, 1e-4)), 0.0) * fade;
        }
        c = base.rgb * light + uSunColor * spec * 0.5 + uEmission;
    }
    if (uFog.a > 0.0) {
        float f = exp(-uFog.a * length(vWorld - uEye));
        c = mix(uFog.rgb, c, f);
    }
    fragColor = vec4(c, base.a);
}
)";

// The view ray runs from the near plane to the far plane through each corner. Depth comes out as
// exactly 1, so over a buffer cleared to 1 the sky passes only a test that accepts equality, such
// as GL_LEQUAL.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInvViewProj;
out vec3 vDir;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vec4 a = uInvViewProj * vec4(p, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(p, 1.0, 1.0);
    vDir = b.xyz / b.w - a.xyz / a.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Below the horizon the colour darkens to 0.6 of uHorizon, reached at d.y = -1/3. The texture is
// wrapped by compass angle, with +z at u = 0.5 and straight up at v = 1. Power 900 gives the small
// sun disc, power 12 the wide glow.
const char* const kSkyFragment = R"(#version 330 core
in vec3 vDir;
uniform vec3 uTint;
uniform vec3 uHorizon;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform int uHasTex;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec3 d = normalize(vDir);
    float up = d.y;
    vec3 zenith = uTint * 0.75;
    vec3 c = up > 0.0 ? mix(uHorizon, zenith, pow(up, 0.6)) : mix(uHorizon, uHorizon * 0.6, clamp(-up * 3.0, 0.0, 1.0));
    if (uHasTex != 0) {
        vec2 uv = vec2(atan(d.x, d.z) / 6.2831853 + 0.5, clamp(up * 0.5 + 0.5, 0.0, 1.0));
        c *= texture(uTex, uv).rgb * 1.6;
    }
    float s = max(dot(d, uSunDir), 0.0);
    c += uSunColor * (pow(s, 900.0) * 4.0 + pow(s, 12.0) * 0.2);
    fragColor = vec4(c, 1.0);
}
)";

// Positions arrive already in world space, so there is no model matrix.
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

// Draws a soft round dot without a texture: full alpha to 0.4 of the radius, none from 1.0 on,
// which leaves the quad's corners empty.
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

// Maps 0..uScreen to -1..1 without flipping y, so y = 0 is the bottom edge in clip space: on an
// 800 by 600 screen, (400, 150) becomes (0, -0.5).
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

// One triangle with corners at -1 and 3 covers the whole viewport; its uv runs to 2, but the
// visible part spans 0 to 1.
const char* const kFullscreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Nine taps along one line, so a blur in both directions takes two passes with uStep turned. The
// weights, side ones counted twice, add up to about 1, which keeps the brightness.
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

// Depth is written without any output from this stage.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

}  // namespace bc::GlShaders
