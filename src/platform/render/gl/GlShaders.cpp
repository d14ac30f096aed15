#include "platform/render/gl/GlShaders.h"

namespace isles::glsl {

std::string flatShaded(const char* meshSource) {
    std::string s = meshSource;
    for (const char* decl : {"out vec3 vNormal;", "out vec4 vColor;", "in vec3 vNormal;", "in vec4 vColor;"}) {
        const std::string d = decl;
        // At the start of a line only, so "out" in "in" declarations is not matched twice.
        for (std::size_t at = s.find("\n" + d); at != std::string::npos; at = s.find("\n" + d, at + d.size() + 6))
            s.insert(at + 1, "flat ");
    }
    return s;
}

// Shared by the lit, unlit and water programs. Locations 4..7 hold the per-instance matrix.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProj * world;
}
)";

const char* const kLitFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uTint;
uniform float uUseVertexColor;
uniform sampler2D uTexture;
uniform vec2 uTexOffset;
uniform vec2 uTexScale;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
uniform vec3 uCameraPos;
out vec4 fragColor;
void main() {
    vec4 base = mix(vec4(1.0), vColor, uUseVertexColor) * uTint * texture(uTexture, vUv * uTexScale + uTexOffset);
    vec3 n = normalize(vNormal);
    // Wrapped diffuse keeps the shadow side soft instead of black.
    float diffuse = clamp((dot(n, -uLightDir) + 0.25) / 1.25, 0.0, 1.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 color = base.rgb * (ambient + uLightColor * diffuse);
    float dist = distance(vWorld, uCameraPos);
    float fog = uFogParams.z * clamp((dist - uFogParams.x) / max(uFogParams.y - uFogParams.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog), base.a);
}
)";

// The lit program for packed flat-shaded meshes: a face's light is the same all over it, so it is
// worked out once per corner and handed on flat with the colour; the fragment only adds the texture
// and the fog, its distance interpolated from the corners (over a face no closer than the fog's
// start this is the same to well under a colour step). Two inputs to interpolate instead of four.
const char* const kLitFlatVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
uniform vec4 uTint;
uniform float uUseVertexColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPos;
flat out vec4 vLit;
out vec3 vUvFog;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec3 n = normalize(transpose(inverse(mat3(aModel))) * aNormal);
    float diffuse = clamp((dot(n, -uLightDir) + 0.25) / 1.25, 0.0, 1.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec4 base = mix(vec4(1.0), aColor, uUseVertexColor) * uTint;
    vLit = vec4(base.rgb * (ambient + uLightColor * diffuse), base.a);
    vUvFog = vec3(aUv, distance(world.xyz, uCameraPos));
    gl_Position = uViewProj * world;
}
)";

const char* const kLitFlatFragment = R"(#version 300 es
precision highp float;
flat in vec4 vLit;
in vec3 vUvFog;
uniform sampler2D uTexture;
uniform vec2 uTexOffset;
uniform vec2 uTexScale;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
out vec4 fragColor;
void main() {
    vec4 base = vLit * texture(uTexture, vUvFog.xy * uTexScale + uTexOffset);
    float fog = uFogParams.z * clamp((vUvFog.z - uFogParams.x) / max(uFogParams.y - uFogParams.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(base.rgb, uFogColor, fog), base.a);
}
)";

const char* const kUnlitFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uTint;
uniform float uUseVertexColor;
uniform sampler2D uTexture;
uniform vec2 uTexOffset;
uniform vec2 uTexScale;
out vec4 fragColor;
void main() {
    fragColor = mix(vec4(1.0), vColor, uUseVertexColor) * uTint * texture(uTexture, vUv * uTexScale + uTexOffset);
}
)";

// Ripples come from the material's texture, scrolled by its main texture offset; a second,
// slower sample crosses the first so the pattern never looks like a sliding picture.
const char* const kWaterFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uTint;
uniform vec4 uSecondary;
uniform sampler2D uTexture;
uniform vec2 uTexOffset;
uniform vec2 uTexScale;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
uniform vec3 uCameraPos;
uniform float uTime;
out vec4 fragColor;
void main() {
    vec2 uv = vUv * uTexScale;
    vec4 a = texture(uTexture, uv + uTexOffset);
    vec4 b = texture(uTexture, uv * 0.7 + vec2(0.31, 0.17) - uTexOffset * 0.6 + vec2(0.0, uTime * 0.004));
    float ripple = a.r * 0.6 + b.g * 0.4;
    vec3 n = normalize(vNormal + vec3(a.b - 0.5, 0.0, b.b - 0.5) * 0.3);
    vec3 toEye = normalize(uCameraPos - vWorld);
    // Looking down shows the water's own colour; towards the horizon it mirrors the sky.
    vec3 body = mix(uSecondary.rgb, uTint.rgb * vColor.rgb, 0.55 + 0.45 * ripple);
    body *= uSkyAmbient * 0.6 + uLightColor * 0.55;
    float fresnel = pow(1.0 - clamp(dot(normalize(vNormal), toEye), 0.0, 1.0), 4.0);
    vec3 color = mix(body, uFogColor, fresnel * 0.8);
    color += vec3(1.0) * smoothstep(0.55, 0.85, a.r) * 0.16;
    vec3 h = normalize(-uLightDir + toEye);
    color += uLightColor * pow(max(dot(n, h), 0.0), 120.0) * 0.7;
    float dist = distance(vWorld, uCameraPos);
    float fog = uFogParams.z * clamp((dist - uFogParams.x) / max(uFogParams.y - uFogParams.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog), mix(uTint.a, 1.0, fog));
}
)";

// The dome follows the camera and sits on the far plane; its own rotation still applies.
const char* const kSkyVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uView;
uniform mat4 uProj;
out vec3 vDir;
void main() {
    vec3 dir = mat3(aModel) * aPosition;
    vDir = dir;
    vec4 clip = uProj * vec4(mat3(uView) * dir, 1.0);
    gl_Position = clip.xyww;
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vDir;
uniform vec4 uTint;
uniform vec4 uSecondary;
uniform vec4 _SunDirection;
uniform vec4 _Directional;
uniform vec4 _Off;
out vec4 fragColor;
float hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}
float noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), f.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), f.x), f.y);
}
void main() {
    vec3 d = normalize(vDir);
    float up = clamp(d.y, 0.0, 1.0);
    vec3 color = mix(uSecondary.rgb, uTint.rgb, 1.0 - exp(-up * 8.0));
    if (dot(_SunDirection.xyz, _SunDirection.xyz) > 1e-8) {
        float s = max(dot(d, normalize(_SunDirection.xyz)), 0.0);
        color += _Directional.rgb * (smoothstep(0.99965, 0.9998, s) * 0.9 + pow(s, 24.0) * 0.22 + pow(s, 4.0) * 0.06);
    }
    if (d.y > 0.0) {
        // Soft clouds on a plane overhead, shifted as the camera moves.
        vec2 p = d.xz / (d.y + 0.12) * 0.9 + _Off.xy * 0.02;
        float n = noise(p) * 0.55 + noise(p * 2.1 + 3.7) * 0.3 + noise(p * 4.3 + 9.1) * 0.15;
        float cloud = smoothstep(0.55, 0.8, n) * smoothstep(0.0, 0.15, d.y);
        color = mix(color, vec3(1.0), cloud * 0.55);
    }
    fragColor = vec4(color, 1.0);
}
)";

const char* const kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aFill;
layout(location = 5) in float aSlot;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec2 vFill;
flat out int vSlot;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vFill = aFill;
    vSlot = int(aSlot + 0.5);
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// A quad shows one of its run's textures (GLSL ES indexes samplers by constants only). The
// gradients are taken before the choice, so mipmapped pictures pick their level as they would
// drawn alone. A radial fill keeps the part of the quad swept clockwise from twelve o'clock.
const char* const kQuadFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec2 vFill;
flat in int vSlot;
uniform sampler2D uTextures[8];
out vec4 fragColor;
vec4 picture() {
    vec2 dx = dFdx(vUv);
    vec2 dy = dFdy(vUv);
    switch (vSlot) {
    case 0: return textureGrad(uTextures[0], vUv, dx, dy);
    case 1: return textureGrad(uTextures[1], vUv, dx, dy);
    case 2: return textureGrad(uTextures[2], vUv, dx, dy);
    case 3: return textureGrad(uTextures[3], vUv, dx, dy);
    case 4: return textureGrad(uTextures[4], vUv, dx, dy);
    case 5: return textureGrad(uTextures[5], vUv, dx, dy);
    case 6: return textureGrad(uTextures[6], vUv, dx, dy);
    default: return textureGrad(uTextures[7], vUv, dx, dy);
    }
}
void main() {
    vec4 c = picture() * vColor;
    if (vFill.x > 0.5) {
        vec2 p = vLocal - 0.5;
        float turn = atan(p.x, p.y) / 6.28318530718;
        if (turn < 0.0) turn += 1.0;
        if (turn > vFill.y) discard;
    }
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

} // namespace isles::glsl
