#pragma once
// The belt a building sends its coins down: one coin per call, from the pool, along the points.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/config/ResourceSettings.h"
#include "game/infrastructure/PoolManager.h"

namespace game
{
class Conveyor : public engine::Component
{
public:
    explicit Conveyor(std::vector<engine::Transform*> points = {}) : _points(std::move(points)) {}

    void Construct(PoolManager& poolManager, ResourceSettings& resourceSettings)
    {
        _poolManager = &poolManager;
        _resourceSettings = &resourceSettings;
    }

    void Transfer(ExtractiveResourceType type, RewardType rewardType);
    const std::vector<engine::Vec3>& Path() const { return _path; }

protected:
    void Awake() override;

private:
    std::vector<engine::Transform*> _points;
    std::vector<engine::Vec3> _path;
    PoolManager* _poolManager = nullptr;
    ResourceSettings* _resourceSettings = nullptr;
};
} // namespace game
