// The upgrade stands: driving on opens the window with the stand's tabs and frames the camera on the
// stand, driving off returns to the game and the camera to the loader, and a stand just left stays
// deaf for half a second.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/economy/MineUpgradeBuilding.h"
#include "game/economy/RefuelingUpgradeBuilding.h"
#include "game/economy/UpgradeBuilding.h"
#include "game/mines/MineController.h"
#include "game/player/CameraController.h"
#include "game/player/CameraStates.h"
#include "tests/game/economy/UpgradeTestRun.h"

namespace game
{
namespace
{
using upgradetest::UpgradeRun;

// Member initialisers run in declaration order and each leans on those above it: Camera uses site
// and rig and binds the controller, and Stand then injects from that same container. Moving a
// stand above camera would inject it before a camera is bound.
struct StandRun : UpgradeRun
{
    engine::GameObject& site = world.CreateObject("Site");
    // The camera rig's framing requests, as the stands leave them.
    engine::Animator& rig = site.AddComponent<engine::Animator>();
    CameraController& camera = Camera();
    UpgradeBuilding& stand = Stand<UpgradeBuilding>();
    RefuelingUpgradeBuilding& refuelingStand = Stand<RefuelingUpgradeBuilding>();
    MineUpgradeBuilding& mineStand = Stand<MineUpgradeBuilding>();

    // Of the parts Setup takes, only the rig is given, so a framing request shows up as a trigger
    // on that animator.
    CameraController& Camera()
    {
        auto& controller = site.AddComponent<CameraController>();
        controller.Setup(nullptr, &rig, nullptr, nullptr, nullptr);
        container.BindInstance(controller);
        return controller;
    }
    bool Framed(int state) const { return rig.IsTriggerSet(state); }

    // The base class has already finished its build, so the injection is done by hand. What the
    // stand receives depends on what is bound at the time of the call.
    template <class T> T& Stand()
    {
        T& building = site.AddComponent<T>();
        container.Inject(building);
        return building;
    }
    // This body runs before the base destructor, so the stands are gone before the container they
    // were injected from is disposed.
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
    // The cases share one run, so each stand must also have handed back the window and the camera
    // before the next one is entered.
    for (const auto& [stand, tabs] : cases)
    {
        stand->Enter();
        run.Run(0.5f);
        ASSERT_EQ(run.uiSystem->CurrentWindow(), run.window);
        EXPECT_EQ(run.window->AvailableTabs(), tabs);
        EXPECT_EQ(run.window->SelectedGroupType(), tabs.front());
        EXPECT_TRUE(run.Framed(CameraStates::UpgradeEnter));
        // Clears any IdleEnter still set, for instance by the pass before, so that the check
        // further down can only be met by this Leave.
        run.rig.ConsumeTrigger(CameraStates::IdleEnter);
        stand->Leave();
        run.Run(1.0f);
        EXPECT_EQ(run.uiSystem->CurrentWindow(), run.gameWindow);
        EXPECT_FALSE(run.Framed(CameraStates::UpgradeEnter)) << "the stand's framing is withdrawn";
        EXPECT_TRUE(run.Framed(CameraStates::IdleEnter)) << "the camera goes back to the loader";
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
    // About 0.2 s after leaving, so inside the half second.
    run.stand.Enter();
    run.Run(0.1f);
    EXPECT_EQ(run.uiSystem->CurrentWindow(), run.gameWindow) << "re-entered within 0.5 s";
    run.Run(0.3f);
    // By now 0.2 + 0.1 + 0.3 = 0.6 s have passed since Leave, and the stand listens again.
    run.stand.Enter();
    run.Run(0.2f);
    EXPECT_EQ(run.uiSystem->CurrentWindow(), run.window);
}
TEST(UpgradeStands, TheMineStandOpensOnlyOnceTheMineIsBought)
{
    StandRun run;
    MineController mine;
    run.container.Inject(mine);
    run.container.BindInstance(mine);
    // A second stand is made because the run's own mineStand was injected before this mine was
    // bound; without a mine controller that one opens freely, as the first test shows.
    MineUpgradeBuilding& stand = run.Stand<MineUpgradeBuilding>();
    stand.Enter();
    run.Run(0.5f);
    EXPECT_NE(run.uiSystem->CurrentWindow(), run.window) << "no mine yet";
    EXPECT_FALSE(run.Framed(CameraStates::UpgradeEnter));
    stand.Leave();
    EXPECT_FALSE(run.Framed(CameraStates::IdleEnter)) << "driving off a closed stand leaves the camera be";

    // The same stand opens after the purchase, with no new injection.
    run.user->PurchaseMine();
    stand.Enter();
    run.Run(0.5f);
    EXPECT_EQ(run.uiSystem->CurrentWindow(), run.window);
    EXPECT_EQ(run.window->AvailableTabs(), std::vector<UpgradeGroupType>{UpgradeGroupType::Mine});
}
} // namespace
} // namespace game
