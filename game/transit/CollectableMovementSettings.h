#pragma once
#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"

namespace game
{
// Timings, curves and end scales of the flights.
struct CollectableMovementSettings
{
    // Local move: a short slide into a carrier's pile.
    float LocalMoveTime = 0.25f;
    engine::Vec3 LocalCollectFinalScale{1.0f, 1.0f, 1.0f};
    engine::AnimationCurve LocalMoveCurve;
    // Jump: an arc with a random sideways bulge.
    float JumpRandomCoef = 0.6f;
    float DropResourceHigh = 2.0f;
    float JumpDuration = 0.45f;
    engine::AnimationCurve JumpCurve;
    engine::Vec3 JumpFinalScale{0.6f, 0.6f, 0.6f};
    // Collect: a chase of a moving target.
    float CollectTime = 0.3f;
    engine::Vec3 FinalScale{0.3f, 0.3f, 0.3f};
    engine::AnimationCurve CollectCurve;
};

// The impulse that throws a produced coin out of a building.
struct ThrowSettings
{
    float ForwardThrowForce = 2.5f;
    float ThrowForce = 2.0f;
};
} // namespace game
