#pragma once
// The level scene of a day, added to the static scene: the day's moving parts stand on the marks
// of the site. Each mark is an object with a clear name; where a part's template is registered
// (the loader, the drill, the wall row, the buildings) it is made on its mark.
#include <array>
#include <string_view>

#include "game/shared/LevelEnvironmentType.h"

namespace engine
{
struct SceneContext;
}

namespace content
{
struct SiteMark
{
    std::string_view mark;         // the object's name in the level scene
    std::string_view templateName; // made there when registered
};

class LevelSiteScene
{
public:
    static constexpr std::array<SiteMark, 13> MARKS{{
        {"PlayerSpawn", "Level/Truck"},
        {"GameCamera", "Level/Camera"},
        {"Boer", "Level/Boer"},
        {"WallRow", "Level/WallContainer"},
        {"ConverterBuilding", "Buildings/Converter"},
        {"RefuelingBuilding", "Level/RefuelingBuilding"},
        {"BoerUpgrade", "UpgradeBuilding"},
        {"TruckUpgrade", "UpgradeBuilding"},
        {"RefuelingUpgrade", "RefuelingUpgradeBuilding"},
        {"MineUpgrade", "MineUpgradeBuilding"},
        {"OfferArea", "Level/ProposalContainer"},
        {"MuseumBuilding", "Level/MuseumBuilding"},
        {"MineBuilding", "Level/MineBuilding"},
    }};

    // The template made on a mark; empty for an unknown mark.
    static constexpr std::string_view TemplateAt(std::string_view mark)
    {
        for (const SiteMark& entry : MARKS)
        {
            if (entry.mark == mark)
                return entry.templateName;
        }
        return {};
    }

    static void Build(engine::SceneContext& context, game::LevelEnvironmentType environment, bool tutorial);
};
} // namespace content
