#pragma once
#include "engine/core/Math.h"
#include "engine/physics/RigidBody.h"

namespace engine
{
class Transform;
}

namespace game
{
// The push a piece gets when it breaks loose.
struct DestructibleSettings
{
    bool IsApply = true;
    bool IsLocalSpace = true;
    engine::Vec3 Velocity{0.0f, 0.5f, -1.5f};
    engine::Vec3 Spin{0.5f, 0.0f, 0.5f};
    engine::ForceMode Mode = engine::ForceMode::VelocityChange;

    // Force first (turned from the pusher's local space when asked), then torque (never turned).
    void Apply(engine::RigidBody& body, const engine::Transform& pusher) const;
};
} // namespace game
