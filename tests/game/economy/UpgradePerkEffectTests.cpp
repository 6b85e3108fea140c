// A level bought in the upgrade window reaches the thing the perk improves at once: the loader's
// speed and rock capacity, the saw's damage and size, the drill's tank, the barrels of the refuelling
// building and the fuel in each.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/physics/RigidBody.h"
#include "game/drilling/BoerController.h"
#include "game/drilling/Saw.h"
#include "game/drilling/SawFractureActivator.h"
#include "game/economy/Fuel.h"
#include "game/economy/RefuelingBuilding.h"
#include "game/player/TruckMovementState.h"
#include "game/player/TruckSettings.h"
#include "game/transit/PerkBackpack.h"
#include "tests/game/economy/UpgradeTestRun.h"

namespace game
{
namespace
{
using upgradetest::TableWithoutAdvertOffers;
using upgradetest::UpgradeRun;

// Buys the perk's next level with coins through its row, as the player would.
void BuyWithCoins(UpgradeRun& run, UpgradeGroupType group, UpgradePerkType perk)
{
    const int level = run.user->GetUpgradeLevel(perk);
    run.SetCoins(run.upgradeSettings.GetPerkLevel(group, perk, level + 1).UpgradeCost);
    run.window->SelectGroup(group);
    run.Row(perk).PriceButton()->Click();
}

TEST(UpgradePerkEffects, EachBoughtLevelReachesItsSubject)
{
    struct Case
    {
        const char* subject;
        UpgradeGroupType group;
        UpgradePerkType perk;
        // Places the subject in the run and answers how it reads the perk's value.
        std::function<std::function<float()>(UpgradeRun&)> attach;
    };
    const std::vector<Case> cases{
        {"loader capacity", UpgradeGroupType::Truck, UpgradePerkType::LadleCapacity,
         [](UpgradeRun& run) -> std::function<float()>
         {
             run.world.BeginBuild();
             auto& backpack = run.world.CreateObject("Loader").AddComponent<PlayerBackpack>();
             run.world.EndBuild(&run.container);
             backpack.Init();
             return [&backpack] { return static_cast<float>(backpack.ResourceContainer()->Capacity()); };
         }},
        {"loader speed", UpgradeGroupType::Truck, UpgradePerkType::TruckSpeed,
         [](UpgradeRun& run) -> std::function<float()>
         {
             engine::GameObject& loader = run.world.CreateObject("Loader");
             auto& body = loader.AddComponent<engine::RigidBody>();
             auto truckSettings = std::make_shared<TruckSettings>();
             auto state = std::make_shared<TruckMovementState>(
                 loader.GetTransform(), body, std::vector<engine::Transform*>{},
                 std::vector<engine::Transform*>{}, nullptr, nullptr);
             state->Construct(nullptr, nullptr, run.upgradeSettings, *run.user, *truckSettings, nullptr,
                              nullptr);
             state->OnStateEnter();
             return [state, truckSettings] { return state->TruckSpeed(); };
         }},
        {"saw damage", UpgradeGroupType::Boer, UpgradePerkType::SawDamage,
         [](UpgradeRun& run) -> std::function<float()>
         {
             run.world.BeginBuild();
             auto& saw = run.world.CreateObject("Saw").AddComponent<SawFractureActivator>();
             run.world.EndBuild(&run.container);
             run.Run(0.1f); // the saw listens from the frame after it wakes
             // Damage per hit is a whole number: the table's value cut down.
             return [&saw] { return static_cast<float>(saw.Damage()); };
         }},
        {"saw size", UpgradeGroupType::Boer, UpgradePerkType::SawSize,
         [](UpgradeRun& run) -> std::function<float()>
         {
             auto resources = std::make_shared<ResourceSettings>(ResourceSettings::LoadBuiltIn());
             run.container.BindInstance(*resources);
             run.world.BeginBuild();
             auto& saw = run.world.CreateObject("Saw").AddComponent<Saw>();
             run.world.EndBuild(&run.container);
             run.Run(0.1f);
             return [&saw, resources] { return saw.GetTransform().LocalScale().x; };
         }},
        {"drill tank", UpgradeGroupType::Boer, UpgradePerkType::BoerFuelCapacity,
         [](UpgradeRun& run) -> std::function<float()>
         {
             run.world.BeginBuild();
             auto& drill = run.world.CreateObject("Boer").AddComponent<BoerController>();
             run.world.EndBuild(&run.container);
             run.Run(0.1f);
             return [&drill] { return drill.FuelCapacity(); };
         }},
        {"barrels waiting", UpgradeGroupType::RefuelingBuilding, UpgradePerkType::BarrelSpawnAmount,
         [](UpgradeRun& run) -> std::function<float()>
         {
             auto settings = std::make_shared<RefuelingBuildingSettings>();
             run.container.BindInstance(*settings);
             run.world.BeginBuild();
             auto& building = run.world.CreateObject("Refueling").AddComponent<RefuelingBuilding>();
             run.world.EndBuild(&run.container);
             return [&building, settings] { return static_cast<float>(building.MaxBarrelCount()); };
         }},
        {"barrel fuel", UpgradeGroupType::RefuelingBuilding, UpgradePerkType::BarrelFuelCapacity,
         [](UpgradeRun& run) -> std::function<float()>
         {
             run.world.BeginBuild();
             auto& fuel = run.world.CreateObject("Barrel").AddComponent<Fuel>();
             run.world.EndBuild(&run.container);
             return [&fuel] { return fuel.Value(); };
         }},
    };
    for (const Case& c : cases)
    {
        UpgradeRun run(TableWithoutAdvertOffers());
        run.Open({c.group});
        const std::function<float()> read = c.attach(run);
        const auto expected = [&](int level)
        {
            const float value = run.upgradeSettings.GetPerkValue(c.group, c.perk, level);
            return c.perk == UpgradePerkType::SawDamage ? std::trunc(value) : value;
        };
        EXPECT_FLOAT_EQ(read(), expected(0)) << c.subject;
        for (int level = 1; level <= 3; ++level)
        {
            BuyWithCoins(run, c.group, c.perk);
            ASSERT_EQ(run.user->GetUpgradeLevel(c.perk), level) << c.subject;
            EXPECT_FLOAT_EQ(read(), expected(level)) << c.subject << " at level " << level;
        }
    }
}
} // namespace
} // namespace game
