/*
 * Turns the stored settings into calls on a body; a zero vector skips its call and IsApply off
 * skips both.
 */
#include "game/drilling/DestructibleSettings.h"

#include "engine/core/Transform.h"

namespace game
{
void DestructibleSettings::Apply(engine::RigidBody& body, const engine::Transform& pusher) const
{
    if (!IsApply)
        return;
    if (Velocity != engine::Vec3{0.0f})
        body.AddForce(IsLocalSpace ? pusher.TransformDirection(Velocity) : Velocity, Mode);
    if (Spin != engine::Vec3{0.0f})
        body.AddTorque(Spin, Mode);
}
} // namespace game
