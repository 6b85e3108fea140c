#pragma once
#include "game/shared/LevelEnvironmentType.h"
#include "game/shared/MountainType.h"
#include "game/shared/WallType.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace game
{
// One wall of a day's row.
struct LevelWallConfig
{
    game::WallType WallType = game::WallType::Wall_Granite_1;
    bool CanSpawnFossil = false; // whether a fossil part may be hidden in this wall

    bool operator==(const LevelWallConfig&) const = default;
};

// One day: where it is played and the walls of its row, in order.
struct LevelConfig
{
    game::LevelEnvironmentType LevelEnvironmentType = game::LevelEnvironmentType::Desert;
    game::MountainType MountainType = game::MountainType::Small;
    std::vector<LevelWallConfig> WallConfigs;

    bool operator==(const LevelConfig&) const = default;
};

void to_json(nlohmann::json& json, const LevelWallConfig& config);
void from_json(const nlohmann::json& json, LevelWallConfig& config);
void to_json(nlohmann::json& json, const LevelConfig& config);
void from_json(const nlohmann::json& json, LevelConfig& config);
} // namespace game
