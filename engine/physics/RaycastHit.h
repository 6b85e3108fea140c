#pragma once
#include "engine/core/Math.h"

namespace engine
{
class Collider;
class RigidBody;

// One hit of a ray or sphere cast.
struct RaycastHit
{
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f; // along the cast from its origin
    Collider* collider = nullptr;
    RigidBody* rigidBody = nullptr; // the collider's body, or null for a static collider
};

// Whether casts report trigger volumes.
enum class QueryTriggers
{
    Ignore,
    Collide
};
} // namespace engine
