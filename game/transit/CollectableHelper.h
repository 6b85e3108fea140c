#pragma once
// [SECTION] CollectableHelper: the flight shapes. Each starts its flight and returns at once; the
// callback gets the collectable when the flight ends, and a cancelled flight never calls back.
#include "engine/async/Cancellation.h"
#include "engine/core/Math.h"
#include "game/shared/SequenceType.h"
#include "game/transit/CollectableMovementSettings.h"
#include "game/transit/ICollectable.h"

namespace engine
{
class Random;
class Transform;
} // namespace engine

namespace game
{
class CollectableHelper
{
public:
    static void SetupLocalMove(ICollectable& collectable, engine::Vec3 position, SequenceType type,
                               const CollectableMovementSettings& movementSettings,
                               ICollectable::Callback callback);
    static void SetupGlobalMove(ICollectable& collectable, engine::Transform& finalPoint,
                                const CollectableMovementSettings& movementSettings,
                                engine::CancellationToken token, ICollectable::Callback callback);
    static void SetupBezierMove(ICollectable& collectable, engine::Vec3 position,
                                const CollectableMovementSettings& movementSettings,
                                engine::CancellationToken token, ICollectable::Callback callback);
    static void SetupGlobalBezierMove(ICollectable& collectable, engine::Vec3 position,
                                      engine::Transform& transform,
                                      const CollectableMovementSettings& movementSettings,
                                      engine::CancellationToken token, ICollectable::Callback callback);

    // The bulge direction of an arc: (d x r) normalised, or zero when too short.
    static engine::Vec3 BulgeNormal(engine::Vec3 d, engine::Vec3 r);
    static engine::Vec3 RandomOnUnitSphere(engine::Random& random);
};
} // namespace game
