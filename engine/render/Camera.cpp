/*
 * Builds view and projection matrices from the object's transform and the lens settings, then uses
 * them to map world points to viewport or pixel positions and to turn such positions back into
 * rays. While enabled, the camera is registered with the world's Renderer service, if there is
 * one.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine
{
void Camera::SetFieldOfView(float degrees)
{
    _fieldOfView = math::Clamp(degrees, 1.0f, 179.0f);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane)
{
    // Written as negated comparisons so that NaN is refused too.
    if (!(nearPlane > 0.0f) || !(farPlane > nearPlane))
    {
        Log::Warning("Camera: clip planes need 0 < near < far; keeping the previous ones");
        return;
    }
    _near = nearPlane;
    _far = farPlane;
}

void Camera::SetPixelSize(IVec2 size)
{
    // At least one pixel per side, so ScreenPointToRay never divides by zero.
    _pixelSize = glm::max(size, IVec2(1));
}

Mat4 Camera::ViewMatrix() const
{
    const Transform& t = GetTransform();
    // Composed with a scale of 1, so the object's own scale does not distort the view.
    return glm::inverse(math::Compose(t.Position(), t.Rotation(), Vec3(1.0f)));
}

Mat4 Camera::ProjectionMatrix() const
{
    // Left-handed: the camera looks down +Z in view space.
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _near, _far);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const
{
    const Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = ProjectionMatrix() * view;
    // Behind the camera w is negative and x, y come out mirrored: callers check z < 0 for that.
    // A point on the camera's own plane would divide by zero; nudge it.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const Vec2 ndc = Vec2(clip) / w;
    // Maps -1..1 to 0..1, so an x of 0 becomes 0.5, the centre. z is the distance along the view
    // direction, not a depth buffer value.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    const Vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(_pixelSize.x), v.y * static_cast<float>(_pixelSize.y), v.z};
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const
{
    const Mat4 inverse = glm::inverse(ViewProjectionMatrix());
    const Vec2 ndc = viewport * 2.0f - 1.0f;
    // Depth -1 is the near plane and 1 the far plane, matching the NO projection. Dividing by w
    // below undoes the perspective, so the ray starts on the near plane.
    Vec4 nearPoint = inverse * Vec4(ndc, -1.0f, 1.0f);
    Vec4 farPoint = inverse * Vec4(ndc, 1.0f, 1.0f);
    const Vec3 a = Vec3(nearPoint) / nearPoint.w;
    const Vec3 b = Vec3(farPoint) / farPoint.w;
    return {a, math::Normalize(b - a)};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const
{
    return ViewportPointToRay(pixel / Vec2(_pixelSize));
}

void Camera::OnEnable()
{
    if (Renderer* renderer = GetWorld().Service<Renderer>())
        renderer->Register(*this);
}

void Camera::OnDisable()
{
    if (Renderer* renderer = GetWorld().Service<Renderer>())
        renderer->Unregister(*this);
}
} // namespace engine
