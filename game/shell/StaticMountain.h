#pragma once
// Shows the day's mountain (small, mid or long) and as many side-rock groups as it calls for.
#include "game/config/LevelSettings.h"
#include "game/shell/StaticEnvironment.h"
#include <vector>

#include "engine/core/Component.h"
#include "game/shared/MountainType.h"

namespace engine
{
class GameObject;
}

namespace game
{

struct StaticMountainVisualConfig
{
    game::MountainType MountainType = game::MountainType::Small;
    engine::GameObject* Mountain = nullptr;
};

class StaticMountain : public engine::Component
{
public:
    void Construct(StaticEnvironment& staticEnvironment, LevelSettings& levelSettings);
    void SetVisualConfigs(std::vector<StaticMountainVisualConfig> configs)
    {
        _mountainVisualConfigs = std::move(configs);
    }

protected:
    void Awake() override;

private:
    std::vector<StaticMountainVisualConfig> _mountainVisualConfigs;
    StaticEnvironment* _staticEnvironment = nullptr;
    LevelSettings* _levelSettings = nullptr;
};
} // namespace game
