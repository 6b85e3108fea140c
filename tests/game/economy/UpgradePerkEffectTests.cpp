// A level bought in the upgrade window reaches the thing the perk improves at once: the loader's
// speed, rock capacity and barrel slots, the saw's damage and size, the drill's tank, the barrels of
// the refuelling building, how fast they come back and the fuel in each, the mine's output stack
// and the rickshaw's load.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

// A carrier made in the run and woken with the run's container.
template <class T, class... Args> T& Carrier(UpgradeRun& run, Args&&... args)
{
    run.world.BeginBuild();
    T& carrier = run.world.CreateObject("Carrier").AddComponent<T>(std::forward<Args>(args)...);
    run.world.EndBuild(&run.container);
    carrier.Init();
    return carrier;
}

// How much rock a carrier of the run takes.
template <class T> std::function<float()> Capacity(UpgradeRun& run)
{
    T& carrier = Carrier<T>(run);
    return [&carrier] { return static_cast<float>(carrier.ResourceContainer()->Capacity()); };
}

// The refuelling building of the run, read through `read`.
std::function<float()> Refueling(UpgradeRun& run, float (*read)(const RefuelingBuilding&))
{
    auto settings = std::make_shared<RefuelingBuildingSettings>();
    run.container.BindInstance(*settings);
    run.world.BeginBuild();
    auto& building = run.world.CreateObject("Refueling").AddComponent<RefuelingBuilding>();
    run.world.EndBuild(&run.container);
    return [&building, settings, read] { return read(building); };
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
        // What the subject reads at a level, when not the perk's value there.
        std::function<float(int level)> atLevel = nullptr;
        int levelsBought = 3;
    };
    const std::vector<Case> cases{
        {"loader capacity", UpgradeGroupType::Truck, UpgradePerkType::LadleCapacity,
         [](UpgradeRun& run) { return Capacity<PlayerBackpack>(run); }},
        {"loader barrel slots", UpgradeGroupType::Truck, UpgradePerkType::TruckBarrelCapacity,
         [](UpgradeRun& run) -> std::function<float()>
         {
             // One slot layout per level: one barrel, then two.
             std::vector<BackpackFuelPlace> layouts(2);
             layouts[0].Presets.resize(1);
             layouts[1].Presets.resize(2);
             auto& loader = Carrier<PlayerBackpack>(run, layouts);
             return [&loader] { return static_cast<float>(loader.FuelContainer()->FreePlaceCount()); };
         },
         [](int level) { return static_cast<float>(level + 1); }, 1},
        {"mine output stack", UpgradeGroupType::Mine, UpgradePerkType::MineCapacity,
         [](UpgradeRun& run) { return Capacity<MineBackpack>(run); }},
        {"rickshaw load", UpgradeGroupType::Rickshaw, UpgradePerkType::RickshawCapacity,
         [](UpgradeRun& run) { return Capacity<RickshawBackpack>(run); }},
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
         [](UpgradeRun& run)
         {
             return Refueling(run, [](const RefuelingBuilding& building)
                              { return static_cast<float>(building.MaxBarrelCount()); });
         }},
        {"barrel restore time", UpgradeGroupType::RefuelingBuilding, UpgradePerkType::BarrelRestoreTime,
         [](UpgradeRun& run) {
             return Refueling(run, [](const RefuelingBuilding& building) { return building.RestoreTime(); });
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
            if (c.atLevel)
                return c.atLevel(level);
            const float value = run.upgradeSettings.GetPerkValue(c.group, c.perk, level);
            return c.perk == UpgradePerkType::SawDamage ? std::trunc(value) : value;
        };
        EXPECT_FLOAT_EQ(read(), expected(0)) << c.subject;
        for (int level = 1; level <= c.levelsBought; ++level)
        {
            BuyWithCoins(run, c.group, c.perk);
            ASSERT_EQ(run.user->GetUpgradeLevel(c.perk), level) << c.subject;
            EXPECT_FLOAT_EQ(read(), expected(level)) << c.subject << " at level " << level;
        }
    }
}
} // namespace
} // namespace game
