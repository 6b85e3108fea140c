// The upgrade stands: driving on opens the window with the stand's tabs, driving off returns to
// the game, and a stand just left stays deaf for half a second.
#include <gtest/gtest.h>

#include "game/economy/MineUpgradeBuilding.h"
#include "game/economy/RefuelingUpgradeBuilding.h"
#include "game/economy/UpgradeBuilding.h"
#include "tests/game/economy/UpgradeTestRun.h"

namespace game
{
namespace
{
using upgradetest::UpgradeRun;

struct StandRun : UpgradeRun
{
    engine::GameObject& site = world.CreateObject("Site");
    UpgradeBuilding& stand = Stand<UpgradeBuilding>();
    RefuelingUpgradeBuilding& refuelingStand = Stand<RefuelingUpgradeBuilding>();
    MineUpgradeBuilding& mineStand = Stand<MineUpgradeBuilding>();

    template <class T> T& Stand()
    {
        T& building = site.AddComponent<T>();
        container.Inject(building);
        return building;
    }
    ~StandRun() { world.DestroyImmediate(site); }
};

TEST(UpgradeStands, EachStandOpensItsOwnTabs)
{
    StandRun run;
    const std::vector<std::pair<UpgradeBuilding*, std::vector<UpgradeGroupType>>> cases{
        {&run.stand, {UpgradeGroupType::Boer, UpgradeGroupType::Truck}},
        {&run.refuelingStand, {UpgradeGroupType::RefuelingBuilding}},
        {&run.mineStand, {UpgradeGroupType::Mine}},
    };
    for (const auto& [stand, tabs] : cases)
    {
        stand->Enter();
        run.Run(0.5f);
        ASSERT_EQ(run.uiSystem->CurrentWindow(), run.window);
        EXPECT_EQ(run.window->AvailableTabs(), tabs);
        EXPECT_EQ(run.window->SelectedGroupType(), tabs.front());
        stand->Leave();
        run.Run(1.0f);
        EXPECT_EQ(run.uiSystem->CurrentWindow(), run.gameWindow);
    }
}

TEST(UpgradeStands, LeavingKeepsTheStandDeafForHalfASecond)
{
    StandRun run;
    run.stand.Enter();
    run.Run(0.5f);
    EXPECT_EQ(run.uiSystem->CurrentWindow(), run.window);
    run.stand.Leave();
    run.Run(0.2f);
    EXPECT_EQ(run.uiSystem->CurrentWindow(), run.gameWindow);
    run.stand.Enter();
    run.Run(0.1f);
    EXPECT_EQ(run.uiSystem->CurrentWindow(), run.gameWindow) << "re-entered within 0.5 s";
    run.Run(0.3f);
    run.stand.Enter();
    run.Run(0.2f);
    EXPECT_EQ(run.uiSystem->CurrentWindow(), run.window);
}
} // namespace
} // namespace game
