// Barrels between carriers, the drill and the refuelling building: pouring a carrier's barrels into
// the drill's tank, the building handing its newest barrels to a carrier with free slots, and the
// loader, driven by the finger, fetching barrels on its deck and pouring them in at the drill.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/reactive/ReactiveCollection.h"
#include "game/drilling/BoerController.h"
#include "game/economy/Fuel.h"
#include "game/economy/RefuelingBuilding.h"
#include "game/transit/FuelContainer.h"
#include "game/transit/IFuelBackpack.h"
#include "tests/TestSupport.h"
#include "tests/content/vehicles/DrillDay.h"
#include "tests/content/vehicles/DriveWorld.h"

using drivetest::DrillDay;
using drivetest::DriveWorld;

namespace
{
// Barrel slots of a carrier.
class Slots final : public game::IFuelBackpack
{
public:
    explicit Slots(int capacity) : _capacity(capacity) {}
    // Derived from the list on every call, so collecting and spending have no second counter to
    // keep in step: capacity 4 with one barrel held gives 3.
    int FreePlaceCount() const override { return _capacity - _fuels.Count(); }
    const engine::IReadOnlyReactiveCollection<game::Fuel*>& CollectedFuels() const override { return _fuels; }
    // A full carrier answers false and leaves its list untouched.
    bool TryCollect(game::Fuel& fuel) override
    {
        if (FreePlaceCount() <= 0)
            return false;
        // Barrels go in at the end, so the list order is the order of collection, which the
        // newest-first test reads by index.
        _fuels.Add(&fuel);
        return true;
    }
    // The barrel leaves the list before it is handed back, so its slot already counts as free when
    // the caller uses it.
    game::Fuel& SpendFuel(game::Fuel& fuel) override
    {
        _fuels.Remove(&fuel);
        return fuel;
    }
    // Does nothing, because this carrier has only a list and no slot layout that barrels could be
    // moved between.
    void ReplaceFuel(int, int) override {}

private:
    int _capacity;
    // Plain pointers: the carrier never creates or destroys a barrel, it only remembers which ones
    // it holds.
    engine::ReactiveCollection<game::Fuel*> _fuels;
};

// A carrier that drives into areas: the fuel worker's cart.
class Cart final : public engine::Component, public game::IBackpack
{
};

// Makes a loose barrel that belongs to no building. The result is dereferenced unchecked, so the
// BARREL template must carry a Fuel component.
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
        // The expected numbers below rest on both sizes; the tank size is asserted before pouring.
        float fuel; // in a tank of 110, barrels of 30
        int barrels;
        float expectedFuel;
        int barrelsLeft;
    };
    // Worked through: 109 + 30 is 139, clamped to 110 for one barrel spent; 0 + 3 * 30 is 90 with
    // nothing left; 50 + 30 + 30 reaches exactly 110, so the third barrel stays.
    const Case cases[] = {
        {"an exactly full tank takes nothing", 110.0f, 2, 110.0f, 2},
        {"one unit short takes a whole barrel, clamped", 109.0f, 2, 110.0f, 1},
        {"an empty tank takes all it can hold", 0.0f, 3, 90.0f, 0},
        {"the barrel that fills it is the last", 50.0f, 3, 110.0f, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh world per case, so that saved fuel and pooled barrels do not carry over from the
        // case before.
        DriveWorld day;
        // Set before the drill is spawned, because the tank takes its starting level from the
        // user's saved fuel.
        day.user->SetFuel(c.fuel);
        auto* boer =
            day.Spawn(content::BoerTemplate::NAME, {0.0f, 0.0f, 0.0f}).GetComponent<game::BoerController>();
        day.Frames(1);
        ASSERT_FLOAT_EQ(boer->FuelCapacity(), 110.0f);
        ASSERT_FLOAT_EQ(boer->Fuel().Value(), c.fuel);
        // Four slots are more than the largest case needs, so each barrel below is accepted.
        Slots slots(4);
        Cart& cart = day.world.CreateObject("Cart").AddComponent<Cart>();
        cart.SetFuelContainer(&slots);
        // Kept apart from the slots, since a poured barrel leaves the carrier's list but still has
        // to be looked at afterwards.
        std::vector<game::Fuel*> barrels;
        for (int i = 0; i < c.barrels; ++i)
        {
            barrels.push_back(&Barrel(day));
            slots.TryCollect(*barrels.back());
        }
        // Called directly instead of driving the cart in, so that only the pouring rule is tested
        // here.
        boer->TryFillFuel(cart);
        EXPECT_FLOAT_EQ(boer->Fuel().Value(), c.expectedFuel);
        EXPECT_EQ(slots.CollectedFuels().Count(), c.barrelsLeft);
        // The saved fuel must follow the tank, or the next drill would start from the old level.
        EXPECT_FLOAT_EQ(day.user->Fuel(), c.expectedFuel);
        // Poured barrels shrink away and go back to their pool.
        day.Seconds(1.0f);
        int parked = 0;
        for (game::Fuel* barrel : barrels)
            parked += barrel->IsFree() ? 1 : 0;
        // Only poured barrels may be free: in the last case 3 - 1 = 2 are parked, and the one
        // still carried is not.
        EXPECT_EQ(parked, c.barrels - c.barrelsLeft);
    }
}

TEST(FuelScene, ACarrierWithTwoFreeSlotsTakesTheTwoNewestBarrelsAndRestoringStarts)
{
    DriveWorld day;
    // Each upgrade allows one more barrel, from one to three, so that one is left over after two
    // are taken.
    day.user->Upgrade(game::UpgradePerkType::BarrelSpawnAmount);
    day.user->Upgrade(game::UpgradePerkType::BarrelSpawnAmount);
    auto* building = day.Spawn(content::RefuelingBuildingTemplate::NAME, {8.0f, 0.0f, 0.0f})
                         .GetComponent<game::RefuelingBuilding>();
    const float restore = day.upgrades.GetPerkValue(game::UpgradeGroupType::RefuelingBuilding,
                                                    game::UpgradePerkType::BarrelRestoreTime, 0);
    // The first barrel is there from the start and the other two need one restore time each; the
    // half second covers frame rounding.
    day.Seconds(restore * 2.0f + 0.5f);
    ASSERT_EQ(building->Fuels().Count(), 3);
    // A full building is idle, so restoring seen at the end can only come from the handover.
    ASSERT_FALSE(building->IsRestoring());
    // Noted before the handover, because the building's list shrinks. Its order is the order in
    // which the barrels appeared.
    game::Fuel* oldest = building->Fuels()[0];
    game::Fuel* second = building->Fuels()[1];
    game::Fuel* newest = building->Fuels()[2];

    Slots slots(2);
    // The cart is put together completely, slots included, before the build ends and before it
    // touches the area.
    day.world.BeginBuild();
    engine::GameObject& cartObject = day.world.CreateObject("Cart");
    // It starts outside the area, so that the move below is a real entry.
    cartObject.GetTransform().SetPosition({8.0f, 0.6f, -2.0f});
    engine::RigidBodyDesc body;
    // Kinematic, so the cart stays where its transform puts it and does not fall or get pushed.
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
    // Barrels are taken from the end of the building's list, so the newest arrives first and the
    // second after it.
    EXPECT_EQ(slots.CollectedFuels()[0], newest);
    EXPECT_EQ(slots.CollectedFuels()[1], second);
    ASSERT_EQ(building->Fuels().Count(), 1);
    EXPECT_EQ(building->Fuels()[0], oldest);
    // One barrel out of three is below the maximum, which sets the restore timer going again.
    EXPECT_TRUE(building->IsRestoring());
}

TEST(FuelScene, TheLoaderFetchesBarrelsOnItsDeckAndPoursThemIntoTheDrillItBoards)
{
    struct Case
    {
        const char* name;
        // Also the index of the slot layout in use: level 0 reads the first layout, level 1 the
        // second.
        int barrelLevel; // of the loader's barrel-capacity upgrade
        int slots;
    };
    const Case cases[] = {
        {"the first level carries one barrel", 0, 1},
        {"the bought level carries two side by side", 1, 2},
    };
    constexpr engine::Vec2 FINGER{540.0f, 900.0f};
    // Low enough that two barrels fit without clamping: 10 + 2 * 30 = 70 in a tank of 110.
    constexpr float START_FUEL = 10.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The loader east of the refuelling building, the drill's loading area west of it, all on one
        // line.
        DrillDay d(START_FUEL, 1, {16.0f, 0.0f, -4.6f});
        for (int i = 0; i < c.barrelLevel; ++i)
            d.day.user->Upgrade(game::UpgradePerkType::TruckBarrelCapacity);
        // One upgrade gives two barrels, enough to fill the larger deck.
        d.day.user->Upgrade(game::UpgradePerkType::BarrelSpawnAmount);
        auto* building = d.day.Spawn(content::RefuelingBuildingTemplate::NAME, {8.0f, 0.0f, -4.0f})
                             .GetComponent<game::RefuelingBuilding>();
        const float restore = d.day.upgrades.GetPerkValue(game::UpgradeGroupType::RefuelingBuilding,
                                                          game::UpgradePerkType::BarrelRestoreTime, 0);
        d.day.Seconds(restore + 0.5f);
        ASSERT_EQ(building->Fuels().Count(), 2);
        game::IFuelBackpack* slots = d.player->FuelContainer();
        ASSERT_NE(slots, nullptr);
        // Checked before driving, so that a capacity upgrade that did not take effect is not
        // mistaken for a failed pickup.
        ASSERT_EQ(slots->FreePlaceCount(), c.slots);
        const float barrelFuel = d.day.upgrades.GetPerkValue(game::UpgradeGroupType::RefuelingBuilding,
                                                             game::UpgradePerkType::BarrelFuelCapacity, 0);

        // Drive west through the building's pad; by the time the loader is clear of it (more than a
        // second later) each barrel has shrunk off the stack and popped up on its slot.
        engine::Transform& truck = d.player->GetTransform();
        // The finger stays down, pulled to the left, until the release further on, so the loader
        // keeps driving west.
        d.day.PressAndPull(FINGER, FINGER + engine::Vec2{-300.0f, 0.0f});
        // The frame limit keeps a stuck loader from hanging the test; the assertion after the loop
        // reports it instead.
        for (int frame = 0; frame < 600 && truck.Position().x > 4.0f; ++frame)
            d.day.Frames(1);
        ASSERT_LE(truck.Position().x, 4.0f);
        ASSERT_EQ(slots->CollectedFuels().Count(), c.slots);
        EXPECT_EQ(building->Fuels().Count(), 2 - c.slots);
        // The interface only lists the barrels; which slot holds which one is known to the
        // concrete container.
        auto* container = dynamic_cast<game::FuelContainer*>(slots);
        ASSERT_NE(container, nullptr);
        const game::BackpackFuelPlace& layout =
            container->FuelPlaces()[static_cast<std::size_t>(c.barrelLevel)];
        for (int i = 0; i < c.slots; ++i)
        {
            const game::Fuel* barrel = layout.Presets[static_cast<std::size_t>(i)].Fuel();
            ASSERT_NE(barrel, nullptr);
            // Being listed is not enough: the barrel must hang on its own slot's point, and that
            // point must belong to this truck.
            EXPECT_EQ(barrel->GetTransform().Parent(), layout.Presets[static_cast<std::size_t>(i)].FuelPoint);
            EXPECT_TRUE(barrel->GetTransform().IsChildOf(truck));
            EXPECT_NEAR(barrel->GetTransform().LocalScale().x, 1.0f, 1e-3f);
        }

        // On into the drill's loading area, where the barrels are poured in, and wait there.
        for (int frame = 0; frame < 600 && truck.Position().x > 1.2f; ++frame)
            d.day.Frames(1);
        // The loader has to stand in the area for the activation delay before the player is
        // switched to the drill.
        d.day.Release(FINGER);
        d.day.Seconds(d.day.buildingSettings.ActivationDelay + 0.5f);
        EXPECT_EQ(d.day.inGameData.PlayerState().Value(), game::PlayerStateType::Boer);
        EXPECT_TRUE(d.boer->IsActive().Value());
        // With one slot 10 + 30 = 40, with two 10 + 60 = 70, so each barrel is counted exactly
        // once.
        EXPECT_FLOAT_EQ(d.boer->Fuel().Value(), START_FUEL + barrelFuel * static_cast<float>(c.slots));
        EXPECT_EQ(slots->CollectedFuels().Count(), 0);
        EXPECT_EQ(slots->FreePlaceCount(), c.slots);
    }
}

TEST(FuelScene, BuyingTheSecondBarrelSlotMovesACarriedBarrelOntoTheNewLayout)
{
    DriveWorld day;
    engine::GameObject& truck = day.Spawn(content::LoaderTruckTemplate::NAME, {0.0f, 0.0f, 0.0f});
    auto* slots =
        dynamic_cast<game::FuelContainer*>(truck.GetComponent<game::PlayerController>()->FuelContainer());
    ASSERT_NE(slots, nullptr);
    ASSERT_EQ(slots->FuelPlaces().size(), 2u);
    game::Fuel& barrel = Barrel(day);
    ASSERT_TRUE(slots->TryCollect(barrel));
    // The slot counts as taken at once, before the barrel's animation has run.
    EXPECT_EQ(slots->FreePlaceCount(), 0);
    day.Seconds(0.6f);
    day.user->Upgrade(game::UpgradePerkType::TruckBarrelCapacity);
    // No frame runs in between: the new capacity of two, less the carried barrel, applies as soon
    // as the upgrade is bought.
    EXPECT_EQ(slots->FreePlaceCount(), 1);
    day.Seconds(0.6f);
    EXPECT_EQ(barrel.GetTransform().Parent(), slots->FuelPlaces()[1].Presets[0].FuelPoint);
    // The old slot must be let go, or the one barrel would be held in both layouts.
    EXPECT_TRUE(slots->FuelPlaces()[0].Presets[0].IsFree());
    EXPECT_NEAR(barrel.GetTransform().LocalScale().x, 1.0f, 1e-3f);
}
} // namespace
