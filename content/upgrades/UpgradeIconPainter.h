#pragma once
// The pictures of the upgrade groups and perks: a saw blade, the loader, fuel cans and barrels, a
// clock, a pickaxe, a minecart, the rickshaw. Painted once into the interface atlas under the
// sprite names the upgrade settings give ("UpgradeGroup_{n}", "UpgradePerk_{n}", n the type's
// number), where the upgrade window finds them by name.
#include <cstdint>
#include <string>
#include <vector>

#include "game/shared/UpgradeGroupType.h"
#include "game/shared/UpgradePerkType.h"

namespace engine::ui
{
class CanvasAtlas;
}

namespace content
{
class UpgradeIconPainter
{
public:
    static constexpr int SIZE = 128; // pixels a side

    static std::string GroupSpriteName(game::UpgradeGroupType groupType);
    static std::string PerkSpriteName(game::UpgradePerkType perkType);

    // RGBA, rows top-down, SIZE x SIZE, straight alpha.
    static std::vector<std::uint8_t> PaintGroup(game::UpgradeGroupType groupType);
    static std::vector<std::uint8_t> PaintPerk(game::UpgradePerkType perkType);

    // Adds every picture the atlas does not hold yet under its name.
    static void Register(engine::ui::CanvasAtlas& atlas);
};
} // namespace content
