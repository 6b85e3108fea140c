/*
 * Implements the math helpers on top of GLM, taking and returning degrees and converting to
 * radians only around GLM and trigonometric calls. Euler and EulerAngles are a pair and must keep
 * the same Y * X * Z order. Most interpolation goes through Clamp01, and the length-based helpers
 * guard against division by zero.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine
{
// Reads 0xRRGGBB: 0xFF8000 gives red 1, green about 0.502 and blue 0. Bits above the low 24 are
// ignored.
Color Color::FromHex(unsigned rgb, float alpha)
{
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

namespace math
{
Quat Identity()
{
    return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

Quat Euler(Vec3 degrees)
{
    Quat qx = AngleAxis(degrees.x, RIGHT);
    Quat qy = AngleAxis(degrees.y, UP);
    Quat qz = AngleAxis(degrees.z, FORWARD);
    return qy * qx * qz;
}

Quat Euler(float x, float y, float z)
{
    return Euler(Vec3{x, y, z});
}

// Maps -90 to 270. Values within 1e-4 of a full turn become 0, so rounding noise around zero does
// not show up as 359.9999.
static float Wrap360(float degrees)
{
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f)
        d += 360.0f;
    if (d >= 360.0f - 1e-4f)
        d = 0.0f;
    return d;
}

Vec3 EulerAngles(Quat q)
{
    // Inverse of Y * X * Z.
    Mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sx = Clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f)
    {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    else
    {
        // Near x = ±90 degrees, Y and Z turn about the same axis and cannot be told apart, so Z is
        // set to 0 and Y takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    return glm::angleAxis(glm::radians(degrees), Normalize(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    float len = Length(forward);
    if (len < 1e-6f)
        return Identity();
    Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    if (Length(r) < 1e-6f)
    {
        // Looking straight up or down: pick any right axis.
        r = glm::cross(std::abs(f.x) < 0.9f ? RIGHT : FORWARD, f);
        // Looking straight up, the two cross products give X as the right axis; the up vector then
        // becomes -Z.
        r = glm::cross(f, r);
    }
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    Mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quat Slerp(Quat a, Quat b, float t)
{
    return glm::slerp(a, b, Clamp01(t));
}

Quat Nlerp(Quat a, Quat b, float t)
{
    t = Clamp01(t);
    // q and -q are the same rotation; flipping one makes the blend take the shorter way round.
    if (glm::dot(a, b) < 0.0f)
        b = -b;
    Quat q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    return glm::normalize(q);
}

float Angle(Quat a, Quat b)
{
    // The absolute value treats q and -q as equal, and the cap at 1 keeps acos in its domain.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    float angle = Angle(from, to);
    if (angle < 1e-4f)
        return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; the cap at 1 prevents overshoot.
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vec3 Forward(Quat q)
{
    return q * FORWARD;
}

Vec3 Right(Quat q)
{
    return q * RIGHT;
}

Vec3 Up(Quat q)
{
    return q * UP;
}

float Clamp(float v, float lo, float hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

float Clamp01(float v)
{
    return Clamp(v, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}

float LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value)
{
    // Equal ends have no defined fraction, so the result is 0. Reversed ends work: 20, 10 and 15
    // give 0.5.
    if (std::abs(b - a) < 1e-12f)
        return 0.0f;
    return Clamp01((value - a) / (b - a));
}

Vec3 Lerp(Vec3 a, Vec3 b, float t)
{
    return a + (b - a) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta)
{
    if (std::abs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta)
{
    Vec3 d = target - current;
    float len = Length(d);
    if (len <= maxDelta || len < 1e-9f)
        return target;
    return current + d / len * maxDelta;
}

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    // Eases in and out with zero slope at both ends: t = 0.25 becomes 0.15625.
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

float Repeat(float t, float length)
{
    // The floor brings negative input into range: -30 with length 360 gives 330. The clamp absorbs
    // rounding error.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float DeltaAngle(float current, float target)
{
    float d = Repeat(target - current, 360.0f);
    // Picks the shorter signed turn: 350 to 10 gives 20, and 10 to 350 gives -20.
    return d > 180.0f ? d - 360.0f : d;
}

bool Approximately(float a, float b)
{
    // The tolerance grows with the larger magnitude, about 0.001 at 1000, but never falls below
    // 1e-6.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}

float Length(Vec3 v)
{
    return std::sqrt(glm::dot(v, v));
}

float Distance(Vec3 a, Vec3 b)
{
    return Length(a - b);
}

Vec3 Normalize(Vec3 v)
{
    float len = Length(v);
    return len > 1e-9f ? v / len : Vec3(0.0f);
}

Vec3 ClampMagnitude(Vec3 v, float maxLength)
{
    float len = Length(v);
    return len > maxLength && len > 0.0f ? v * (maxLength / len) : v;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    Mat4 m = glm::mat4_cast(rotation);
    // Scaling the rotation's columns equals rotation times scale, so scale acts first, then
    // rotation, then translation.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.0f);
    return m;
}
} // namespace math
} // namespace engine
