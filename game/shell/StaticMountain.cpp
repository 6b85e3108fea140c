/*
 * Picks the day's mountain object in Awake and sets the side-rock count from the same level
 * config. Construct must run first, as Awake does nothing without level settings.
 */
#include "game/shell/StaticMountain.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "game/config/LevelSettings.h"
#include "game/shell/StaticEnvironment.h"

namespace game
{
void StaticMountain::Construct(StaticEnvironment& staticEnvironment, LevelSettings& levelSettings)
{
    _staticEnvironment = &staticEnvironment;
    _levelSettings = &levelSettings;
}

void StaticMountain::Awake()
{
    if (!_levelSettings)
        return;
    const LevelConfig& config = _levelSettings->GetLevelConfig();
    if (_staticEnvironment)
        _staticEnvironment->Setup(_levelSettings->GetActiveMountainRockCount(config.MountainType));
    // All are hidden first, so one left active in the scene cannot show beside the chosen one.
    for (const StaticMountainVisualConfig& visual : _mountainVisualConfigs)
    {
        if (visual.Mountain)
            visual.Mountain->SetActive(false);
    }
    for (const StaticMountainVisualConfig& visual : _mountainVisualConfigs)
    {
        if (visual.MountainType == config.MountainType && visual.Mountain)
        {
            visual.Mountain->SetActive(true);
            return;
        }
    }
    // Reached when no entry matches or the matching ones hold no object; by then every listed
    // mountain is hidden.
    throw std::runtime_error("static mountain: no look for mountain type " +
                             std::to_string(static_cast<int>(config.MountainType)));
}
} // namespace game
