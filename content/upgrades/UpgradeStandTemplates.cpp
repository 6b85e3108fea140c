/*
 * Registers three spawn templates, one for each kind of upgrade stand. They share one builder,
 * which puts a trigger box and the matching game component on a new object, so the kinds differ
 * here only in name and component.
 */
#include "content/upgrades/UpgradeStandTemplates.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/economy/MineUpgradeBuilding.h"
#include "game/economy/RefuelingUpgradeBuilding.h"
#include "game/economy/UpgradeBuilding.h"

namespace content
{
namespace
{
// The loader's whole body fits on the pad, so it opens the window only once it is on it.
const engine::Vec3 PAD_SIZE{3.6f, 2.0f, 3.6f};
// Half the pad's height, so the box reaches from 0 to 2 above the stand's origin.
const engine::Vec3 PAD_CENTER{0.0f, 1.0f, 0.0f};

// T is the stand component. It goes on last, when the trigger is already set up on the object.
template <class T> engine::GameObject& BuildStand(engine::TemplateContext& context, const char* name)
{
    engine::GameObject& root = context.world.CreateObject(name, context.parent);
    auto& pad = root.AddComponent<engine::BoxCollider>(PAD_SIZE);
    pad.SetCenter(PAD_CENTER);
    pad.SetTrigger(true);
    root.AddComponent<T>();
    return root;
}
} // namespace

// Must run before a scene spawns a stand by one of these names.
void UpgradeStandTemplates::Register(engine::World& world)
{
    world.Templates().Register(UPGRADE_BUILDING,
                               [](engine::TemplateContext& context) -> engine::GameObject&
                               { return BuildStand<game::UpgradeBuilding>(context, UPGRADE_BUILDING); });
    world.Templates().Register(
        REFUELING_UPGRADE_BUILDING,
        [](engine::TemplateContext& context) -> engine::GameObject&
        { return BuildStand<game::RefuelingUpgradeBuilding>(context, REFUELING_UPGRADE_BUILDING); });
    world.Templates().Register(
        MINE_UPGRADE_BUILDING,
        [](engine::TemplateContext& context) -> engine::GameObject&
        { return BuildStand<game::MineUpgradeBuilding>(context, MINE_UPGRADE_BUILDING); });
}
} // namespace content
