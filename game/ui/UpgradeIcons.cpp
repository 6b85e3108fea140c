/*
 * Chooses pictures for upgrade groups and perks. Two fixed mappings turn an enum value into a
 * built-in icon, and Apply puts either an atlas sprite or an icon on an image. Apply does not
 * consult the mappings itself: the caller hands it the fallback.
 */
#include "game/ui/UpgradeIcons.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game
{
engine::ui::IconType UpgradeIcons::GroupIcon(UpgradeGroupType groupType)
{
    using engine::ui::IconType;
    switch (groupType)
    {
    case UpgradeGroupType::Boer:
        return IconType::Gear;
    case UpgradeGroupType::Truck:
        return IconType::Arrow;
    case UpgradeGroupType::RefuelingBuilding:
        return IconType::FuelDrop;
    case UpgradeGroupType::Mine:
        return IconType::Gem;
    case UpgradeGroupType::Rickshaw:
        return IconType::Hand;
    }
    // A value without a case above still gets an icon.
    return IconType::Gear;
}

engine::ui::IconType UpgradeIcons::PerkIcon(UpgradePerkType perkType)
{
    using engine::ui::IconType;
    switch (perkType)
    {
    case UpgradePerkType::SawDamage:
    case UpgradePerkType::SawSize:
        return IconType::Gear;
    // Capacities measured in fuel or barrels share the drop; the other capacities below use the
    // hand.
    case UpgradePerkType::BoerFuelCapacity:
    case UpgradePerkType::BarrelFuelCapacity:
    case UpgradePerkType::BarrelSpawnAmount:
    case UpgradePerkType::TruckBarrelCapacity:
        return IconType::FuelDrop;
    case UpgradePerkType::TruckSpeed:
    case UpgradePerkType::RickshawSpeed:
    case UpgradePerkType::MineSpeed:
        return IconType::Arrow;
    case UpgradePerkType::BarrelRestoreTime:
        return IconType::Play;
    case UpgradePerkType::LadleCapacity:
    case UpgradePerkType::RickshawCapacity:
    case UpgradePerkType::MineCapacity:
        return IconType::Hand;
    case UpgradePerkType::MineDepth:
        return IconType::Gem;
    }
    return IconType::Check;
}

void UpgradeIcons::Apply(engine::ui::Image& image, const std::string& spriteName,
                         engine::ui::IconType fallback)
{
    // With no canvas system or an empty name there is nothing to look up, so the fallback is used.
    if (auto* canvases = image.GetWorld().Service<engine::ui::CanvasSystem>();
        canvases && !spriteName.empty())
    {
        const engine::ui::SpriteId sprite = canvases->Atlas().Find(spriteName);
        // An unknown name also falls through to the fallback instead of setting an invalid sprite.
        if (canvases->Atlas().IsValid(sprite))
        {
            // The same image can be given a new picture later, so an icon left by an earlier call
            // is removed before the sprite goes in.
            image.ClearIcon();
            image.SetSprite(sprite);
            return;
        }
    }
    image.SetIcon(fallback);
}
} // namespace game
