#pragma once
// The engine's small math API over GLM. Axes: Y up, X right, Z forward. Angles are degrees at the
// API. Euler rotations apply Z, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine
{
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;
using IVec2 = glm::ivec2;

// Linear colour with alpha, 0..1.
struct Color
{
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    static Color FromHex(unsigned rgb, float alpha = 1.0f);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

namespace math
{
inline constexpr float EPSILON = 1.17549435e-38f; // the smallest normal float
inline constexpr float PI = 3.14159265358979f;

inline constexpr Vec3 UP{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 RIGHT{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 FORWARD{0.0f, 0.0f, 1.0f};

Quat Identity();
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
Vec3 EulerAngles(Quat q); // degrees, each in [0, 360)
Quat AngleAxis(float degrees, Vec3 axis);
// Rotation whose forward is `forward` with `up` as near up as possible; identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
Quat Slerp(Quat a, Quat b, float t);
Quat Nlerp(Quat a, Quat b, float t); // normalised linear blend
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b); // degrees

Vec3 Forward(Quat q);
Vec3 Right(Quat q);
Vec3 Up(Quat q);

float Lerp(float a, float b, float t); // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
float SmoothStep(float from, float to, float t);
float Repeat(float t, float length);
float DeltaAngle(float current, float target);
bool Approximately(float a, float b);
float Length(Vec3 v);
float Distance(Vec3 a, Vec3 b);
Vec3 Normalize(Vec3 v); // zero stays zero
Vec3 ClampMagnitude(Vec3 v, float maxLength);

// Translation, rotation and scale as one matrix.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
} // namespace math
} // namespace engine
