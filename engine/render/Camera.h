#pragma once
// A perspective camera looking along its transform's forward (+Z). Projection works without GL,
// so headless game code can place interface elements over world points.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace engine
{
class Camera : public Component
{
public:
    static constexpr int DEFAULT_WIDTH = 540; // pixels, until a renderer or the app sets the size
    static constexpr int DEFAULT_HEIGHT = 960;

    float FieldOfView() const { return _fieldOfView; } // vertical, degrees
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return _near; }
    float FarClipPlane() const { return _far; }
    void SetClipPlanes(float nearPlane, float farPlane);
    // The target's size in pixels; the aspect ratio follows it.
    IVec2 PixelSize() const { return _pixelSize; }
    void SetPixelSize(IVec2 size);
    float Aspect() const { return static_cast<float>(_pixelSize.x) / static_cast<float>(_pixelSize.y); }

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    // x, y in 0..1 from the bottom-left of the view; z is the distance in front of the camera
    // (negative behind it).
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // x, y in pixels from the bottom-left; z as above.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // From the camera through a pixel (origin bottom-left), starting on the near plane.
    Ray ScreenPointToRay(Vec2 pixel) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 500.0f;
    IVec2 _pixelSize{DEFAULT_WIDTH, DEFAULT_HEIGHT};
};
} // namespace engine
