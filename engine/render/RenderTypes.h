#pragma once
// Plain values the renderer is configured with and reports.
#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine
{
class Mesh;
class Material;

// A bright desert afternoon by default: warm sun from behind the left shoulder, blue sky.
struct LightingDesc
{
    Vec3 sunDirection = Vec3(0.35f, -0.85f, 0.4f); // the way the light travels
    Color sunColor{1.0f, 0.95f, 0.84f, 1.0f};
    float sunIntensity = 0.8f;
    Color skyTop = Color::FromHex(0x4A9BE8);
    Color skyHorizon = Color::FromHex(0xCDE7F5);
    Color ambientSky = Color::FromHex(0x9DB8D6);    // light from above
    Color ambientGround = Color::FromHex(0xC49A6C); // warm bounce from the sand
    float ambientIntensity = 0.55f;
    Color fogColor = Color::FromHex(0xD6E6EE);
    float fogStart = 60.0f; // metres from the camera
    float fogEnd = 220.0f;
    float shadowStrength = 0.65f; // how much of the sunlight a shadow takes
    float shadowDistance = 45.0f; // metres around the view's focus covered by the shadow map
    float shadowSoftness = 1.5f;  // filter radius in shadow-map texels
};

struct RendererDesc
{
    LightingDesc lighting;
    int shadowMapSize = 2048; // texels; 0 turns shadows off
    int msaaSamples = 0;      // smoothed edges (4 suits phones); 0 keeps screenshots exact
};

struct RenderStats
{
    int drawCalls = 0; // every draw of the frame: shadows, sky, objects, particles
    int shadowDrawCalls = 0;
    int batches = 0;           // instanced draws of the main pass
    std::size_t triangles = 0; // triangles submitted by all passes
    std::size_t instances = 0; // objects and particles drawn in the main pass
    std::size_t culled = 0;    // objects outside the view
    std::size_t particles = 0;
};

// Per-instance values streamed to the GPU.
struct InstanceData
{
    Mat4 model{1.0f};
    Vec4 tint{1.0f};
};

struct DrawItem
{
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    bool castShadows = true;
    bool transparent = false;
    bool shadowOnly = false; // outside the view, but its shadow may fall into it
    float depth = 0.0f;      // distance along the view, for sorting transparent work
    InstanceData instance;
};

struct RenderBatch
{
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    bool castShadows = true;
    bool transparent = false;
    bool shadowOnly = false;
    bool merged = false; // drawn as part of a merged mesh instead
    std::size_t firstInstance = 0;
    std::size_t instanceCount = 0;
};
} // namespace engine
