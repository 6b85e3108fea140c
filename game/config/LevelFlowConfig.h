#pragma once
#include "game/config/LevelConfig.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace game
{
// The sequence of days: the tutorial, the main flow played once from day index 1, then the
// looped records repeating for ever.
struct LevelFlowConfig
{
    LevelConfig TutorialConfig;
    std::vector<LevelConfig> MainFlowConfigs;
    std::vector<LevelConfig> LoopedConfigs;

    bool operator==(const LevelFlowConfig&) const = default;
};

void to_json(nlohmann::json& json, const LevelFlowConfig& config);
void from_json(const nlohmann::json& json, LevelFlowConfig& config);
} // namespace game
