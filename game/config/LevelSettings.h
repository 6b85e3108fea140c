#pragma once
#include "game/config/LevelConfig.h"
#include "game/config/LevelFlowConfig.h"
#include "game/shared/IntRange.h"
#include "game/shared/LevelEnvironmentType.h"
#include "game/shared/MountainType.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game
{
class IProgressData;

// How many side-rock groups a mountain of this size shows.
struct MountainConfig
{
    game::MountainType MountainType = game::MountainType::Small;
    std::int32_t RockCount = 0;
};

// The two scenes of a day in one environment: the static scene loads first, the level scene is
// added to it.
struct LevelSceneConfig
{
    game::LevelEnvironmentType LevelEnvironmentType = game::LevelEnvironmentType::Desert;
    std::string SceneName;
    std::string StaticSceneName;
};

// A spawn template chosen by a range of level indices (min included, max excluded).
struct ProposalLevelConfig
{
    IntRange LevelIndex;
    std::string Model; // template name
};

// Coins granted for completing a day, by the range of the finished day's index.
struct FinishCoinPreset
{
    IntRange LevelIndex;
    std::int32_t Coin = 0;
};

// Which walls make up each day, which scenes a day uses, and the day's completion reward.
class LevelSettings
{
public:
    static LevelSettings LoadBuiltIn();

    // Lookups at the player's current level index (the progress must have been given).
    void Construct(IProgressData* progressData);
    const LevelConfig& GetLevelConfig() const;
    const LevelSceneConfig& GetSceneConfig(LevelEnvironmentType environment) const;
    std::int32_t CompleteCoinCount() const;
    const std::string& ResourceTruckModel() const;
    const std::string& MoneyTruckModel() const;

    // The same rules at an explicit level index.
    const LevelConfig& GetLevelConfigByIndex(std::int32_t levelIndex) const;
    const LevelSceneConfig& GetSceneConfigAt(std::int32_t levelIndex, LevelEnvironmentType environment) const;
    // Read on the result window, after the finished day advanced the level index.
    std::int32_t CompleteCoinCountAt(std::int32_t levelIndex) const;
    const std::string& ResourceTruckModelAt(std::int32_t levelIndex) const;
    const std::string& MoneyTruckModelAt(std::int32_t levelIndex) const;
    std::int32_t GetActiveMountainRockCount(MountainType mountainType) const;
    const LevelFlowConfig& FlowConfig() const { return _levelFlowConfig; }

    void ConvertConfigToJson();
    bool ConvertJsonToConfig(std::string_view jsonData);
    void LoadDesignerData(const nlohmann::json& data);

    std::string FormattedJsonData;

private:
    std::int32_t CurrentLevelIndex() const;

    IProgressData* _progressData = nullptr;
    std::vector<MountainConfig> _mountainConfigs;
    LevelSceneConfig _tutorialSceneConfig;
    std::vector<LevelSceneConfig> _levelSceneConfigs;
    LevelFlowConfig _levelFlowConfig;
    std::vector<ProposalLevelConfig> _resourceTruckConfigs;
    std::vector<ProposalLevelConfig> _moneyTruckConfigs;
    std::vector<FinishCoinPreset> _coinPresets;
};
} // namespace game
