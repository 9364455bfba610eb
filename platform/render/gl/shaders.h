/// The GLSL. A software GL runs vertex shaders on one core and fragment shaders on all, so the work is in the latter.
/// Light adds up in a linear space that is approximated by squaring sRGB values.
#pragma once

namespace orvane::gl {

/// Goes before every shader. `View` mirrors `ViewUniforms`.
inline constexpr const char* kCommon = R"(
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;

struct Cascade { vec4 scale, offset, square; };

layout(std140) uniform View {
    mat4 uToClip;
    vec4 uEye, uRayRight, uRayUp, uRayForward;
    mat4 uToSunSpace;
    vec4 uToSun, uSunLight, uSkyLight, uGroundLight, uZenith, uHorizon;
    vec4 uSkylineOrigin, uSkylineScale;
    Cascade uClose, uWide;
    vec4 uPointPlaces[4], uPointLights[4];
    ivec4 uPointCount;
};

uniform vec4 uMaterial[4];
#define uColor uMaterial[0]
#define uTiling uMaterial[1].xy
#define uOffset uMaterial[1].zw
#define uEmission uMaterial[2].rgb
#define uGloss uMaterial[3].x
#define uUnlit uMaterial[3].y
#define uSeeThrough uMaterial[3].z

vec4 ToClip(vec3 fromEye) {
    vec4 clip = uToClip * vec4(fromEye, 1.0);
#ifndef UNIT_DEPTH
    clip.z = 2.0 * clip.z - clip.w;
#endif
    return clip;
}

vec3 SkyColor(float height) {
    float low = 1.0 - clamp(height, 0.0, 1.0);
    low *= low;
    return mix(uZenith.rgb, uHorizon.rgb, low * low);
}
)";

// The columns of `turn` are the rows of the transformation, so multiplying from the left applies
// it. The eye is taken from the translation first: 10,000 less 9,990 leaves 10, and the small
// offsets of the vertex keep their precision. Dividing the normal by the squared scale of each
// axis makes up for uneven scaling: at a scale of 2, x / 4 * 2 leaves x / 2. The tiny addend
// guards against a scale of zero. `invariant` gives a vertex the same depth in different programs,
// which passes that compare equal depths rely on.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aRowX;
layout(location = 5) in vec4 aRowY;
layout(location = 6) in vec4 aRowZ;
layout(location = 7) in vec4 aTint;
invariant gl_Position;
#ifdef LIT
out vec3 vFromEye;
out vec3 vNormal;
out vec4 vColor;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif

void main() {
    mat3 turn = mat3(aRowX.xyz, aRowY.xyz, aRowZ.xyz);
    vec3 fromEye = aPosition * turn + (vec3(aRowX.w, aRowY.w, aRowZ.w) - uEye.xyz);
    gl_Position = ToClip(fromEye);
#ifdef LIT
    vFromEye = fromEye;
    vNormal = aNormal / (turn[0] * turn[0] + turn[1] * turn[1] + turn[2] * turn[2] + 1e-8) * turn;
    vColor = aColor * aTint * uColor;
#endif
#ifdef TEXTURED
    // Images are stored from the top down.
    vUv = (aUv * uTiling + uOffset) * vec2(1.0, -1.0) + vec2(0.0, 1.0);
#endif
}
)";

// Colours are squared, lit in linear space and brought back by a square root before the haze is
// mixed in; at the haze distance the two weigh the same. Unlit materials skip both light and haze.
// Outside both shadow maps the sun shines in full. Thinning ranks the pixels of each 2 by 2 block
// 0, 3, 2 and 1. With the subject at 10 m, a point 11.5 m ahead has a thinning of 1.5 and loses
// ranks 0 and 1. At 10 m the cap of 2.5 leaves rank 3 alone, and from 13 m on nothing is lost.
inline constexpr const char* kSurfaceFragment = R"(
in vec3 vFromEye;
in vec3 vNormal;
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
uniform sampler2DShadow uShadows;
uniform sampler2D uSkyline;
out vec4 oColor;

float Inset(Cascade cascade, vec2 point) {
    vec2 away = abs(point - cascade.square.xy);
    return cascade.square.z - max(away.x, away.y);
}

// Both maps lie in one texture, so choosing between them costs no second look-up.
float Sunshine(vec3 normal) {
    vec3 point = (uToSunSpace * vec4(vFromEye, 1.0)).xyz;
    bool close = Inset(uClose, point.xy) > 0.0;
    vec4 scale = close ? uClose.scale : uWide.scale;
    vec4 offset = close ? uClose.offset : uWide.offset;
    vec3 place = (point + mat3(uToSunSpace) * normal * (1.5 * scale.w)) * scale.xyz + offset.xyz;
    place.z += offset.w;
#ifdef FINE
    vec3 away = vec3(0.6 * scale.xy * scale.w, 0.0);
    vec3 across = away * vec3(-1.0, 1.0, 0.0);
    float lit = (texture(uShadows, place + away) + texture(uShadows, place - away) +
                 texture(uShadows, place + across) + texture(uShadows, place - across)) * 0.25;
#else
    float lit = texture(uShadows, place);
#endif
    return close || Inset(uWide, point.xy) > 0.0 ? lit : 1.0;
}

// The share of the sky that the surroundings hide.
float Enclosure(vec3 normal) {
    vec3 place = vFromEye - uSkylineOrigin.xyz;
    vec2 skyline = texture(uSkyline, (place.xz + normal.xz * 0.7) * uSkylineScale.xz).rg;
    vec2 below = max(skyline - place.y - 0.15, 0.0) * vec2(0.3, 0.14);
    return dot(below / (1.0 + below), vec2(0.5, 0.45)) * uSkylineOrigin.w;
}

void main() {
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float range = length(vFromEye);
    vec3 sight = vFromEye / range;
    float grazing = 1.0 - abs(dot(sight, normal));
    grazing *= grazing;

    vec4 albedo = vColor;
#ifdef TEXTURED
    // Mipmaps blur what is seen at a slant more than they need to.
    albedo *= texture(uTexture, vUv, -0.3 - 1.1 * grazing);
#endif
#ifdef CUTOUT
    // In front of the subject one pixel in four stays, the same one for every leaf.
    float thinning = uSeeThrough * (uRayForward.w + 3.0 - dot(vFromEye, uRayForward.xyz));
    vec2 parity = mod(floor(gl_FragCoord.xy), 2.0);
    float rank = parity.x + 2.0 * abs(parity.x - parity.y);
    if (albedo.a < 0.5 || min(thinning, 2.5) > rank) discard;
#endif
    float facing = max(dot(normal, uToSun.xyz), 0.0);
    vec3 sun = uSunLight.rgb * Sunshine(normal);
    // The sky is brighter on the sun's side, which tells walls in the shade apart.
    vec3 light = mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.4 + 0.6) * (1.0 + 0.18 * dot(normal.xz, uToSun.xz));
    float enclosure = Enclosure(normal);
    light = light * (1.0 - enclosure) + sun * facing * (1.0 - 0.15 * enclosure);
    for (int i = 0; i < uPointCount.x; ++i) {
        vec3 toLamp = uPointPlaces[i].xyz - vFromEye;
        float squared = dot(toLamp, toLamp) + 1e-4;
        float reach = max(1.0 - squared * uPointPlaces[i].w, 0.0);
        light += uPointLights[i].rgb * (reach * reach * max(dot(normal, toLamp) * inversesqrt(squared), 0.0));
    }
    vec3 color = albedo.rgb * albedo.rgb * light + uEmission;

    vec3 mirrored = reflect(sight, normal);
    vec3 sky = SkyColor(mirrored.y);
    float glint = max(1.0 + 12.0 * (dot(mirrored, uToSun.xyz) - 1.0), 0.0);
    glint *= glint;
    color = mix(color, sky * sky, uGloss * (0.08 + 0.6 * grazing * grazing)) + sun * (glint * glint * uGloss * 0.7);

    float depth = range * uHorizon.w;
    depth *= 0.3 + 0.7 * depth;
    vec3 hazy = mix(uHorizon.rgb, sqrt(color), 1.0 / (1.0 + depth));
    oColor = vec4(uUnlit > 0.0 ? albedo.rgb : hazy, albedo.a);
}
)";

// There is no colour output, as the depth is written by GL itself. The textured variant drops
// texels below half alpha, the same limit as in the surface shader, so that leaves cast shadows in
// their own shape. The thinning in front of the subject plays no part here. The plain variant has
// an empty body and no discard, which leaves GL free to settle the depth test before shading.
inline constexpr const char* kDepthFragment = R"(
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
void main() { if (texture(uTexture, vUv).a < 0.5) discard; }
#else
void main() {}
#endif
)";

/// Depth as a colour that can be read back: red is its first digit in base 255 and green the second.
inline constexpr const char* kDepthAsColorFragment = R"(
out vec4 oColor;

void main() {
    float digits = gl_FragCoord.z * 255.0;
    oColor = vec4(floor(vec2(digits, fract(digits) * 255.0)) / 255.0, 0.0, 1.0);
}
)";

/// One triangle over the whole view, as far away as can be.
inline constexpr const char* kScreenVertex = R"(
out vec2 vScreen;

void main() {
    vScreen = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
#ifdef UNIT_DEPTH
    gl_Position = vec4(vScreen, 0.0, 1.0);
#else
    gl_Position = vec4(vScreen, -1.0, 1.0);
#endif
}
)";

// The ray through a pixel is the forward ray plus the right and up rays scaled by the screen
// position. Clouds lie on a flat layer, and the 0.3 added to the height keeps their coordinates
// finite towards the horizon, where they also fade out. More cover lowers the threshold: at 0.5,
// noise from 0.53 starts a cloud and 0.75 fills it, while at 0 the final mix removes clouds
// altogether. Their colour takes a square root because the lights are linear. The glow round the
// sun falls to half where the cosine has dropped by 1/90, some 8.5 degrees away.
inline constexpr const char* kSkyFragment = R"(
in vec2 vScreen;
uniform sampler2D uTexture;
out vec4 oColor;

void main() {
    vec3 ray = normalize(uRayForward.xyz + uRayRight.xyz * vScreen.x + uRayUp.xyz * vScreen.y);
    vec3 color = SkyColor(ray.y);
    // Below the horizon the haze deepens into a backdrop.
    color = mix(color, mix(uHorizon.rgb, uZenith.rgb, 0.3) * 0.78, smoothstep(0.0, -0.9, ray.y));

    vec2 noise = texture(uTexture, ray.xz / (abs(ray.y) + 0.3) * 0.22).rg;
    float cloud = smoothstep(0.0, 0.22, noise.r + 0.5 * uZenith.w - 0.78) * smoothstep(0.02, 0.22, ray.y);
    vec3 cloudColor = sqrt(uSkyLight.rgb + uSunLight.rgb * (0.3 + 0.5 * noise.g));
    color = mix(color, min(cloudColor, 1.0), cloud * min(4.0 * uZenith.w, 0.92));

    float fromSun = 1.0 - dot(ray, uToSun.xyz);
    color += uSunLight.rgb * (0.3 / (1.0 + 90.0 * fromSun) + smoothstep(0.0004, 0.0002, fromSun) * (1.0 - cloud));
    oColor = vec4(color, 1.0);
}
)";

/// Sprites and the overlay.
inline constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aInBox;
layout(location = 4) in vec2 aEdge;
out vec2 vUv;
out vec4 vColor;
out vec4 vInBox;
out vec2 vEdge;

void main() {
    gl_Position = ToClip(aPosition - uEye.xyz);
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    vColor = aColor;
    vInBox = aInBox;
    vEdge = aEdge;
}
)";

// vInBox holds the place from the box's centre and half its size, vEdge the corner radius and the
// border's width. `inside` is the distance in from the rounded outline. With halves of 50 and 20
// and a radius of 8, the point (46, 0) gives corner (4, -12) and 8 - 4 = 4, so it is covered. The
// corner (50, 20) gives 8 - 11.3 = -3.3 and is not. Cover passes through 0.5 on the outline and
// fades over one unit. A border of 2 leaves the first point empty, as 2 - 4 + 0.5 is below 0. A
// radius of 0 skips the outer test.
inline constexpr const char* kFlatFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vInBox;
in vec2 vEdge;
uniform sampler2D uTexture;
out vec4 oColor;

void main() {
    vec2 corner = abs(vInBox.xy) - vInBox.zw + vEdge.x;
    float inside = vEdge.x - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
    float cover = vEdge.x > 0.0 ? clamp(inside + 0.5, 0.0, 1.0) : 1.0;
    if (vEdge.y > 0.0) cover *= clamp(vEdge.y - inside + 0.5, 0.0, 1.0);
    oColor = texture(uTexture, vUv, -0.5) * vColor * vec4(1.0, 1.0, 1.0, cover);
}
)";

/// The shade where things touch, from the depth buffer, at half its size. Depth changes evenly across
/// a plane, so where two opposite samples average nearer than the middle, the middle lies in a hollow.
inline constexpr const char* kOcclusionFragment = R"(
uniform sampler2D uTexture;
out vec4 oColor;
#define uSize uMaterial[0].xy
#define uMetreByDepth uMaterial[0].z

float DepthAt(vec2 pixel) { return texelFetch(uTexture, ivec2(pixel), 0).r; }

void main() {
    vec2 middle = floor(gl_FragCoord.xy) * 2.0 + 0.5;
    float depth = DepthAt(middle);
    vec2 room = min(middle, uSize - middle) - 0.5;
    // Each pixel of a block of four samples other directions, and reading the result blurs the block.
    vec2 parity = mod(floor(gl_FragCoord.xy), 2.0);
    float phase = parity.x * 0.5 + abs(parity.x - parity.y) * 0.25;
    vec2 direction = vec2(cos(3.1416 * phase), sin(3.1416 * phase));
    float radius = min(0.9 * uMetreByDepth * depth, 0.06);
    float hidden = 0.0;
    for (int i = 0; i < 6; ++i) {
        float share = (float(i) + 0.6 + phase) / 6.6;
        float reach = radius * share * (0.5 + 0.5 * share);
        vec2 away = clamp(floor(direction * reach * uSize.y + 0.5), -room, room);
        vec2 nearer = (vec2(DepthAt(middle + away), DepthAt(middle - away)) - depth) / (depth * reach + 1e-12);
        float hollow = max(nearer.x + nearer.y - 0.15, 0.0);
        // What stands far in front hides no sky.
        hidden += hollow / (1.0 + hollow) * clamp(1.6 - 0.25 * max(nearer.x, nearer.y), 0.0, 1.0);
        direction = mat2(0.362, 0.932, -0.932, 0.362) * direction;
    }
    oColor = vec4(1.0 - hidden * 0.11 * smoothstep(3.0, 16.0, radius * uSize.y));
}
)";

/// Darkens the hollows and, without multisampling, blurs each pixel along the edge that runs through it.
inline constexpr const char* kFinishFragment = R"(
uniform sampler2D uTexture, uOcclusion;
out vec4 oColor;
#define uSize uMaterial[0].xy

vec3 At(vec2 away) { return texture(uTexture, (gl_FragCoord.xy + away) / uSize).rgb; }
float Luma(int x, int y) {
    ivec2 pixel = clamp(ivec2(gl_FragCoord.xy) + ivec2(x, y), ivec2(0), ivec2(uSize) - 1);
    return dot(texelFetch(uTexture, pixel, 0).rg, vec2(0.35, 0.65));
}

void main() {
    vec3 color = texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0).rgb;
#ifndef FINE
    vec4 around = vec4(Luma(-1, -1), Luma(1, -1), Luma(-1, 1), Luma(1, 1));
    vec2 along = vec2(around.x + around.y - around.z - around.w, around.y + around.w - around.x - around.z);
    float contrast = max(abs(along.x), abs(along.y));
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.25 * contrast + 1e-4) * 0.4, -1.3, 1.3);
    color = mix(color, (At(along) + At(-along)) * 0.5, smoothstep(0.02, 0.1, contrast) * 0.8);
#endif
    vec2 block = floor(gl_FragCoord.xy * 0.5 + 0.5) / ceil(uSize * 0.5);
    oColor = vec4(color * texture(uOcclusion, block).r, 1.0);
}
)";

}  // namespace orvane::gl
