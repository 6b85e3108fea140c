/*
 * Converts a day and its walls to and from JSON. The functions sit in the namespace of their types
 * so that the JSON library finds them by argument-dependent lookup. The member names are the
 * document's format, so both directions must spell them alike.
 */
#include "game/config/LevelConfig.h"

#include "game/shared/JsonFields.h"

namespace game
{
void to_json(nlohmann::json& json, const LevelWallConfig& config)
{
    json = nlohmann::json{{"WallType", config.WallType}, {"CanSpawnFossil", config.CanSpawnFossil}};
}

void from_json(const nlohmann::json& json, LevelWallConfig& config)
{
    // The parameter json does not hide the namespace json, since a name before "::" is looked up
    // among namespaces and types only.
    json::RequireObject(json, "LevelWallConfig");
    json::ReadMember(json, "WallType", config.WallType);
    json::ReadMember(json, "CanSpawnFossil", config.CanSpawnFossil);
}

void to_json(nlohmann::json& json, const LevelConfig& config)
{
    json = nlohmann::json{{"LevelEnvironmentType", config.LevelEnvironmentType},
                          {"MountainType", config.MountainType},
                          {"WallConfigs", config.WallConfigs}};
}

void from_json(const nlohmann::json& json, LevelConfig& config)
{
    json::RequireObject(json, "LevelConfig");
    json::ReadMember(json, "LevelEnvironmentType", config.LevelEnvironmentType);
    json::ReadMember(json, "MountainType", config.MountainType);
    // Each element goes through the LevelWallConfig reader above.
    json::ReadMember(json, "WallConfigs", config.WallConfigs);
}
} // namespace game
