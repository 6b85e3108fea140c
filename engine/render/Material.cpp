/*
 * Checks a material's description as it is built, so readers find a positive pattern scale and a
 * stripe axis that has a direction.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace engine
{
Material::Material(MaterialDesc desc) : _desc(std::move(desc))
{
    SetPattern(_desc.pattern, _desc.patternScale, _desc.patternColor);
    _desc.stripeAxis = math::Normalize(_desc.stripeAxis);
    if (_desc.stripeAxis == Vec3(0.0f))
        _desc.stripeAxis = math::UP;
}

std::shared_ptr<Material> Material::Make(MaterialDesc desc)
{
    return std::make_shared<Material>(std::move(desc));
}

void Material::SetPattern(SurfacePattern pattern, float scale, Color color)
{
    // Negating the test catches NaN as well as zero and negative scales, which a plain scale <= 0
    // would let through.
    if (!(scale > 0.0f))
    {
        Log::Warning("Material '" + _desc.name + "': pattern scale must be positive; using 1");
        scale = 1.0f;
    }
    _desc.pattern = pattern;
    _desc.patternScale = scale;
    _desc.patternColor = color;
}
} // namespace engine
