// The refuelling building on its shipped template: a barrel ready at the start of a day, one more
// per restore time up to the upgrade's maximum, and the restore progress the HUD ring shows.
#include <gtest/gtest.h>

#include "game/economy/Fuel.h"
#include "game/economy/RefuelingBuilding.h"
#include "tests/TestSupport.h"
#include "tests/content/vehicles/DriveWorld.h"

using drivetest::DriveWorld;

namespace
{
// Read from the upgrade table, so the waits in these tests follow any change to the tuning.
float RestoreTimeAt(DriveWorld& day, int level)
{
    return day.upgrades.GetPerkValue(game::UpgradeGroupType::RefuelingBuilding,
                                     game::UpgradePerkType::BarrelRestoreTime, level);
}

TEST(RefuelingScene, WithOneBarrelAllowedTheDayOpensWithItReadyAndNothingRestoring)
{
    DriveWorld day;
    auto* building = day.Spawn(content::RefuelingBuildingTemplate::NAME, {8.0f, 0.0f, 0.0f})
                         .GetComponent<game::RefuelingBuilding>();
    day.Frames(2);
    ASSERT_EQ(building->MaxBarrelCount(), 1);
    ASSERT_EQ(building->Fuels().Count(), 1);
    // The single allowed barrel is already there, so there is nothing to restore.
    EXPECT_FALSE(building->IsRestoring());
    // Twice the restore time, long enough for a timer running by mistake to produce a second
    // barrel.
    day.Seconds(RestoreTimeAt(day, 0) * 2.0f);
    EXPECT_EQ(building->Fuels().Count(), 1);
}

TEST(RefuelingScene, BarrelsAppearOnePerRestoreTimeUpToTheMaximumAndStandInARow)
{
    DriveWorld day;
    day.user->Upgrade(game::UpgradePerkType::BarrelSpawnAmount);
    day.user->Upgrade(game::UpgradePerkType::BarrelSpawnAmount);
    auto* building = day.Spawn(content::RefuelingBuildingTemplate::NAME, {8.0f, 0.0f, 0.0f})
                         .GetComponent<game::RefuelingBuilding>();
    day.Frames(1);
    ASSERT_EQ(building->MaxBarrelCount(), 3);
    EXPECT_EQ(building->Fuels().Count(), 1);
    // One of three barrels stands ready, so the timer for the second starts straight away.
    EXPECT_TRUE(building->IsRestoring());

    const float restore = RestoreTimeAt(day, 0);
    day.Seconds(restore * 0.5f);
    // The tolerance covers the frame already run and the rounding of the wait to whole frames.
    EXPECT_NEAR(day.inGameData.NormalizedFuelProgress().Value(), 0.5f, 0.05f);
    EXPECT_EQ(building->Fuels().Count(), 1);
    // The small surplus carries over, so the next wait can be exactly one restore time and still
    // end past the third barrel.
    day.Seconds(restore * 0.5f + 0.1f);
    EXPECT_EQ(building->Fuels().Count(), 2);
    day.Seconds(restore);
    EXPECT_EQ(building->Fuels().Count(), 3);
    EXPECT_FALSE(building->IsRestoring());
    day.Seconds(restore * 2.0f);
    EXPECT_EQ(building->Fuels().Count(), 3);

    const engine::Vec3 first = building->Fuels()[0]->GetTransform().LocalPosition();
    const engine::Vec3 third = building->Fuels()[2]->GetTransform().LocalPosition();
    // Compared in local positions, so the building's own place in the world does not matter. First
    // and third are two places apart.
    EXPECT_NEAR(third.x - first.x, 1.5f, 1e-4f);
    // Each barrel's label shows the barrel upgrade's fuel when it appeared.
    EXPECT_EQ(building->Fuels()[0]->LabelText(), "30 <size=50%>G");
    EXPECT_FLOAT_EQ(building->Fuels()[0]->Value(), 30.0f);
    day.user->Upgrade(game::UpgradePerkType::BarrelFuelCapacity);
    // The value is worked out when asked and rises with the upgrade at once, even for a standing
    // barrel, while the label keeps the text it got on appearing.
    EXPECT_GT(building->Fuels()[0]->Value(), 30.0f);
    EXPECT_EQ(building->Fuels()[0]->LabelText(), "30 <size=50%>G");
}
} // namespace
