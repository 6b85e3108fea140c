/*
 * Holds the GLSL for three passes: depth from the sun, the sky backdrop and the lit surfaces. The
 * shadow pair writes depth through uSunViewProjection, and the lit fragment stage projects its
 * points with the same uniform to compare against that depth, so both passes need the same matrix.
 * The lit and shadow vertex stages also share attribute locations 0 and 3 for position and model
 * matrix. The sky pair takes no vertex attributes.
 */
#include "engine/render/Shaders.h"

namespace engine::shaders
{
// The mat4 at location 3 fills locations 3 to 6, which is why the tint starts at 7. The column
// lengths of aModel are its scale: a local x of 0.5 scaled by 4 gives a pattern x of 2, so a
// larger object shows more pattern rather than a stretched one. Merged geometry brings its pattern
// position as an attribute instead. The inverse transpose keeps normals perpendicular under uneven
// scale; their length is restored in the fragment stage.
const char* const LIT_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aTint;
layout(location = 8) in vec3 aPatternPosition;
uniform mat4 uViewProjection;
uniform int uMerged;
out vec3 vWorld;
out vec3 vLocal;
out vec3 vNormal;
out vec4 vTint;
void main()
{
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // Patterns follow the object, scaled with it, so a moving rock keeps its veins.
    vLocal = uMerged != 0 ? aPatternPosition
                          : aPosition * vec3(length(aModel[0].xyz), length(aModel[1].xyz), length(aModel[2].xyz));
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    vTint = aTint;
    gl_Position = uViewProjection * world;
}
)";

// uPattern 1 gives noise blotches, 2 wavy stripes along uStripeAxis, 3 thin veins where the noise
// is near 0.5; other values leave the base colour. Sunlit averages nine depth comparisons, so
// uShadowMap needs its compare mode enabled; points outside the map count as lit. Shadow dims
// direct sun only: with strength 0.6 and 5 of 9 samples lit, shade is 0.4 + 0.6 * 5/9, about 0.73.
// Unlit surfaces return before lighting and fog. uSunDirection points away from the sun and must
// have unit length.
const char* const LIT_FRAGMENT = R"(#version 330 core
in vec3 vWorld;
in vec3 vLocal;
in vec3 vNormal;
in vec4 vTint;
uniform vec4 uBaseColor;
uniform vec3 uEmission;
uniform int uPattern;
uniform float uPatternScale;
uniform vec3 uPatternColor;
uniform vec3 uStripeAxis;
uniform vec2 uPatternOffset;
uniform int uUnlit;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform float uShadowStrength;
uniform float uShadowSoftness;
uniform int uShadowsOn;
uniform mat4 uSunViewProjection;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

float Hash(vec3 p)
{
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float Noise(vec3 x)
{
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i + vec3(0, 0, 0)), Hash(i + vec3(1, 0, 0)), f.x),
                   mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x),
                   mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}

vec3 Surface(vec3 base)
{
    vec3 p = vLocal * uPatternScale + vec3(uPatternOffset.x, 0.0, uPatternOffset.y);
    float amount = 0.0;
    if (uPattern == 1)
        amount = smoothstep(0.45, 0.75, Noise(p) * 0.65 + Noise(p * 2.7) * 0.35);
    else if (uPattern == 2)
        amount = smoothstep(0.2, 0.6, sin((dot(p, uStripeAxis) + Noise(p * 0.8) * 0.6) * 6.2831) * 0.5 + 0.5);
    else if (uPattern == 3)
        amount = 1.0 - smoothstep(0.0, 0.09, abs(Noise(p) * 2.0 - 1.0) + abs(Noise(p * 3.1) - 0.5) * 0.08);
    return mix(base, uPatternColor, amount * 0.85);
}

float Sunlit(vec3 normal)
{
    if (uShadowsOn == 0)
        return 1.0;
    // Pushing the point off the surface keeps faces from shadowing themselves.
    vec4 light = uSunViewProjection * vec4(vWorld + normal * 0.06, 1.0);
    vec3 coord = light.xyz / light.w * 0.5 + 0.5;
    if (coord.x <= 0.0 || coord.x >= 1.0 || coord.y <= 0.0 || coord.y >= 1.0 || coord.z >= 1.0)
        return 1.0;
    vec2 texel = uShadowSoftness / vec2(textureSize(uShadowMap, 0));
    float lit = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            lit += texture(uShadowMap, vec3(coord.xy + vec2(x, y) * texel, coord.z - 0.0015));
    return lit / 9.0;
}

void main()
{
    vec3 albedo = Surface(uBaseColor.rgb) * vTint.rgb;
    float alpha = uBaseColor.a * vTint.a;
    if (uUnlit != 0)
    {
        fragColor = vec4(albedo + uEmission, alpha);
        return;
    }
    vec3 normal = normalize(vNormal);
    vec3 toCamera = uCameraPosition - vWorld;
    // Either winding lights correctly: a face is lit from the side the camera sees.
    if (dot(normal, toCamera) < 0.0)
        normal = -normal;
    vec3 toSun = -uSunDirection;
    float direct = max(dot(normal, toSun), 0.0);
    float shade = mix(1.0 - uShadowStrength, 1.0, Sunlit(normal));
    vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
    vec3 color = albedo * (ambient + uSunColor * direct * shade) + uEmission;
    float fog = smoothstep(uFogRange.x, uFogRange.y, length(toCamera));
    fragColor = vec4(mix(color, uFogColor, fog), alpha);
}
)";

const char* const SHADOW_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uSunViewProjection;
void main()
{
    gl_Position = uSunViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

// Depth is written without any fragment output, so an empty main is enough.
const char* const SHADOW_FRAGMENT = R"(#version 330 core
void main() {}
)";

// Builds one triangle that covers the screen from gl_VertexID alone: ids 0, 1 and 2 give corners
// (-1,-1), (3,-1) and (-1,3). A z equal to w puts the sky at the far plane. Subtracting the near
// point from the far point gives the view ray without needing the camera position.
const char* const SKY_VERTEX = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main()
{
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Directions below the horizon are clamped to the horizon colour. The power 600 term draws the
// small sun disc and the power 12 term the wide glow: at a cosine of 0.99 the disc has faded to
// about 0.002 while the glow still adds about 0.13.
const char* const SKY_FRAGMENT = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec4 fragColor;
void main()
{
    vec3 direction = normalize(vDirection);
    float height = clamp(direction.y, 0.0, 1.0);
    vec3 color = mix(uSkyHorizon, uSkyTop, pow(height, 0.6));
    float sun = max(dot(direction, -uSunDirection), 0.0);
    color += uSunColor * (pow(sun, 600.0) * 0.8 + pow(sun, 12.0) * 0.15);
    fragColor = vec4(color, 1.0);
}
)";
} // namespace engine::shaders
