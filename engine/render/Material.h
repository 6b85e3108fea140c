#pragma once
// How a surface looks: base colour, glow, transparency and a procedural pattern that tells one rock
// from another. Shared between renderers; draws that share mesh and material are batched.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine
{
enum class SurfacePattern : std::uint8_t
{
    None,
    Noise,   // soft blotches
    Stripes, // horizontal bands (sediment layers)
    Veins,   // thin winding lines (ore)
};

struct MaterialDesc
{
    std::string name = "Material";
    Color baseColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color emission{0.0f, 0.0f, 0.0f, 1.0f}; // added after lighting
    bool transparent = false;               // alpha from baseColor.a times the tint's alpha
    SurfacePattern pattern = SurfacePattern::None;
    float patternScale = 1.0f; // pattern features per metre
    Color patternColor{0.0f, 0.0f, 0.0f, 1.0f};
    Vec3 stripeAxis{0.0f, 1.0f, 0.0f}; // stripes run across this axis of the object
    bool unlit = false;                // colour as given (effects, sky props)
};

class Material
{
public:
    explicit Material(MaterialDesc desc = {});
    static std::shared_ptr<Material> Make(MaterialDesc desc = {});

    const std::string& Name() const { return _desc.name; }
    Color BaseColor() const { return _desc.baseColor; }
    void SetBaseColor(Color color) { _desc.baseColor = color; }
    Color Emission() const { return _desc.emission; }
    void SetEmission(Color color) { _desc.emission = color; }
    bool IsTransparent() const { return _desc.transparent; }
    void SetTransparent(bool transparent) { _desc.transparent = transparent; }
    SurfacePattern Pattern() const { return _desc.pattern; }
    float PatternScale() const { return _desc.patternScale; }
    Color PatternColor() const { return _desc.patternColor; }
    void SetPattern(SurfacePattern pattern, float scale, Color color);
    Vec3 StripeAxis() const { return _desc.stripeAxis; }
    // Slides the pattern over the surface (a conveyor belt's moving bands): x along the object's
    // X axis, y along its Z axis, in pattern repeats.
    Vec2 MainTextureOffset() const { return _textureOffset; }
    void SetMainTextureOffset(Vec2 offset) { _textureOffset = offset; }
    bool IsUnlit() const { return _desc.unlit; }
    const MaterialDesc& Desc() const { return _desc; }

private:
    MaterialDesc _desc;
    Vec2 _textureOffset{0.0f};
};
} // namespace engine
