#pragma once
// The pictures of the upgrade window: a group's or perk's sprite when the atlas has one under its
// designer name, else one of the built-in icons that reads as the same thing.
#include <string>

#include "engine/canvas/IconPainter.h"
#include "game/shared/UpgradeGroupType.h"
#include "game/shared/UpgradePerkType.h"

namespace engine::ui
{
class Image;
}

namespace game
{
class UpgradeIcons
{
public:
    static engine::ui::IconType GroupIcon(UpgradeGroupType groupType);
    static engine::ui::IconType PerkIcon(UpgradePerkType perkType);
    static void Apply(engine::ui::Image& image, const std::string& spriteName, engine::ui::IconType fallback);
};
} // namespace game
