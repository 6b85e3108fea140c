// Barrels between carriers, the drill and the refuelling building: pouring a carrier's barrels into
// the drill's tank, and the building handing its newest barrels to a carrier with free slots.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/reactive/ReactiveCollection.h"
#include "game/drilling/BoerController.h"
#include "game/economy/Fuel.h"
#include "game/economy/RefuelingBuilding.h"
#include "game/transit/IFuelBackpack.h"
#include "tests/TestSupport.h"
#include "tests/content/vehicles/DriveWorld.h"

using drivetest::DriveWorld;

namespace
{
// Barrel slots of a carrier.
class Slots final : public game::IFuelBackpack
{
public:
    explicit Slots(int capacity) : _capacity(capacity) {}
    int FreePlaceCount() const override { return _capacity - _fuels.Count(); }
    const engine::IReadOnlyReactiveCollection<game::Fuel*>& CollectedFuels() const override { return _fuels; }
    bool TryCollect(game::Fuel& fuel) override
    {
        if (FreePlaceCount() <= 0)
            return false;
        _fuels.Add(&fuel);
        return true;
    }
    game::Fuel& SpendFuel(game::Fuel& fuel) override
    {
        _fuels.Remove(&fuel);
        return fuel;
    }
    void ReplaceFuel(int, int) override {}

private:
    int _capacity;
    engine::ReactiveCollection<game::Fuel*> _fuels;
};

// A carrier that drives into areas: the fuel worker's cart.
class Cart final : public engine::Component, public game::IBackpack
{
};

game::Fuel& Barrel(DriveWorld& day)
{
    engine::GameObject* object = day.world.Templates().Instantiate(content::RefuelingBuildingTemplate::BARREL,
                                                                   nullptr, &day.container);
    return *object->GetComponent<game::Fuel>();
}

TEST(FuelScene, PouringFillsTheTankWithWholeBarrelsAndLeavesTheRestInTheCarrier)
{
    struct Case
    {
        const char* name;
        float fuel; // in a tank of 110, barrels of 30
        int barrels;
        float expectedFuel;
        int barrelsLeft;
    };
    const Case cases[] = {
        {"an exactly full tank takes nothing", 110.0f, 2, 110.0f, 2},
        {"one unit short takes a whole barrel, clamped", 109.0f, 2, 110.0f, 1},
        {"an empty tank takes all it can hold", 0.0f, 3, 90.0f, 0},
        {"the barrel that fills it is the last", 50.0f, 3, 110.0f, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DriveWorld day;
        day.user->SetFuel(c.fuel);
        auto* boer =
            day.Spawn(content::BoerTemplate::NAME, {0.0f, 0.0f, 0.0f}).GetComponent<game::BoerController>();
        day.Frames(1);
        ASSERT_FLOAT_EQ(boer->FuelCapacity(), 110.0f);
        ASSERT_FLOAT_EQ(boer->Fuel().Value(), c.fuel);
        Slots slots(4);
        Cart& cart = day.world.CreateObject("Cart").AddComponent<Cart>();
        cart.SetFuelContainer(&slots);
        std::vector<game::Fuel*> barrels;
        for (int i = 0; i < c.barrels; ++i)
        {
            barrels.push_back(&Barrel(day));
            slots.TryCollect(*barrels.back());
        }
        boer->TryFillFuel(cart);
        EXPECT_FLOAT_EQ(boer->Fuel().Value(), c.expectedFuel);
        EXPECT_EQ(slots.CollectedFuels().Count(), c.barrelsLeft);
        EXPECT_FLOAT_EQ(day.user->Fuel(), c.expectedFuel);
        // Poured barrels shrink away and go back to their pool.
        day.Seconds(1.0f);
        int parked = 0;
        for (game::Fuel* barrel : barrels)
            parked += barrel->IsFree() ? 1 : 0;
        EXPECT_EQ(parked, c.barrels - c.barrelsLeft);
    }
}

TEST(FuelScene, ACarrierWithTwoFreeSlotsTakesTheTwoNewestBarrelsAndRestoringStarts)
{
    DriveWorld day;
    day.user->Upgrade(game::UpgradePerkType::BarrelSpawnAmount);
    day.user->Upgrade(game::UpgradePerkType::BarrelSpawnAmount);
    auto* building = day.Spawn(content::RefuelingBuildingTemplate::NAME, {8.0f, 0.0f, 0.0f})
                         .GetComponent<game::RefuelingBuilding>();
    const float restore = day.upgrades.GetPerkValue(game::UpgradeGroupType::RefuelingBuilding,
                                                    game::UpgradePerkType::BarrelRestoreTime, 0);
    day.Seconds(restore * 2.0f + 0.5f);
    ASSERT_EQ(building->Fuels().Count(), 3);
    ASSERT_FALSE(building->IsRestoring());
    game::Fuel* oldest = building->Fuels()[0];
    game::Fuel* second = building->Fuels()[1];
    game::Fuel* newest = building->Fuels()[2];

    Slots slots(2);
    day.world.BeginBuild();
    engine::GameObject& cartObject = day.world.CreateObject("Cart");
    cartObject.GetTransform().SetPosition({8.0f, 0.6f, -2.0f});
    engine::RigidBodyDesc body;
    body.isKinematic = true;
    cartObject.AddComponent<engine::RigidBody>(body);
    cartObject.AddComponent<engine::BoxCollider>(engine::Vec3{1.0f});
    Cart& cart = cartObject.AddComponent<Cart>();
    cart.SetFuelContainer(&slots);
    day.world.EndBuild(&day.container);
    // Into the drive-in area.
    cartObject.GetTransform().SetPosition({8.0f, 0.6f, -0.4f});
    day.Frames(3);

    ASSERT_EQ(slots.CollectedFuels().Count(), 2);
    EXPECT_EQ(slots.CollectedFuels()[0], newest);
    EXPECT_EQ(slots.CollectedFuels()[1], second);
    ASSERT_EQ(building->Fuels().Count(), 1);
    EXPECT_EQ(building->Fuels()[0], oldest);
    EXPECT_TRUE(building->IsRestoring());
}
} // namespace
