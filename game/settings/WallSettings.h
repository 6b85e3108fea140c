#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/shared/EnumNames.h"
#include "game/shared/WallType.h"

namespace engine
{
class Mesh;
}

namespace game
{
// The spawn template (by name) of one kind of wall.
struct WallConfig
{
    game::WallType WallType = game::WallType::Wall_Granite_1;
    std::string Wall;
};

// The walls' designer values.
class WallSettings
{
public:
    static constexpr const char* TEMPLATE_FOLDER = "Walls/";

    // One config per wall kind, each naming the template "Walls/<kind>".
    WallSettings()
    {
        for (const auto& [type, name] : EnumTraits<game::WallType>::VALUES)
            _wallConfigs.push_back({type, std::string(TEMPLATE_FOLDER) + std::string(name)});
    }

    // The template of the first config of that kind; the first config's when none matches.
    const std::string& GetWall(game::WallType type) const
    {
        for (const WallConfig& config : _wallConfigs)
        {
            if (config.WallType == type)
                return config.Wall;
        }
        return _wallConfigs.front().Wall;
    }
    const std::vector<WallConfig>& WallConfigs() const { return _wallConfigs; }
    void SetWallConfigs(std::vector<WallConfig> configs) { _wallConfigs = std::move(configs); }

    // A wall counts as destroyed when fewer of its pieces than this still hold (fallback of
    // I_WALL_ROCK_COUNT).
    std::int32_t RockCountToDestroy = 75;
    // Walls of the row active at the same time.
    std::int32_t ActiveWallCount = 1;
    // The whole-wall look of each position in the row (at least as many as the longest day).
    std::vector<std::shared_ptr<engine::Mesh>> Meshes;

private:
    std::vector<WallConfig> _wallConfigs;
};
} // namespace game
