/*
 * Converts the whole sequence of days to and from JSON. Each day inside it is handled by the
 * LevelConfig functions, so this code names just the three top-level members, which must match in
 * both directions.
 */
#include "game/config/LevelFlowConfig.h"

#include "game/shared/JsonFields.h"

namespace game
{
void to_json(nlohmann::json& json, const LevelFlowConfig& config)
{
    json = nlohmann::json{{"TutorialConfig", config.TutorialConfig},
                          {"MainFlowConfigs", config.MainFlowConfigs},
                          {"LoopedConfigs", config.LoopedConfigs}};
}

void from_json(const nlohmann::json& json, LevelFlowConfig& config)
{
    json::RequireObject(json, "LevelFlowConfig");
    json::ReadMember(json, "TutorialConfig", config.TutorialConfig);
    json::ReadMember(json, "MainFlowConfigs", config.MainFlowConfigs);
    json::ReadMember(json, "LoopedConfigs", config.LoopedConfigs);
}
} // namespace game
