#include "engine/canvas/CanvasScaler.h"

#include <cmath>

namespace engine::ui
{
void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    _matchWidthOrHeight = math::Clamp01(match);
}

float CanvasScaler::ScaleFactorFor(Vec2 screenPixels) const
{
    if (screenPixels.x <= 0.0f || screenPixels.y <= 0.0f || _referenceResolution.x <= 0.0f ||
        _referenceResolution.y <= 0.0f)
        return 1.0f;
    // Blending the logarithms keeps a half match fair: a screen twice as wide and half as tall
    // as the design gets scale 1, not 1.25.
    const float logWidth = std::log2(screenPixels.x / _referenceResolution.x);
    const float logHeight = std::log2(screenPixels.y / _referenceResolution.y);
    return std::exp2(math::LerpUnclamped(logWidth, logHeight, _matchWidthOrHeight));
}
} // namespace engine::ui
