#pragma once

namespace engine
{
// Something whose opacity a tween can drive (a canvas group, an image, a material).
class ITweenAlphaTarget
{
public:
    virtual ~ITweenAlphaTarget() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};
} // namespace engine
