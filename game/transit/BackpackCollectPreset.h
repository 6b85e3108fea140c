#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine
{
class Transform;
}

namespace game
{
// One layer of a carrier's pile: its points, and the fill fraction up to which it is used.
struct BackpackCollectPreset
{
    std::vector<engine::Transform*> CollectPoints;
    float MaxCapacityPercentage = 1.0f;
    engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};

    const std::vector<engine::Transform*>& GetCollectPoints() const { return CollectPoints; }
    engine::Transform* RandomPoint(engine::Random& random) const
    {
        if (CollectPoints.empty())
            return nullptr;
        return CollectPoints[static_cast<std::size_t>(
            random.Range(0, static_cast<int>(CollectPoints.size())))];
    }
};
} // namespace game
