#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui
{
// Scales a canvas so a layout made for the design resolution fits any screen: the scale follows
// the screen's width (match 0), its height (match 1), or a blend of the two in log space.
class CanvasScaler : public Component
{
public:
    static constexpr Vec2 DESIGN_RESOLUTION{1080.0f, 1920.0f};

    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution) { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);

    // Screen pixels per canvas unit for a screen of `screenPixels`.
    float ScaleFactorFor(Vec2 screenPixels) const;

private:
    Vec2 _referenceResolution = DESIGN_RESOLUTION;
    float _matchWidthOrHeight = 0.0f;
};
} // namespace engine::ui
